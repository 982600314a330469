#pragma once
// Finding asset files in a list of folders, searched in order. A program finds
// its own: in a build tree, the folders that tree's asset-roots.txt beside the
// executable lists (its generated assets, then the sources); installed, the
// assets folder beside the executable or <prefix>/share/<program>/assets.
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
  // Folders separated by ':', searched first, in the order given.
  static void addRoots(const std::string& folders);
  // In place of the build's folders (the engine's tests use assets of their own).
  static void setRoots(std::vector<std::filesystem::path> roots);
  // The regular file `relative` names inside `folder`, or empty: a data file
  // may point only at files beside it, never out of its folder (an absolute
  // path, "..", a link) nor at a pipe or device that would block the reader.
  static std::filesystem::path fileInside(const std::filesystem::path& folder, const std::string& relative);
};

}  // namespace wf
