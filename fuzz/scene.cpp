// Scenes: loaded, built and run for a few frames with physics and animation,
// so values that pass the loader meet Box2D and the animators too.
#include "engine/anim/AnimationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "engine/tiled/TiledMap.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool once = (wf::registerTiledMaps(), true);
  (void)once;
  auto file = wf::fuzz::writeInput("scene.json", data, size);
  wf::World world;
  wf::PhysicsSystem physics;
  wf::AnimationSystem anim;
  world.addSystem(&physics);
  world.addSystem(&anim);
  try {
    world.loadSceneNow(file.string());
    for (int frame = 0; frame < 3; ++frame) world.tick(1.f / 60);
  } catch (const wf::LoadError&) {
  }
  world.unloadAll();
  return 0;
}
