#include "engine/storage/SqlitePrefs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/platform/Notices.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Threads.h"

namespace wf {

namespace {

// Marks a file as this game's store ("WFP1"), so that another program's
// database at the same path is never taken for ours.
constexpr int kApplicationId = 0x57465031;
constexpr int kSchemaVersion = 1;

// A statement that finalises itself.
class Statement {
 public:
  // The length -1 makes SQLite read up to the terminating zero. When preparing fails stmt_ stays
  // null, which sqlite3_finalize accepts, so callers check prepareResult() before stepping.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int prepareResult() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }
  int step() { return sqlite3_step(stmt_); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

struct Failure {
  int code;  // primary SQLite result code, or SQLITE_CORRUPT for a foreign schema
  std::string reason;
};

// Must run right after the failing call, since sqlite3_errmsg describes the latest one on this
// handle. The mask keeps the primary code that open() switches on: SQLITE_READONLY_DIRECTORY,
// 1544, becomes 1544 & 0xff = 8, SQLITE_READONLY.
Failure sqliteFailure(sqlite3* db, int rc) {
  std::string general = sqlite3_errstr(rc), detail = sqlite3_errmsg(db);
  return {rc & 0xff, detail == general ? general : general + ": " + detail};
}

// Runs a statement that yields at most one row and returns its first column as text.
std::optional<Failure> queryText(sqlite3* db, const char* sql, std::string& out) {
  Statement st(db, sql);
  if (st.prepareResult() != SQLITE_OK) return sqliteFailure(db, st.prepareResult());
  int rc = st.step();
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(st.get(), 0);
    out = text ? reinterpret_cast<const char*>(text) : "";
    return std::nullopt;
  }
  if (rc == SQLITE_DONE) {
    out.clear();
    return std::nullopt;
  }
  return sqliteFailure(db, rc);
}

std::optional<Failure> queryInt(sqlite3* db, const char* sql, long long& out) {
  Statement st(db, sql);
  if (st.prepareResult() != SQLITE_OK) return sqliteFailure(db, st.prepareResult());
  int rc = st.step();
  if (rc != SQLITE_ROW) return sqliteFailure(db, rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
  out = sqlite3_column_int64(st.get(), 0);
  return std::nullopt;
}

std::optional<Failure> exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return std::nullopt;
  Failure f{rc & 0xff, std::string(sqlite3_errstr(rc)) + ": " + (message ? message : "")};
  sqlite3_free(message);
  return f;
}

Failure foreign(std::string reason) { return {SQLITE_CORRUPT, std::move(reason)}; }

// Checks that an open file holds this game's table.
std::optional<Failure> checkSchema(sqlite3* db) {
  long long appId = 0, version = 0;
  if (auto f = queryInt(db, "PRAGMA application_id", appId)) return f;
  if (auto f = queryInt(db, "PRAGMA user_version", version)) return f;
  if (appId != kApplicationId) return foreign("the file is not a settings store of this game");
  if (version != kSchemaVersion)
    return foreign("the store has version " + std::to_string(version) + ", this game knows " +
                   std::to_string(kSchemaVersion));
  // Joins the column names in table order, so the right table gives "key,value,". A missing table
  // yields no rows and an empty string, and is refused by the same comparison.
  Statement cols(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
  if (cols.prepareResult() != SQLITE_OK) return sqliteFailure(db, cols.prepareResult());
  std::string names;
  int rc;
  while ((rc = cols.step()) == SQLITE_ROW)
    names += std::string(reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 0))) + ",";
  if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
  if (names != "key,value,") return foreign("the store's table has the wrong columns");
  return std::nullopt;
}

// Gives a new, empty file our table; checks it instead when another copy of
// the game got there first.
std::optional<Failure> createSchema(sqlite3* db) {
  // Takes the write lock before counting, so two copies starting together cannot both find the
  // file empty: the second waits, then sees the first one's table and checks it.
  if (auto f = exec(db, "BEGIN IMMEDIATE")) return f;
  auto fail = [&](Failure f) {
    exec(db, "ROLLBACK");
    return std::optional<Failure>(std::move(f));
  };
  long long objects = 0;
  if (auto f = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) return fail(*f);
  // The table and both identifying numbers commit together, so a start killed halfway leaves no
  // table without its numbers.
  if (objects == 0) {
    const std::string create =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
        "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
    if (auto f = exec(db, create.c_str())) return fail(*f);
  } else if (auto f = checkSchema(db)) {
    return fail(*f);
  }
  if (auto f = exec(db, "COMMIT")) return fail(*f);
  return std::nullopt;
}

std::optional<Failure> loadValues(sqlite3* db, std::map<std::string, int>& values) {
  // typeof is asked for because sqlite3_column_int64 converts quietly: the text 'abc' would arrive
  // as 0. An INTEGER column can still hold text in SQLite.
  Statement st(db, "SELECT key, value, typeof(value) FROM prefs");
  if (st.prepareResult() != SQLITE_OK) return sqliteFailure(db, st.prepareResult());
  int rc;
  while ((rc = st.step()) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 2));
    sqlite3_int64 value = sqlite3_column_int64(st.get(), 1);
    if (!key) return foreign("a stored key is empty");
    // The range is tested on the 64-bit value, before the cast: 3000000000 is an integer to SQLite
    // but does not fit a 32-bit int, so it fails here.
    if (type != "integer" || value < INT_MIN || value > INT_MAX)
      return foreign(std::string("the value of \"") + key + "\" is not a whole number");
    values[key] = static_cast<int>(value);
  }
  if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
  return std::nullopt;
}

// A "file:" name for SQLite, which reads '%', '?' and '#' in it as its own.
std::string fileUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  // Taken as unsigned so bytes above 127 are valid for isalnum and print as two digits. "/a b#1"
  // becomes "file:/a%20b%231"; slashes stay, as they separate folders.
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || std::strchr("/._-~", c)) {
      uri += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri;
}

// Checks and reads an open file; `empty` when it holds no tables at all.
std::optional<Failure> readOpened(sqlite3* db, std::map<std::string, int>& values, bool& empty) {
  std::string check;
  long long objects = 0, appId = 0;
  // quick_check answers with the single row "ok" for a sound file, else with rows describing the
  // problems, of which queryText keeps the first.
  if (auto f = queryText(db, "PRAGMA quick_check", check)) return f;
  if (check != "ok") return Failure{SQLITE_CORRUPT, "damaged: " + check};
  if (auto f = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) return f;
  if (auto f = queryInt(db, "PRAGMA application_id", appId)) return f;
  // What a start killed while making the store leaves: nothing in it to lose.
  if (objects == 0 && (appId == 0 || appId == kApplicationId)) {
    empty = true;
    return std::nullopt;
  }
  if (auto f = checkSchema(db)) return f;
  return loadValues(db, values);
}

std::optional<Failure> readWith(const std::string& name, int flags, std::map<std::string, int>& values, bool& empty) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  std::optional<Failure> failure;
  if (rc != SQLITE_OK) {
    failure = Failure{rc & 0xff, sqlite3_errstr(rc)};
  } else {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    failure = readOpened(db, values, empty);
  }
  // SQLite usually hands back a handle even after a failed open, so both paths close it; closing
  // null does nothing. readOpened has finalised its statements by now, without which the close
  // would be refused.
  sqlite3_close(db);
  return failure;
}

// Reads an existing file without writing to it or to its log, so that a
// file that turns out not to be ours is left exactly as it was found.
std::optional<Failure> readExisting(const std::filesystem::path& path, std::map<std::string, int>& values,
                                    bool& empty) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return foreign("there is a folder in its place");
  {
    static constexpr char kMagic[16] = "SQLite format 3";  // with its terminating zero
    char header[16] = {};
    // The block closes this stream before SQLite opens the file: on POSIX systems closing any
    // descriptor of a file drops the locks the process holds on it.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{SQLITE_CANTOPEN, "the file cannot be read"};
    in.read(header, sizeof header);
    if (in.gcount() != sizeof header || std::memcmp(header, kMagic, sizeof header) != 0)
      return foreign("the file is not a database");
  }
  auto failure = readWith(path.string(), SQLITE_OPEN_READONLY, values, empty);
  // A store in WAL mode needs its "-shm" file even to be read, and a reader
  // may not make one (nor can anyone in a read-only folder). With no log
  // beside it the file holds everything: read it as it stands.
  std::filesystem::path shm = path.string() + "-shm", wal = path.string() + "-wal";
  if (failure && (failure->code == SQLITE_CANTOPEN || failure->code == SQLITE_READONLY) &&
      !std::filesystem::exists(shm, ec) &&
      !std::filesystem::exists(wal, ec)) {
    values.clear();
    // immutable=1 tells SQLite to take no locks and to look for no log, which holds only because
    // neither companion file exists. The name goes through fileUri since the option needs a URI.
    failure = readWith(fileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values, empty);
  }
  return failure;
}

// The values a store could not take yet, one a line: the value the store
// held when it was written ("-" for none), the value, and ":" and the key
// with its spaces and unusual bytes as %XX (so an empty key is ":"). A last
// line "end" shows the file whole.
constexpr const char* kUnsavedHeader = "wishorb unsaved values 1";

std::string escapeKey(const std::string& key) {
  std::string out = ":";
  for (unsigned char c : key) {
    if (c > ' ' && c < 0x7f && c != '%') {
      out += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::optional<std::string> unescapeKey(const std::string& text) {
  if (text.empty() || text[0] != ':') return std::nullopt;
  std::string out;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size() || !std::isxdigit((unsigned char)text[i + 1]) || !std::isxdigit((unsigned char)text[i + 2]))
      return std::nullopt;
    out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return out;
}

struct UnsavedValue {
  std::optional<int> before;  // what the store held when it was kept
  int value;
};

std::optional<std::map<std::string, UnsavedValue>> parseUnsaved(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kUnsavedHeader) return std::nullopt;
  std::map<std::string, UnsavedValue> values;
  while (std::getline(in, line)) {
    if (line == "end") return values;
    std::istringstream fields(line);
    std::string before, key;
    long long value = 0;
    if (!(fields >> before >> value >> key) || value < INT_MIN || value > INT_MAX) return std::nullopt;
    auto name = unescapeKey(key);
    if (!name) return std::nullopt;
    UnsavedValue entry{std::nullopt, int(value)};
    if (before != "-") {
      char* end = nullptr;
      long long b = std::strtoll(before.c_str(), &end, 10);
      if (*end || b < INT_MIN || b > INT_MAX) return std::nullopt;
      entry.before = int(b);
    }
    values[*name] = entry;
  }
  return std::nullopt;  // cut short
}

// Writes a whole file or leaves the old one: a new copy, synced, renamed over it.
bool replaceFile(const std::filesystem::path& path, const std::string& bytes) {
  const std::string temporary = path.string() + ".new";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += size_t(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace

SqlitePrefs::SqlitePrefs(sqlite3* db, std::filesystem::path path, Timing timing)
    : db_(db), path_(std::move(path)), timing_(timing) {}

SqlitePrefs::~SqlitePrefs() {
  if (writer_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      for (auto written : uncommitted_) queued_[written->first] = written->second.value;
      stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
  } else if (!kThreads) {
    for (auto written : uncommitted_) queued_[written->first] = written->second.value;
    landNow();
  }
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

SqlitePrefs::Opened SqlitePrefs::open(const std::filesystem::path& path, Timing timing) {
  Opened result;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // An empty file is what SQLite makes of a new store; nothing in it to lose.
  bool existing = std::filesystem::exists(path, ec) &&
                  (std::filesystem::is_directory(path, ec) || std::filesystem::file_size(path, ec) > 0);

  std::map<std::string, int> values;
  std::optional<Failure> failure;
  bool empty = false;
  if (existing) failure = readExisting(path, values, empty);
  if (!failure && empty) existing = false;
  const bool wasRead = existing && !failure;

  std::unique_ptr<SqlitePrefs> prefs;
  if (!failure) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    prefs.reset(new SqlitePrefs(db, path, timing));  // owns the handle even when the open failed
    std::string mode;
    if (rc != SQLITE_OK) {
      failure = Failure{rc & 0xff, sqlite3_errstr(rc)};
    } else if (sqlite3_db_readonly(db, "main") == 1) {
      // SQLite opens a file it may not write without a word; every save would fail.
      failure = Failure{SQLITE_READONLY, "the file is read-only"};
    } else {
      sqlite3_extended_result_codes(db, 1);
      // Only the writer waits for a store held elsewhere, and it retries.
      sqlite3_busy_timeout(db, existing ? 250 : 2000);
      if ((failure = queryText(db, "PRAGMA journal_mode = WAL", mode))) {
      } else if ((failure = exec(db, "PRAGMA synchronous = FULL"))) {
      } else if (!existing && (failure = createSchema(db))) {
      } else {
        int prc = sqlite3_prepare_v3(db,
                                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                     -1, SQLITE_PREPARE_PERSISTENT, &prefs->upsert_, nullptr);
        if (prc != SQLITE_OK) failure = sqliteFailure(db, prc);
      }
      sqlite3_busy_timeout(db, 250);
    }
    if (failure) prefs.reset();
  }

  if (!failure) {
    prefs->inFile_ = values;
    for (auto& [key, value] : values) prefs->values_[key].value = value;
    prefs->takeUnsaved();
    if (kThreads) prefs->startWriter();
    else prefs->landNow();
    result.prefs = std::move(prefs);
    return result;
  }
  result.reason = failure->reason;
  switch (failure->code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      result.error = OpenError::InUse;
      break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR:
      result.error = existing ? OpenError::Invalid : OpenError::Failed;
      break;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      if (wasRead) {
        result.error = OpenError::ReadOnly;
        result.readable = std::move(values);
        break;
      }
      [[fallthrough]];
    default:
      // Disk errors: the contents may be fine, so the file stays where it is
      // and what could be read is kept.
      result.error = OpenError::Failed;
      result.readable = std::move(values);
      break;
  }
  return result;
}

int SqlitePrefs::getInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second.value;
}

bool SqlitePrefs::hasKey(const std::string& key) const { return values_.count(key) != 0; }

std::map<std::string, int> SqlitePrefs::all() const {
  std::map<std::string, int> out;
  for (const auto& [key, stored] : values_) out.emplace_hint(out.end(), key, stored.value);
  return out;
}

void SqlitePrefs::setInt(const std::string& key, int value) {
  auto it = values_.try_emplace(key).first;
  it->second.value = value;
  if (!std::exchange(it->second.uncommitted, true)) uncommitted_.push_back(it);
}

void SqlitePrefs::commitWrites() {
  if (uncommitted_.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (auto written : uncommitted_) {
      queued_[written->first] = written->second.value;
      written->second.uncommitted = false;
    }
  }
  uncommitted_.clear();
  if (kThreads) wake_.notify_one();
  else landNow();
}

bool SqlitePrefs::flush(std::chrono::milliseconds timeout) {
  commit();
  if (!kThreads) {
    landNow();
    return queued_.empty();
  }
  std::unique_lock lock(mutex_);
  return landed_.wait_for(lock, timeout, [&] { return queued_.empty() && inFlight_ == 0; });
}

std::size_t SqlitePrefs::unsaved() const {
  std::lock_guard lock(mutex_);
  std::size_t waiting = queued_.size() + inFlight_;
  for (auto written : uncommitted_) waiting += queued_.count(written->first) ? 0 : 1;
  return waiting;
}

std::filesystem::path SqlitePrefs::unsavedPath() const { return path_.string() + ".unsaved"; }

bool SqlitePrefs::keepUnsaved(const std::map<std::string, int>& values) {
  std::string text = std::string(kUnsavedHeader) + "\n";
  for (const auto& [key, value] : values) {
    auto held = inFile_.find(key);
    text += (held == inFile_.end() ? std::string("-") : std::to_string(held->second)) + " " + std::to_string(value) +
            " " + escapeKey(key) + "\n";
  }
  text += "end\n";
  return replaceFile(unsavedPath(), text);
}

// A value is taken in only where the store still holds what it held when the
// value was kept: a run killed after landing it must not bring back an older one.
void SqlitePrefs::takeUnsaved() {
  std::error_code ec;
  const std::filesystem::path kept = unsavedPath();
  if (!std::filesystem::exists(kept, ec)) return;
  std::ifstream in(kept, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  auto values = parseUnsaved(text);
  if (!values) {
    std::filesystem::path aside = kept.string() + ".unreadable-" + timestamp();
    std::filesystem::rename(kept, aside, ec);
    platformLog("the values kept beside the saved settings could not be read; moved to " + aside.string());
    return;
  }
  int taken = 0;
  for (const auto& [key, entry] : *values) {
    auto held = inFile_.find(key);
    std::optional<int> now = held == inFile_.end() ? std::nullopt : std::optional<int>(held->second);
    if (now != entry.before || now == entry.value) continue;
    values_[key].value = entry.value;
    queued_[key] = entry.value;
    ++taken;
  }
  keptBeside_ = true;
  if (taken == 0) {
    std::filesystem::remove(kept, ec);
    keptBeside_ = false;
  } else {
    platformLog("taking " + std::to_string(taken) + " values kept beside the saved settings into " + path_.string());
  }
}

// With one thread the writes land at the commit; what the store refuses waits
// beside it, and for the next commit, which tries again.
void SqlitePrefs::landNow() {
  if (queued_.empty()) return;
  std::map<std::string, int> batch;
  batch.swap(queued_);
  int rc = land(batch);
  if (rc == SQLITE_OK) {
    for (auto& [key, value] : batch) inFile_[key] = value;
    if (keptBeside_) {
      std::error_code ec;
      std::filesystem::remove(unsavedPath(), ec);
      keptBeside_ = false;
    }
    persistUserData();
    if (std::exchange(failing_, false)) platformLog("the saved settings " + path_.string() + " take writes again");
    return;
  }
  for (auto& [key, value] : batch) queued_.try_emplace(key, value);
  if (keepUnsaved(queued_)) keptBeside_ = true;
  persistUserData();
  if (!std::exchange(failing_, true)) {
    platformLog("could not save to " + path_.string() + ": " + sqlite3_errstr(rc) + "; retrying at the next write");
    ScreenMessages::post("Progress can't be saved right now. Still trying.");
  }
}

void SqlitePrefs::startWriter() { writer_ = std::thread([this] { writeLoop(); }); }

int SqlitePrefs::land(const std::map<std::string, int>& batch) {
  // Claims the write lock at the start, so a busy store shows before any row is written. On
  // failure there is no transaction to roll back.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const auto& [key, value] : batch) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, value);
    rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE) break;
    // A finished insert reports SQLITE_DONE; turning it into SQLITE_OK lets the checks below tell
    // success, including for the last row.
    rc = SQLITE_OK;
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The result
  // is dropped so rc still names the first error.
  if (rc != SQLITE_OK) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc;
}

void SqlitePrefs::writeLoop() {
  // Held by another copy of the game for a moment is normal; the player hears
  // of it once it lasts, or at once for a store that refuses writes outright.
  std::unique_lock lock(mutex_);
  std::chrono::milliseconds delay = timing_.firstRetry;
  std::optional<std::chrono::steady_clock::time_point> failingSince, stopDeadline;
  bool reported = false;
  std::map<std::string, int> keptValues;  // what the ".unsaved" file holds
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    if (queued_.empty()) break;  // stopping, with everything landed
    std::map<std::string, int> batch;
    batch.swap(queued_);
    inFlight_ = batch.size();
    lock.unlock();
    int rc = land(batch);
    if (rc == SQLITE_OK) {
      for (auto& [key, value] : batch) inFile_[key] = value;
      // Everything kept beside the store went into this batch.
      if (keptBeside_) {
        std::error_code ec;
        std::filesystem::remove(unsavedPath(), ec);
        keptBeside_ = false;
      }
      persistUserData();
    }
    lock.lock();
    inFlight_ = 0;
    if (rc == SQLITE_OK) {
      if (failingSince) platformLog("the saved settings " + path_.string() + " take writes again");
      failingSince.reset();
      keptValues.clear();
      reported = false;
      delay = timing_.firstRetry;
      landed_.notify_all();
      continue;
    }
    // Newer values written meanwhile win over the ones that failed.
    for (auto& [key, value] : batch) queued_.try_emplace(key, value);
    // Kept on disk until the store takes them, should the game end first.
    if (queued_ != keptValues) {
      std::map<std::string, int> waiting = queued_;
      lock.unlock();
      bool kept = keepUnsaved(waiting);
      lock.lock();
      if (kept) {
        keptBeside_ = true;
        keptValues = std::move(waiting);
      }
    }
    const auto now = std::chrono::steady_clock::now();
    if (!failingSince) failingSince = now;
    const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
    if (!reported && (!busy || now - *failingSince >= timing_.reportAfter)) {
      reported = true;
      platformLog("could not save to " + path_.string() + ": " + sqlite3_errstr(rc) + "; retrying");
      ScreenMessages::post(busy ? "Progress can't be saved: another program holds the save file. Still trying."
                                : "Progress can't be saved right now. Still trying.");
    }
    if (stopping_) {
      if (!stopDeadline) stopDeadline = now + timing_.graceAtExit;
      if (now >= *stopDeadline) {
        std::string keys;
        for (auto& entry : queued_) keys += (keys.empty() ? "" : ", ") + entry.first;
        if (queued_ == keptValues)
          platformLog("the saved settings " + path_.string() + " still refuse writes at exit; kept in " +
                      unsavedPath().string() + " for the next start: " + keys);
        else
          platformLog("gave up saving to " + path_.string() + " at exit; not saved: " + keys);
        queued_.clear();
        landed_.notify_all();
        break;
      }
    }
    wake_.wait_for(lock, delay, [&] { return stopping_ && !stopDeadline; });
    delay = std::min<std::chrono::milliseconds>(delay * 2, timing_.longestRetry);
  }
}

std::filesystem::path defaultPrefsPath() { return userDataDir() / "prefs.db"; }

std::filesystem::path moveStoreAside(const std::filesystem::path& path) {
  std::error_code ec;
  const std::string base = path.string() + ".corrupt-" + timestamp();
  std::filesystem::path target = base;
  for (int n = 2; std::filesystem::exists(target, ec) || std::filesystem::exists(base + "-wal", ec); ++n)
    target = base + "-" + std::to_string(n);
  std::filesystem::rename(path, target, ec);
  if (ec) return {};
  // The write-ahead log belongs to the file it was written for; leaving it
  // beside a fresh store would let SQLite replay it there. So do the values
  // kept for it, which go with it rather than in part into the fresh one.
  for (const char* suffix : {"-wal", "-shm", ".unsaved"}) {
    std::filesystem::path companion = path.string() + suffix;
    if (std::filesystem::exists(companion, ec)) {
      std::filesystem::rename(companion, target.string() + suffix, ec);
      if (ec) platformLog("could not move " + companion.string() + " aside: " + ec.message());
    }
  }
  return target;
}

std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& path) { return openPrefs(path, SqlitePrefs::Timing{}); }

std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& path, SqlitePrefs::Timing timing) {
  const std::string where = path.string();
  SqlitePrefs::Opened opened = SqlitePrefs::open(path, timing);
  if (opened.error == SqlitePrefs::OpenError::InUse) {
    platformLog("the saved settings " + where + " are held by another program (" + opened.reason +
                "); waiting to read them");
    const auto deadline = std::chrono::steady_clock::now() + timing.waitToRead;
    for (auto delay = timing.firstRetry;
         opened.error == SqlitePrefs::OpenError::InUse && std::chrono::steady_clock::now() < deadline;
         delay = std::min(delay * 2, timing.longestRetry)) {
      std::this_thread::sleep_for(delay);
      opened = SqlitePrefs::open(path, timing);
    }
  }
  if (opened.prefs) return std::move(opened.prefs);

  const std::string lost = "; this run's changes will not be kept.";
  switch (opened.error) {
    case SqlitePrefs::OpenError::InUse:
      StartupNotices::report("The saved settings " + where + " are held by another program (" + opened.reason +
                             ")" + lost);
      return std::make_unique<MemoryPrefs>();
    case SqlitePrefs::OpenError::Invalid: {
      std::filesystem::path aside = moveStoreAside(path);
      if (aside.empty()) {
        StartupNotices::report("The saved settings " + where + " could not be read (" + opened.reason +
                               ") nor moved aside" + lost);
        return std::make_unique<MemoryPrefs>();
      }
      SqlitePrefs::Opened fresh = SqlitePrefs::open(path);
      if (!fresh.prefs) {
        StartupNotices::report("The saved settings could not be read (" + opened.reason + ") and were moved to " +
                               aside.string() + "; a new store could not be made either (" + fresh.reason + ")" +
                               lost);
        return std::make_unique<MemoryPrefs>();
      }
      StartupNotices::report("The saved settings could not be read (" + opened.reason + ") and were moved to " +
                             aside.string() + "; the game starts with fresh settings.");
      return std::move(fresh.prefs);
    }
    case SqlitePrefs::OpenError::ReadOnly: {
      StartupNotices::report("The saved progress at " + where + " can be read but not written (" + opened.reason +
                             "): progress made now can't be saved.");
      auto memory = std::make_unique<MemoryPrefs>();
      for (auto& [key, value] : opened.readable) memory->setInt(key, value);
      return memory;
    }
    case SqlitePrefs::OpenError::Failed:
    case SqlitePrefs::OpenError::None:
      break;
  }
  StartupNotices::report("The saved settings could not be opened at " + where + " (" + opened.reason + ")" + lost);
  auto memory = std::make_unique<MemoryPrefs>();
  for (auto& [key, value] : opened.readable) memory->setInt(key, value);
  return memory;
}

}  // namespace wf
