// The user's settings.json over the shipped one: problems are reported, never thrown.
#include "engine/platform/AppSettings.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = wf::fuzz::writeInput("settings.json", data, size);
  wf::AppSettings::load(wf::shippedSettingsPath(), file);
  return 0;
}
