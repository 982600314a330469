// Templates: loaded through the template folder and spawned into a run.
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool once = (wf::Templates::addFolder(wf::fuzz::folder() / "templates"), true);
  (void)once;
  wf::fuzz::writeInput("templates/Fuzzed.json", data, size);
  wf::Templates::clear();
  wf::Engine engine;
  try {
    engine.world.spawn("Fuzzed", {0, 0}, 0);
    engine.frame(1.f / 60);
  } catch (const wf::LoadError&) {
  }
  return 0;
}
