#pragma once
// The engine of one run: the World and every system, wired in one order. The
// game, the tests' game world and the benchmarks all build it here, so what a
// test runs is what the game runs. The window, renderer and audio device are
// the app's; it lends them with setWindowRenderer and setBackend.
#include <cstdint>
#include <filesystem>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/PlatformOverlay.h"
#include "engine/scene/World.h"
#include "engine/ui/FocusSystem.h"
#include "engine/ui/UISystem.h"

namespace wf {

class Engine {
 public:
  // A fresh run seeded with `seed`, the scenes `buildList` names (assets/scenes/build.json, whose
  // folder holds them) and the Tiled map reader. A build list that is not there leaves the list empty.
  explicit Engine(std::uint32_t seed = 1, const std::filesystem::path& buildList = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One game frame of `dt` seconds: the platform's services, then the world.
  void frame(float dt);
  // The same without drawing: a window draws once per display frame, however
  // many game frames it ran to catch up.
  void advance(float dt);
  // The scene build.json names to start with ("" when there is none).
  const std::string& startScene() const { return startScene_; }

  // The systems come before the world, so they outlive its objects.
  PhysicsSystem physics;
  InputSystem input;
  AudioSystem audio;
  AnimationSystem animation;
  RenderSystem render;
  UISystem ui;
  FocusSystem focus{ui};
  PlatformOverlay overlay;
  World world;

 private:
  std::string startScene_;
};

}  // namespace wf
