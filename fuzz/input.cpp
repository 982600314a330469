// Input scripts of headless runs.
#include <stdexcept>

#include "app/InputScript.h"
#include "fuzz/FuzzInput.h"

// Parses the bytes as a script file; a std::runtime_error is an ordinary rejection, other
// exceptions reach the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = wf::fuzz::writeInput("run.input", data, size);
  try {
    wf::readInputScript(file);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
