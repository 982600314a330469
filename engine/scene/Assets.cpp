#include "engine/scene/Assets.h"

namespace wf {

namespace {
std::vector<std::filesystem::path>& rootList() {
  static std::vector<std::filesystem::path> list{WF_GENERATED_ASSETS, WF_SOURCE_ASSETS};
  return list;
}
}  // namespace

const std::vector<std::filesystem::path>& Assets::roots() { return rootList(); }

void Assets::addRoot(const std::filesystem::path& root) { rootList().insert(rootList().begin(), root); }

void Assets::setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }

std::filesystem::path Assets::path(const std::string& relative) {
  for (const auto& root : rootList()) {
    auto p = root / relative;
    if (std::filesystem::exists(p)) return p;
  }
  return rootList().empty() ? std::filesystem::path(relative) : rootList().back() / relative;
}

bool Assets::exists(const std::string& relative) {
  for (const auto& root : rootList())
    if (std::filesystem::exists(root / relative)) return true;
  return false;
}

}  // namespace wf
