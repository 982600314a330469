#pragma once
// The stored settings on SQLite: one table of integer values by key, in WAL
// mode with full syncs, so a write that returned survives the process being
// killed (and the machine losing power) right after it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/storage/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wf {

class SqlitePrefs : public Prefs {
 public:
  enum class OpenError {
    None,
    Invalid,  // not a store of ours, or damaged: the file may be moved aside
    InUse,    // held by another process: leave it alone
    Failed,   // no file could be made there (folder missing, no permission)
  };
  struct Opened {
    std::unique_ptr<SqlitePrefs> prefs;
    OpenError error = OpenError::None;
    std::string reason;  // what went wrong, for the player and the log
    std::map<std::string, int> readable;  // Failed: the values that could still be read
  };

  // Opens the store at `path`, creating it (and its folder) when missing.
  // Never changes an existing file that is not a valid store.
  static Opened open(const std::filesystem::path& path);

  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  int getInt(const std::string& key, int defaultValue = 0) const override;
  void setInt(const std::string& key, int value) override;
  bool hasKey(const std::string& key) const override;
  std::map<std::string, int> all() const override { return values_; }

  const std::filesystem::path& path() const { return path_; }

 private:
  SqlitePrefs(sqlite3* db, std::filesystem::path path);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  std::filesystem::path path_;
  // Reads are served from memory; every write goes through to the file.
  std::map<std::string, int> values_;
};

// The store file in the user's data folder.
std::filesystem::path defaultPrefsPath();

// Opens the store at `path` for the game. A file that is damaged or not a
// store is renamed to "<name>.corrupt-YYYYMMDD-HHMMSS" (with its WAL files)
// and a fresh store takes its place; the event is logged and kept as a
// startup notice. When no file store can be had, the game goes on with an
// in-memory one (holding what could be read), also reported. Never null.
std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& path);

// Renames `path` (and its "-wal"/"-shm" companions) aside with a timestamp;
// returns the new name of the main file, or an empty path on failure.
std::filesystem::path moveStoreAside(const std::filesystem::path& path);

}  // namespace wf
