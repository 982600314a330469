#pragma once
// The command line of the game executable.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace wf {

struct Options {
  bool headless = false;
  std::string scene;
  std::optional<long> frames;
  std::string inputFile;
  std::string recordFile;
  std::optional<int> refreshRate;  // pace the window as a display of this rate
  std::optional<std::uint32_t> seed;  // 1 unless given here or by the input script
  std::string prefsPath;
  std::vector<std::pair<std::string, int>> sets;
  std::string dumpFile;
  std::string screenshotFile;
  std::optional<std::pair<int, int>> size;  // the headless screen in pixels; 1280x720 unless given
  std::string ads = "ready-finished";
  std::string device;  // the device the run starts as last used; empty: the platform's own
  bool help = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Options parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace wf
