#pragma once
// A fresh run of the engine, wired as the game wires it, on an in-memory
// store, for tests of game components in a level.
#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/Prefs.h"
#include "support/TempDir.h"

namespace wf::test {

class GameWorld {
 public:
  GameWorld();
  ~GameWorld();

  // Loads a scene from JSON text (objects may use the game's templates).
  void load(const std::string& sceneJson);
  void frames(int count);
  void seconds(float s) { frames(int(s * 60 + 0.5f)); }
  // Holds or lets go of a key as the player would.
  void hold(Key key, bool down = true) { Input::setDown(InputSource::Script, key, down); }
  void tap(Key key);
  GameObject* find(const std::string& name) { return world.find(name); }
  GameObject& player();
  // Puts the player here, at rest.
  void putPlayer(Vec2 at);
  int playerHealth();
  // Runs frames until `done` holds, for at most `limit` seconds; the seconds
  // it took, or -1 when it never held.
  float until(const std::function<bool()>& done, float limit);

  MemoryPrefs prefs;
  Engine engine;
  World& world = engine.world;
  PhysicsSystem& physics = engine.physics;
  AnimationSystem& animation = engine.animation;
  AudioSystem& audio = engine.audio;
  RenderSystem& render = engine.render;
  UISystem& ui = engine.ui;
  TempDir dir;
};

}  // namespace wf::test
