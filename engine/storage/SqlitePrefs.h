#pragma once
// The stored settings on SQLite: one table of integer values by key, in WAL
// mode with full syncs. Each commit's writes land in the file in one
// transaction, from a thread of their own, so a store held by another process
// never stalls a frame: they wait in a queue, are retried until they land, and
// the player is told once when they can't (a build without threads writes
// them at the commit, and tries again at the next). While they can't, they are kept in
// a file beside the store ("<name>.unsaved"), which the next open puts in.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    ReadOnly, // the file or its folder can't be written; what it holds was read
    Failed,   // no file could be made there (folder missing, no permission)
  };
  struct Opened {
    std::unique_ptr<SqlitePrefs> prefs;
    OpenError error = OpenError::None;
    std::string reason;  // what went wrong, for the player and the log
    std::map<std::string, int> readable;  // ReadOnly, Failed: the values that could still be read
  };

  // How the writer waits for a store held elsewhere.
  struct Timing {
    std::chrono::milliseconds firstRetry{50};
    std::chrono::milliseconds longestRetry{2000};  // retries back off up to this
    std::chrono::milliseconds reportAfter{3000};   // the player hears of a store held this long
    std::chrono::milliseconds graceAtExit{5000};   // the last writes may wait this long at exit
    std::chrono::milliseconds waitToRead{15000};   // a store no one may even read is waited for this long
  };

  // Opens the store at `path`, creating it (and its folder) when missing.
  // Never changes an existing file that is not a valid store.
  static Opened open(const std::filesystem::path& path, Timing timing);
  static Opened open(const std::filesystem::path& path) { return open(path, Timing{}); }

  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  int getInt(const std::string& key, int defaultValue = 0) const override;
  void setInt(const std::string& key, int value) override;
  bool hasKey(const std::string& key) const override;
  std::map<std::string, int> all() const override;

  const std::filesystem::path& path() const { return path_; }

  // Commits, then waits until every value written so far is in the file (true), or the time is up.
  bool flush(std::chrono::milliseconds timeout);
  // How many written values are not in the file yet.
  std::size_t unsaved() const;
  // Where the values the store could not take yet are kept.
  std::filesystem::path unsavedPath() const;

 protected:
  void commitWrites() override;

 private:
  SqlitePrefs(sqlite3* db, std::filesystem::path path, Timing timing);
  void startWriter();
  void writeLoop();
  // Without threads: lands the queued writes now.
  void landNow();
  // Puts a batch in the file in one transaction; the SQLite result code.
  int land(const std::map<std::string, int>& batch);
  // Keeps what is not in the store yet beside it; true once it is on disk.
  bool keepUnsaved(const std::map<std::string, int>& values);
  // Takes in what an earlier run had to keep beside the store.
  void takeUnsaved();

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  std::filesystem::path path_;
  Timing timing_;
  // Reads are served from memory; the values written since the last commit
  // are marked and named in `uncommitted_`, then wait in `queued_` for the writer.
  struct Value {
    int value = 0;
    bool uncommitted = false;
  };
  std::map<std::string, Value> values_;
  std::vector<std::map<std::string, Value>::iterator> uncommitted_;
  // The writer's: what the file holds, as far as this store knows.
  std::map<std::string, int> inFile_;
  bool keptBeside_ = false;  // the ".unsaved" file holds values not landed yet
  bool failing_ = false;     // without threads: the last landing failed, and the player was told

  mutable std::mutex mutex_;
  std::condition_variable wake_, landed_;
  std::map<std::string, int> queued_;
  std::size_t inFlight_ = 0;  // values of the batch being written
  bool stopping_ = false;
  std::thread writer_;
};

// The store file in the user's data folder.
std::filesystem::path defaultPrefsPath();

// Opens the store at `path` for the game. A file that is damaged or not a
// store is renamed to "<name>.corrupt-YYYYMMDD-HHMMSS" (with its WAL files)
// and a fresh store takes its place; the event is logged and kept as a
// startup notice. When no file store can be had, the game goes on with an
// in-memory one (holding what could be read), also reported. Never null.
// A store another program holds so that it can't even be read is waited for
// (the player told once), so that the saved progress is there to play on.
std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& path, SqlitePrefs::Timing timing);
std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& path);

// Renames `path` (and its "-wal"/"-shm" companions) aside with a timestamp;
// returns the new name of the main file, or an empty path on failure.
std::filesystem::path moveStoreAside(const std::filesystem::path& path);

}  // namespace wf
