// Store files as found on disk: damaged or foreign ones are moved aside and
// replaced, never trusted.
#include "engine/platform/Notices.h"
#include "engine/storage/SqlitePrefs.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(wf::fuzz::folder(), ec))
    if (entry.path().filename().string().rfind("prefs.db", 0) == 0) std::filesystem::remove(entry.path(), ec);
  auto file = wf::fuzz::writeInput("prefs.db", data, size);
  auto prefs = wf::openPrefs(file);
  wf::StartupNotices::clear();
  prefs->setInt("Coins", prefs->getInt("Coins") + 1);
  return 0;
}
