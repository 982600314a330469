// Scenes: loaded, built and run for a few frames by the game's own engine,
// so values that pass the loader meet Box2D, the animators and drawing too.
#include "engine/runtime/Engine.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = wf::fuzz::writeInput("scene.json", data, size);
  wf::Engine engine;
  try {
    engine.world.loadSceneNow(file.string());
    for (int frame = 0; frame < 3; ++frame) engine.frame(1.f / 60);
  } catch (const wf::LoadError&) {
  }
  return 0;
}
