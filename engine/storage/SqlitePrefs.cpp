#include "engine/storage/SqlitePrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/platform/Notices.h"
#include "engine/platform/Paths.h"

namespace wf {

namespace {

// Marks a file as this game's store ("WFP1"), so that another program's
// database at the same path is never taken for ours.
constexpr int kApplicationId = 0x57465031;
constexpr int kSchemaVersion = 1;

// A statement that finalises itself.
class Statement {
 public:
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
  if (auto f = exec(db, "BEGIN IMMEDIATE")) return f;
  auto fail = [&](Failure f) {
    exec(db, "ROLLBACK");
    return std::optional<Failure>(std::move(f));
  };
  long long objects = 0;
  if (auto f = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) return fail(*f);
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
  Statement st(db, "SELECT key, value, typeof(value) FROM prefs");
  if (st.prepareResult() != SQLITE_OK) return sqliteFailure(db, st.prepareResult());
  int rc;
  while ((rc = st.step()) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 2));
    sqlite3_int64 value = sqlite3_column_int64(st.get(), 1);
    if (!key) return foreign("a stored key is empty");
    if (type != "integer" || value < INT_MIN || value > INT_MAX)
      return foreign(std::string("the value of \"") + key + "\" is not a whole number");
    values[key] = static_cast<int>(value);
  }
  if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
  return std::nullopt;
}

// Reads an existing file without writing to it or to its log, so that a
// file that turns out not to be ours is left exactly as it was found.
std::optional<Failure> readExisting(const std::filesystem::path& path, std::map<std::string, int>& values) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return foreign("there is a folder in its place");
  {
    static constexpr char kMagic[16] = "SQLite format 3";  // with its terminating zero
    char header[16] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{SQLITE_CANTOPEN, "the file cannot be read"};
    in.read(header, sizeof header);
    if (in.gcount() != sizeof header || std::memcmp(header, kMagic, sizeof header) != 0)
      return foreign("the file is not a database");
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::optional<Failure> failure;
  std::string check;
  if (rc != SQLITE_OK) {
    failure = Failure{rc & 0xff, sqlite3_errstr(rc)};
  } else {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if ((failure = queryText(db, "PRAGMA quick_check", check))) {
    } else if (check != "ok") {
      failure = Failure{SQLITE_CORRUPT, "damaged: " + check};
    } else if (!(failure = checkSchema(db))) {
      failure = loadValues(db, values);
    }
  }
  sqlite3_close(db);
  return failure;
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

SqlitePrefs::SqlitePrefs(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}

SqlitePrefs::~SqlitePrefs() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

SqlitePrefs::Opened SqlitePrefs::open(const std::filesystem::path& path) {
  Opened result;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // An empty file is what SQLite makes of a new store; nothing in it to lose.
  const bool existing = std::filesystem::exists(path, ec) &&
                        (std::filesystem::is_directory(path, ec) || std::filesystem::file_size(path, ec) > 0);

  std::map<std::string, int> values;
  std::optional<Failure> failure;
  if (existing) failure = readExisting(path, values);

  std::unique_ptr<SqlitePrefs> prefs;
  if (!failure) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    prefs.reset(new SqlitePrefs(db, path));  // owns the handle even when the open failed
    std::string mode;
    if (rc != SQLITE_OK) {
      failure = Failure{rc & 0xff, sqlite3_errstr(rc)};
    } else {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, 2000);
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
    }
    if (failure) prefs.reset();
  }

  if (!failure) {
    prefs->values_ = std::move(values);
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
    default:
      // No permission, a read-only file, disk errors: the contents may be
      // fine, so the file stays where it is and what could be read is kept.
      result.error = OpenError::Failed;
      result.readable = std::move(values);
      break;
  }
  return result;
}

int SqlitePrefs::getInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

bool SqlitePrefs::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void SqlitePrefs::setInt(const std::string& key, int value) {
  values_[key] = value;
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert_, 2, value);
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  // The value stays in memory for this run even when the file refuses it.
  if (rc != SQLITE_DONE)
    platformLog("could not save \"" + key + "\" to " + path_.string() + ": " + sqlite3_errmsg(db_));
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
  // beside a fresh store would let SQLite replay it there.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path companion = path.string() + suffix;
    if (std::filesystem::exists(companion, ec)) {
      std::filesystem::rename(companion, target.string() + suffix, ec);
      if (ec) platformLog("could not move " + companion.string() + " aside: " + ec.message());
    }
  }
  return target;
}

std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& path) {
  SqlitePrefs::Opened opened = SqlitePrefs::open(path);
  if (opened.prefs) return std::move(opened.prefs);

  const std::string where = path.string();
  const std::string lost = "; this run's changes will not be kept.";
  switch (opened.error) {
    case SqlitePrefs::OpenError::InUse:
      StartupNotices::report("The saved settings " + where + " are in use by another copy of the game (" +
                             opened.reason + ")" + lost);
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
