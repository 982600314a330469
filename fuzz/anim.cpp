// Animator controllers: clips, frame ranges, states, transitions, events.
#include "engine/anim/AnimatorController.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = wf::fuzz::writeInput("anim.json", data, size);
  try {
    wf::AnimatorController::load("fuzzed", file);
  } catch (const wf::LoadError&) {
  }
  return 0;
}
