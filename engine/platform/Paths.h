#pragma once
// The user's own data folder (stored settings, settings overrides). Shipped
// files are found through Assets (engine/scene/Assets.h).
#include <filesystem>

namespace wf {

// The per-user folder of this game (created if missing). Falls back to the
// working directory when the system gives none.
std::filesystem::path userDataDir();

}  // namespace wf
