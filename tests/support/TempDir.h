#pragma once
// A fresh folder per test, removed afterwards, with a helper to write files.
#include <filesystem>
#include <fstream>
#include <string>

namespace wf::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace wf::test
