/*
 * Keeps one ordered list of asset folders for the whole process and answers lookups by trying them
 * front to back. The list fills itself on first use from what lies beside the executable; callers
 * can then put folders in front or replace it. fileInside stands apart from the list and checks
 * one name against one given folder.
 */
#include "engine/scene/Assets.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace wf {

namespace {

std::vector<std::filesystem::path> rootsBesideProgram() {
  std::error_code error;
  // Where this link cannot be read the list starts empty, and folders have to be added by the
  // caller.
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  auto folder = program.parent_path();
  std::vector<std::filesystem::path> roots;
  // Only a build tree writes this list, so nothing of the build's own paths
  // is compiled into the program and an installed copy can move.
  if (std::ifstream listed(folder / "asset-roots.txt"); listed) {
    for (std::string line; std::getline(listed, line);)
      if (!line.empty()) roots.emplace_back(line);
    // A list file that opens settles the matter even when it is empty: the installed folders are
    // not tried.
    return roots;
  }
  // For /usr/bin/game this tries /usr/bin/assets, then /usr/share/game/assets.
  for (const auto& installed : {folder / "assets", folder.parent_path() / "share" / program.filename() / "assets"})
    if (std::filesystem::is_directory(installed, error)) return {installed};
  return {};
}

std::vector<std::filesystem::path>& rootList() {
  // Built at the first call, so code that runs during static initialisation already gets a filled
  // list.
  static std::vector<std::filesystem::path> list = rootsBesideProgram();
  return list;
}

}  // namespace

const std::vector<std::filesystem::path>& Assets::roots() { return rootList(); }

void Assets::addRoot(const std::filesystem::path& root) { rootList().insert(rootList().begin(), root); }

void Assets::addRoots(const std::string& folders) {
  std::vector<std::filesystem::path> given;
  // Empty pieces are dropped: "a::b" starts at 0, 2 and 3 and gives a and b. The folders go in as
  // one block below, since inserting them one by one at the front would reverse them.
  for (std::size_t start = 0; start <= folders.size();) {
    auto end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    if (end > start) given.emplace_back(folders.substr(start, end - start));
    start = end + 1;
  }
  rootList().insert(rootList().begin(), given.begin(), given.end());
}

void Assets::setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }

std::filesystem::path Assets::path(const std::string& relative) {
  for (const auto& root : rootList()) {
    auto p = root / relative;
    std::error_code unreadable;  // a name too long for a file is no asset
    if (std::filesystem::exists(p, unreadable)) return p;
  }
  return rootList().empty() ? std::filesystem::path(relative) : rootList().back() / relative;
}

std::filesystem::path Assets::fileInside(const std::filesystem::path& folder, const std::string& relative) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (relative.empty() || fs::path(relative).is_absolute()) return {};
  fs::path base = fs::weakly_canonical(folder, ec);
  if (ec) return {};
  // Links and ".." are resolved before the comparison, which would otherwise see only the
  // spelling. A missing file passes here and is turned down by the regular-file test.
  fs::path target = fs::weakly_canonical(folder / relative, ec);
  if (ec) return {};
  // Compares whole path elements, not characters, so /data/ab does not count as inside /data/a.
  auto [end, at] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  if (end != base.end() || !fs::is_regular_file(target, ec)) return {};
  return target;
}

bool Assets::exists(const std::string& relative) {
  std::error_code unreadable;
  for (const auto& root : rootList())
    if (std::filesystem::exists(root / relative, unreadable)) return true;
  return false;
}

}  // namespace wf
