#pragma once
// Finding asset files: the build's generated assets first, then the sources.
#include <filesystem>
#include <string>
#include <vector>

namespace wf {

class Assets {
 public:
  // The first root holding `relative`, or the source-tree path when none does.
  static std::filesystem::path path(const std::string& relative);
  static bool exists(const std::string& relative);
  static const std::vector<std::filesystem::path>& roots();
  static void addRoot(const std::filesystem::path& root);  // searched first
};

}  // namespace wf
