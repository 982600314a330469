#pragma once
// What every fuzz target shares: the fuzzed bytes as a file (the loaders
// read files), in a folder of this process's own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace wf::fuzz {

// Removed when the process ends, so that replaying a corpus in every test run leaves nothing behind.
struct InputFolder {
  std::filesystem::path dir;
  ~InputFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

inline const std::filesystem::path& folder() {
  static const InputFolder input{[] {
    auto d = std::filesystem::temp_directory_path() / ("wf-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d / "templates");
    return d;
  }()};
  return input.dir;
}

inline std::filesystem::path writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  auto file = folder() / name;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), long(size));
  return file;
}

}  // namespace wf::fuzz
