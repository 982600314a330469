#pragma once
// The user's own data folder (stored settings, settings overrides). Shipped
// files are found through Assets (engine/scene/Assets.h).
#include <filesystem>

namespace wf {

// The per-user folder of this game (created if missing). Falls back to the
// working directory when the system gives none.
std::filesystem::path userDataDir();

// After a write to that folder: puts it where it outlives the program. A
// native folder is on disk already; the web build copies its files to the
// browser's storage, so a closed tab loses nothing written before.
void persistUserData();

}  // namespace wf
