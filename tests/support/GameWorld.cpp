#include "support/GameWorld.h"

#include <stdexcept>

#include "engine/platform/Platform.h"
#include "engine/scene/Random.h"
#include "src/core/Library.h"

namespace wf::test {

GameWorld::GameWorld() {
  Prefs::setCurrent(&prefs);
  Input::reset();
  Random::seed(1);
  Library::Myheart = 3;
  Library::lucky = 10;
  Library::SavePosition = {0, 0};
  for (System* s : std::initializer_list<System*>{&input, &physics, &audio, &animation, &render, &ui})
    world.addSystem(s);
}

GameWorld::~GameWorld() {
  world.unloadAll();
  Input::reset();
  Prefs::setCurrent(nullptr);
}

void GameWorld::load(const std::string& sceneJson) { world.loadSceneNow(dir.write("scene.json", sceneJson).string()); }

void GameWorld::frames(int count) {
  for (int i = 0; i < count; ++i) {
    Platform::current().tick(1.0 / 60.0);
    world.tick(1.f / 60.f);
  }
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
