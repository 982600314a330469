// Templates: loaded through the template folder and spawned into a world.
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool once = (wf::Templates::addFolder(wf::fuzz::folder() / "templates"), true);
  (void)once;
  wf::fuzz::writeInput("templates/Fuzzed.json", data, size);
  wf::Templates::clear();
  wf::World world;
  wf::PhysicsSystem physics;
  world.addSystem(&physics);
  try {
    world.spawn("Fuzzed", {0, 0}, 0);
    world.tick(1.f / 60);
  } catch (const wf::LoadError&) {
  }
  world.unloadAll();
  return 0;
}
