#pragma once
// A world with the engine's headless systems, as the game runs it, for tests
// of game components in a level.
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UISystem.h"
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

  MemoryPrefs prefs;
  PhysicsSystem physics;
  AnimationSystem animation;
  AudioSystem audio;
  InputSystem input;
  RenderSystem render;
  UISystem ui;
  World world;
  TempDir dir;
};

}  // namespace wf::test
