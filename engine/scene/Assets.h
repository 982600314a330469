#pragma once
// Finding asset files: the build's generated assets first, then the sources.
#include <filesystem>
#include <string>
#include <vector>

namespace wf {

class Assets {
 public:
  // The first root holding `relative`, or the path under the last root when none does.
  static std::filesystem::path path(const std::string& relative);
  static bool exists(const std::string& relative);
  static const std::vector<std::filesystem::path>& roots();
  static void addRoot(const std::filesystem::path& root);  // searched first
  // In place of the build's folders (the engine's tests use assets of their own).
  static void setRoots(std::vector<std::filesystem::path> roots);
};

}  // namespace wf
