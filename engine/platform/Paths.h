#pragma once
// Where the game's files are: the assets shipped with it and the user's own
// data folder (stored settings, settings overrides).
#include <filesystem>
#include <string_view>

namespace wf {

// A file under the shipped assets folder, e.g. shippedAsset("settings.json").
std::filesystem::path shippedAsset(std::string_view relative);

// The per-user folder of this game (created if missing). Falls back to the
// working directory when the system gives none.
std::filesystem::path userDataDir();

}  // namespace wf
