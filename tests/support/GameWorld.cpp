#include "support/GameWorld.h"

#include <stdexcept>


namespace wf::test {

GameWorld::GameWorld() { Prefs::setCurrent(&prefs); }

GameWorld::~GameWorld() {
  world.unloadAll();  // while the store is still current
  Prefs::setCurrent(nullptr);
}

void GameWorld::load(const std::string& sceneJson) { world.loadSceneNow(dir.write("scene.json", sceneJson).string()); }

void GameWorld::frames(int count) {
  for (int i = 0; i < count; ++i) engine.frame(1.f / 60.f);
}

void GameWorld::tap(Key key) {
  hold(key, true);
  frames(1);
  hold(key, false);
}

GameObject& GameWorld::player() {
  GameObject* p = world.find("Player");
  if (!p) throw std::runtime_error("the scene has no active Player");
  return *p;
}

}  // namespace wf::test
