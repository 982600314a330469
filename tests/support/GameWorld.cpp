/*
 * Steps a real engine by hand at a fixed 60 frames a second, so tests measure time in frames, not
 * by the clock. The constructor makes the in-memory store current before a test loads its scene,
 * and the helpers then press keys and read the player between frames.
 */
#include "support/GameWorld.h"

#include <stdexcept>

#include "engine/physics/Body.h"
#include "src/player/HealthManager.h"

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
  // The key must stay down for a whole frame, or the game would never see it.
  frames(1);
  hold(key, false);
}

GameObject& GameWorld::player() {
  GameObject* p = world.find("Player");
  if (!p) throw std::runtime_error("the scene has no active Player");
  return *p;
}

void GameWorld::putPlayer(Vec2 at) {
  player().setPosition(at);
  player().getComponent<Body>()->setVelocity({0, 0});
}

int GameWorld::playerHealth() { return player().getComponent<HealthManager>()->currentHealth; }

float GameWorld::until(const std::function<bool()>& done, float limit) {
  // The condition is tested before each frame: one that already holds gives 0, and one that first
  // holds after the last frame still gives -1. A limit of 0.5 allows 30 frames.
  for (int f = 0; f < int(limit * 60); ++f) {
    if (done()) return float(f) / 60.f;
    frames(1);
  }
  return -1;
}

}  // namespace wf::test
