#include "engine/storage/SqlitePrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "engine/platform/Notices.h"

namespace fs = std::filesystem;

namespace wf {
namespace {

// Kills a child process without warning and waits for it.
void killAndWait(pid_t child) {
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
}

class SqlitePrefsTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in place, so it needs a writable array and not a string literal.
  // Notices are shared by the whole process and would otherwise carry over from an earlier test.
  void SetUp() override {
    char tmpl[] = "/tmp/wf-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    StartupNotices::clear();
  }
  void TearDown() override {
    StartupNotices::clear();
    fs::remove_all(dir_);
  }

  fs::path store() const { return dir_ / "prefs.db"; }

  // Lists the stores that were set aside. Their -wal and -shm companions are left out, so the size
  // of the result is the number of stores moved and not of files.
  std::vector<fs::path> movedAside() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir_)) {
      std::string name = e.path().filename().string();
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos)
        out.push_back(e.path());
    }
    return out;
  }

  // Binary mode keeps the bytes as they are, which the byte for byte comparison depends on. A
  // missing file reads as an empty string.
  static std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
  }
  // Runs SQL on a plain SQLite file, to build stores that are not ours.
  static void runSql(const fs::path& p, const char* sql) {
    // A failed ASSERT leaves only this helper, not the calling test, so callers check the
    // resulting file themselves.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  fs::path dir_;
};

TEST_F(SqlitePrefsTest, FreshStoreReadsDefaultsAndCreatesItsFolder) {
  // Neither a nor b exists yet, so opening has to create both folders.
  fs::path nested = dir_ / "a" / "b" / "prefs.db";
  auto opened = SqlitePrefs::open(nested);
  ASSERT_TRUE(opened.prefs) << opened.reason;
  Prefs& p = *opened.prefs;
  EXPECT_EQ(p.getInt("Coins"), 0);
  // A missing key gives the caller's default, or 0 when none is passed, and reading it does not
  // create the key, as the empty all() below shows.
  EXPECT_EQ(p.getInt("level", 1), 1);
  EXPECT_EQ(p.getInt("StarPlayer_Goku", 1), 1);
  EXPECT_FALSE(p.hasKey("Coins"));
  EXPECT_TRUE(p.all().empty());
  EXPECT_TRUE(fs::exists(nested));
  EXPECT_TRUE(StartupNotices::pending().empty());
}

TEST_F(SqlitePrefsTest, ValuesSurviveReopen) {
  // Keys come from game data and player-visible names; quotes must not matter.
  const std::map<std::string, int> written = {
      {"Coins", 5000}, {"level", 7}, {"7", 3}, {"Sound", 0}, {"Debt", -250},
      {"Max", INT_MAX}, {"Min", INT_MIN}, {"it's", 1}, {"x'); DROP TABLE prefs;--", 2}, {"", 9},
  };
  {
    // The inner block destroys the store before the reopen. There is no flush, so this also checks
    // that closing lands the queued writes.
    auto opened = SqlitePrefs::open(store());
    ASSERT_TRUE(opened.prefs) << opened.reason;
    opened.prefs->setInt("Coins", 10);  // overwritten below
    for (auto& [k, v] : written) opened.prefs->setInt(k, v);
  }
  auto reopened = openPrefs(store());
  // Comparing the whole map catches extra rows as well as lost ones: Coins must appear once, with
  // 5000 and not the earlier 10. The empty key and the ones with quotes must come back unchanged.
  EXPECT_EQ(reopened->all(), written);
  EXPECT_TRUE(reopened->hasKey("Coins"));
  EXPECT_EQ(reopened->getInt("Missing", 42), 42);
  EXPECT_TRUE(StartupNotices::pending().empty());
}

// A child process writes and reports each write that landed; it is killed
// without warning and every reported write must be in the file.
TEST_F(SqlitePrefsTest, AcknowledgedWritesSurviveSigkill) {
  int pipeFd[2];
  ASSERT_EQ(pipe(pipeFd), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child keeps only the writing end, and the parent closes its own copy of that end below.
    close(pipeFd[0]);
    auto opened = SqlitePrefs::open(store());
    if (!opened.prefs) _exit(2);
    for (int i = 0;; ++i) {
      opened.prefs->setInt("k" + std::to_string(i % 50), i);
      opened.prefs->setInt("Coins", i);
      // Only a write that flush has confirmed is reported. Without this the child would report
      // values that are still queued, and losing those in a kill is allowed.
      if (!opened.prefs->flush(std::chrono::seconds(10))) _exit(4);
      if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(3);
    }
  }
  // While the parent held this end open, read would never see the end of the stream, and the
  // second loop would hang after the child is dead.
  close(pipeFd[1]);
  // Waiting for 120 means that the 50 rotating keys have been written at least twice, so the kill
  // comes amid overwrites as well as inserts.
  int last = -1, got;
  while (last < 120 && read(pipeFd[0], &got, sizeof got) == sizeof got) last = got;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Reports the child made before the kill and this side had not read yet.
  while (read(pipeFd[0], &got, sizeof got) == sizeof got) last = got;
  close(pipeFd[0]);
  // An exit code here means a step in the child failed: 2 for the open, 3 for the report, 4 for
  // the flush.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own, status " << status;
  ASSERT_GE(last, 120);

  auto opened = SqlitePrefs::open(store());
  ASSERT_TRUE(opened.prefs) << opened.reason;
  // The child may have finished one more write after its last report.
  EXPECT_GE(opened.prefs->getInt("Coins", -1), last);
  EXPECT_LE(opened.prefs->getInt("Coins", -1), last + 1);
  // Checks the last 50 rounds, one for each key. With last at 130 it covers 81 to 130, and k31
  // should hold 81, or 131 if the next round landed without being reported.
  for (int i = last - 49; i <= last; ++i) {
    int value = opened.prefs->getInt("k" + std::to_string(i % 50), -1);
    EXPECT_TRUE(value == i || value == i + 50) << "k" << i % 50 << " = " << value;
  }
}

// One way to spoil a store. make is given the path of a store that does not exist yet and leaves a
// file there that must not be opened as ours.
struct BadStore {
  const char* name;
  void (*make)(const fs::path&);
};
// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const BadStore& b, std::ostream* os) { *os << b.name; }

void garbage(const fs::path& p) {
  std::ofstream(p, std::ios::binary) << std::string(3000, 'x') << "not a database";
}
// A healthy SQLite file with somebody else's table, so a check that only asks whether SQLite can
// read it is not enough.
void foreignDatabase(const fs::path& p) {
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
}
// Starts from a real store and swaps the table for one of the same name with other columns, so
// checking for the table's name alone would accept it.
void wrongColumns(const fs::path& p) {
  {
    auto opened = SqlitePrefs::open(p);
    opened.prefs->setInt("Coins", 3);
  }
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  sqlite3_exec(db, "DROP TABLE prefs; CREATE TABLE prefs(name TEXT, amount REAL);", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}
// The layout stays right and a single value is text, so the fault shows only when the rows are
// looked at.
void textValue(const fs::path& p) {
  { SqlitePrefs::open(p).prefs->setInt("Coins", 3); }
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  sqlite3_exec(db, "UPDATE prefs SET value = 'lots' WHERE key = 'Coins'", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}
// Makes a store that starts well but ends too soon. The 2000 keys have at least 12 characters
// each, so the data takes over 24,000 bytes, well beyond the 12,388 that are kept.
void cutShort(const fs::path& p) {
  { SqlitePrefs::open(p); }
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  sqlite3_exec(db,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
               "INSERT INTO prefs SELECT 'key number ' || i, i FROM n",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // Comes after the close, so that SQLite has finished with the file and cannot write the lost
  // part back.
  fs::resize_file(p, 4096 * 3 + 100);
}

class BadStoreTest : public SqlitePrefsTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(BadStoreTest, IsMovedAsideReportedAndReplacedByAFreshStore) {
  GetParam().make(store());
  // Read before openPrefs touches the file, to have something to compare the moved copy with.
  const std::string original = readFile(store());

  auto prefs = openPrefs(store());
  ASSERT_TRUE(prefs);
  EXPECT_TRUE(prefs->all().empty());
  EXPECT_EQ(prefs->getInt("level", 1), 1);

  auto aside = movedAside();
  ASSERT_EQ(aside.size(), 1u);
  // Comparing inside EXPECT_TRUE prints only this message on failure, not two binary files.
  EXPECT_TRUE(readFile(aside[0]) == original) << "the old file must be kept byte for byte";
  // regex_match has to cover the whole name, so a name with anything after the digits fails here.
  EXPECT_TRUE(std::regex_match(aside[0].filename().string(), std::regex(R"(prefs\.db\.corrupt-\d{8}-\d{6})")))
      << aside[0];

  auto notices = StartupNotices::pending();
  ASSERT_EQ(notices.size(), 1u);
  // The player has to be told where the old file went, in a single line of text.
  EXPECT_NE(notices[0].find(aside[0].string()), std::string::npos) << notices[0];
  EXPECT_EQ(notices[0].find('\n'), std::string::npos);

  // The fresh store is a real file store.
  prefs->setInt("Coins", 11);
  // Closes the store so that the value is read back from the file and not from memory.
  prefs.reset();
  auto again = SqlitePrefs::open(store());
  ASSERT_TRUE(again.prefs) << again.reason;
  EXPECT_EQ(again.prefs->getInt("Coins"), 11);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, BadStoreTest,
                         ::testing::Values(BadStore{"Garbage", garbage}, BadStore{"ForeignDatabase", foreignDatabase},
                                           BadStore{"WrongColumns", wrongColumns},
                                           BadStore{"TextValue", textValue}, BadStore{"CutShort", cutShort}),
                         [](const auto& info) { return std::string(info.param.name); });

// SQLite looks for a log under the database's name plus "-wal". Left behind, the old log would sit
// beside the fresh store as if it belonged to it, and the copy set aside would be without it.
TEST_F(SqlitePrefsTest, LeftoverLogMovesAsideWithItsStore) {
  garbage(store());
  writeFile(dir_ / "prefs.db-wal", "old log");
  auto prefs = openPrefs(store());
  auto aside = movedAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0].string() + "-wal"), "old log");
  prefs->setInt("Coins", 1);
  prefs.reset();
  EXPECT_EQ(SqlitePrefs::open(store()).prefs->getInt("Coins"), 1);
}

// The moved file's name has a resolution of one second, so the second move may meet a name already
// in use. It must pick another and not overwrite the first copy.
TEST_F(SqlitePrefsTest, TwoBadStoresInOneSecondKeepBothCopies) {
  garbage(store());
  openPrefs(store()).reset();
  writeFile(store(), "second bad file");
  openPrefs(store()).reset();
  EXPECT_EQ(movedAside().size(), 2u);
}

TEST_F(SqlitePrefsTest, UnusableLocationFallsBackToMemoryAndSaysSo) {
  // A regular file where the folder should be: nothing can be created there.
  writeFile(dir_ / "blocker", "keep me");
  // The path runs through a regular file, so this fails for root too, which a folder without write
  // permission would not.
  auto prefs = openPrefs(dir_ / "blocker" / "prefs.db");
  ASSERT_TRUE(prefs);
  prefs->setInt("Coins", 5);
  // The value is held in memory for this run, and the notice below says that it ends there.
  EXPECT_EQ(prefs->getInt("Coins"), 5);
  EXPECT_EQ(readFile(dir_ / "blocker"), "keep me");
  auto notices = StartupNotices::pending();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("will not be kept"), std::string::npos) << notices[0];
}

// A start killed while it makes the store must leave nothing the next start
// takes for someone else's file. The kills are spread over the time one
// creation takes.
TEST_F(SqlitePrefsTest, KillsWhileCreatingTheStoreLeaveNoForeignFile) {
  auto started = std::chrono::steady_clock::now();
  // The returned store is destroyed at the end of this statement, so the measured time covers
  // closing as well as creating.
  SqlitePrefs::open(dir_ / "timing.db");
  auto window = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  constexpr int kKills = 100;
  int killedMidway = 0;
  for (int i = 0; i < kKills; ++i) {
    // The companions go too: a log from the previous round would otherwise be found beside the new
    // store.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store().string() + suffix);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SqlitePrefs::open(store());
      _exit(0);
    }
    // The delay grows from 0 to almost twice the measured time. With 3000 microseconds measured,
    // round 25 waits 1500 and round 50 waits 3000. Multiplying before dividing keeps the steps
    // from being rounded away.
    std::this_thread::sleep_for(window * 2 * i / kKills);
    // A child that has already finished stays a zombie until waitpid, so its process id cannot
    // have passed to another process.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Counts only the kills that found a file already there. The count is printed and not
    // asserted, because it depends on the speed of the machine.
    if (WIFSIGNALED(status) && fs::exists(store())) ++killedMidway;

    // The next start must accept whatever was left: nothing moved aside, no notice, and a store
    // that keeps its values.
    auto prefs = openPrefs(store());
    ASSERT_TRUE(movedAside().empty()) << "after kill " << i;
    ASSERT_TRUE(StartupNotices::pending().empty()) << "after kill " << i << ": " << StartupNotices::pending()[0];
    prefs->setInt("Coins", i);
    prefs.reset();
    ASSERT_EQ(SqlitePrefs::open(store()).prefs->getInt("Coins"), i) << "after kill " << i;
  }
  std::printf("%d of %d kills hit a store being made\n", killedMidway, kKills);
}

// What such a kill leaves: a header in WAL mode and no tables.
TEST_F(SqlitePrefsTest, StoreWithoutTablesIsTakenAsNew) {
  runSql(store(), "PRAGMA journal_mode = WAL");
  // Makes sure the header was really written. An empty file would be a different and easier case.
  ASSERT_GT(fs::file_size(store()), 0u);
  auto prefs = openPrefs(store());
  EXPECT_TRUE(movedAside().empty());
  EXPECT_TRUE(StartupNotices::pending().empty());
  prefs->setInt("Coins", 4);
  prefs.reset();
  EXPECT_EQ(SqlitePrefs::open(store()).prefs->getInt("Coins"), 4);
}

// Runs `body` in a child process that may not write what the test made
// read-only (root may write anything, so a root child becomes "nobody");
// returns what the child printed.
std::string asOtherUser(const std::function<std::string()>& body) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(pipeFd[0]);
    // The group goes first, because a process that has given up root may no longer change its
    // group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    std::string out = body();
    if (write(pipeFd[1], out.data(), out.size()) != ssize_t(out.size())) _exit(3);
    _exit(0);
  }
  // Without this close the read loop would never reach the end of the stream.
  close(pipeFd[1]);
  std::string out;
  char buf[512];
  // Reads to the end before waiting for the child. The other way round, a child whose output fills
  // the pipe would block in write while the parent blocks in waitpid.
  for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
  close(pipeFd[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A failed child is noted in the returned text, so it shows up in the caller's failure message.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += " (child failed, status " + std::to_string(status) + ")";
  return out;
}

// The store is read, the player told once that progress can't be saved, and
// the game goes on with what was read.
std::string openReadOnly(const fs::path& path) {
  // Writes twice, so a notice given per failed write would appear twice. Level must still read 3
  // from memory. Notices are put on lines of their own, which lets the callers count them by
  // counting newlines.
  auto prefs = openPrefs(path);
  prefs->setInt("Level", 2);
  prefs->setInt("Level", 3);
  std::string out = "Coins=" + std::to_string(prefs->getInt("Coins")) + " Level=" + std::to_string(prefs->getInt("Level"));
  for (auto& n : StartupNotices::pending()) out += "\n" + n;
  return out;
}

TEST_F(SqlitePrefsTest, StoreInReadOnlyFolderIsReadAndThePlayerToldOnce) {
  { SqlitePrefs::open(store()).prefs->setInt("Coins", 7); }
  // SQLite uses this file to read a store in WAL mode and cannot create it in a read-only folder,
  // so removing it gives the harder case.
  fs::remove(store().string() + "-shm");
  // A clean close leaves no log, so the value 7 has to be in the main file.
  ASSERT_FALSE(fs::exists(store().string() + "-wal"));
  fs::permissions(store(), fs::perms(0444));
  // mkdtemp makes the folder private to its owner. This mode lets the other user in to read while
  // nobody but root can create files.
  fs::permissions(dir_, fs::perms(0555));
  std::string out = asOtherUser([&] { return openReadOnly(store()); });
  // Restored before the checks, since TearDown cannot delete from a folder without write
  // permission.
  fs::permissions(dir_, fs::perms(0755));
  EXPECT_THAT(out, ::testing::StartsWith("Coins=7 Level=3\n"));
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_THAT(out, ::testing::HasSubstr("can't be saved"));
  EXPECT_TRUE(movedAside().empty());
}

TEST_F(SqlitePrefsTest, ReadOnlyStoreFileIsReadAndThePlayerToldOnce) {
  { SqlitePrefs::open(store()).prefs->setInt("Coins", 7); }
  fs::permissions(store(), fs::perms(0444));
  // The folder is open to everyone here, so the store file's own mode is the only thing that
  // prevents saving.
  fs::permissions(dir_, fs::perms(0777));
  std::string out = asOtherUser([&] { return openReadOnly(store()); });
  EXPECT_THAT(out, ::testing::StartsWith("Coins=7 Level=3\n"));
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_THAT(out, ::testing::HasSubstr("can't be saved"));
  EXPECT_TRUE(movedAside().empty());
}

// Another process holding the store must not hold up the game: a frame's
// writes return at once (this thread holds the lock, so a write that waited
// for it would wait out its whole time-out every frame), wait in the queue,
// the player hears of it once, and all of them land when the store is free.
// The writer's waits are short here, so the test waits on no clock.
TEST_F(SqlitePrefsTest, LockedStoreTakesEveryFramesWritesAndLandsThemLater) {
  ScreenMessages::clear();
  using std::chrono::milliseconds;
  auto opened = SqlitePrefs::open(store(), {.firstRetry = milliseconds(1), .longestRetry = milliseconds(5),
                                            .reportAfter = milliseconds(20), .graceAtExit = milliseconds(50)});
  ASSERT_TRUE(opened.prefs) << opened.reason;
  SqlitePrefs& prefs = *opened.prefs;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  for (int frame = 0; frame < 1200; ++frame) {
    prefs.setInt("Coins", frame);
    prefs.setInt("k" + std::to_string(frame % 7), frame);
    prefs.commit();
  }
  EXPECT_EQ(prefs.getInt("Coins"), 1199);
  EXPECT_GT(prefs.unsaved(), 0u);
  for (int i = 0; i < 5000 && ScreenMessages::pending().empty(); ++i) std::this_thread::sleep_for(milliseconds(1));
  std::this_thread::sleep_for(milliseconds(50));  // a few more failed retries: still told once
  EXPECT_EQ(ScreenMessages::pending().size(), 1u);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(prefs.flush(std::chrono::seconds(20)));
  EXPECT_EQ(prefs.unsaved(), 0u);
  EXPECT_EQ(ScreenMessages::pending().size(), 1u);
  ScreenMessages::clear();
  opened.prefs.reset();
  auto reopened = SqlitePrefs::open(store());
  EXPECT_EQ(reopened.prefs->getInt("Coins"), 1199);
  EXPECT_EQ(reopened.prefs->getInt("k3"), 1193);
}

// One commit is one step of the game (a frame): a kill at any moment leaves
// the three values of the same step, never one of a step and one of the next.
TEST_F(SqlitePrefsTest, ACommitsWritesSurviveAKillAllTogetherOrNotAtAll) {
  constexpr int kKills = 300;
  int killedWithValues = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store().string() + suffix);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      auto opened = SqlitePrefs::open(store());
      if (!opened.prefs) _exit(2);
      if (write(ready[1], "r", 1) != 1) _exit(3);
      for (int step = 1;; ++step) {
        for (const char* key : {"TimeADS", "StarPlayer_Nova", "Coins"}) opened.prefs->setInt(key, step);
        opened.prefs->commit();
      }
    }
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(kill * 37 % 20000));
    killAndWait(child);
    auto reopened = SqlitePrefs::open(store());
    ASSERT_TRUE(reopened.prefs) << reopened.reason;
    int coins = reopened.prefs->getInt("Coins", 0);
    ASSERT_EQ(reopened.prefs->getInt("TimeADS", 0), coins) << "after kill " << kill;
    ASSERT_EQ(reopened.prefs->getInt("StarPlayer_Nova", 0), coins) << "after kill " << kill;
    if (coins > 0) ++killedWithValues;
  }
  std::printf("%d of %d kills found values in the store\n", killedWithValues, kKills);
  EXPECT_GT(killedWithValues, kKills / 2);
}

constexpr SqlitePrefs::Timing kQuickTiming{.firstRetry = std::chrono::milliseconds(1),
                                           .longestRetry = std::chrono::milliseconds(5),
                                           .reportAfter = std::chrono::milliseconds(20),
                                           .graceAtExit = std::chrono::milliseconds(50)};

// Another program holding the store's write lock for the whole run: what the
// run committed is kept beside the store and put in at the next open.
TEST_F(SqlitePrefsTest, StoreLockedForTheWholeRunGetsTheRunsValuesAtTheNextOpen) {
  { SqlitePrefs::open(store()).prefs->setInt("Coins", 5000); }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  fs::path kept;
  ::testing::internal::CaptureStderr();
  {
    auto opened = SqlitePrefs::open(store(), kQuickTiming);
    ASSERT_TRUE(opened.prefs) << opened.reason;
    EXPECT_EQ(opened.prefs->getInt("Coins"), 5000) << "the saved progress is read under the lock";
    kept = opened.prefs->unsavedPath();
    opened.prefs->setInt("Coins", 3500);
    opened.prefs->setInt("Character3", 1);
    opened.prefs->setInt("", -9);  // keys as odd as the store itself takes
    opened.prefs->setInt("it's 100%\n", INT_MIN);
    opened.prefs->commit();
  }
  std::string log = ::testing::internal::GetCapturedStderr();
  ScreenMessages::clear();
  EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("gave up"))) << log;
  EXPECT_THAT(log, ::testing::HasSubstr(kept.string())) << log;
  ASSERT_TRUE(fs::exists(kept));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  {
    auto reopened = SqlitePrefs::open(store());
    ASSERT_TRUE(reopened.prefs) << reopened.reason;
    EXPECT_EQ(reopened.prefs->getInt("Coins"), 3500);
    EXPECT_EQ(reopened.prefs->getInt("Character3"), 1);
    EXPECT_EQ(reopened.prefs->getInt("", 0), -9);
    EXPECT_EQ(reopened.prefs->getInt("it's 100%\n", 0), INT_MIN);
    ASSERT_TRUE(reopened.prefs->flush(std::chrono::seconds(20)));
    EXPECT_FALSE(fs::exists(kept));
  }
  auto fromFile = SqlitePrefs::open(store());
  EXPECT_EQ(fromFile.prefs->getInt("Coins"), 3500);
  EXPECT_EQ(fromFile.prefs->getInt("Character3"), 1);
}

// Held so that not even a reader gets in: the start waits for it, telling the
// player once, and then plays on the saved progress and keeps what it earns.
TEST_F(SqlitePrefsTest, StoreHeldExclusivelyAtStartIsWaitedForAndRead) {
  { SqlitePrefs::open(store()).prefs->setInt("Coins", 5000); }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);
  ASSERT_EQ(SqlitePrefs::open(store(), kQuickTiming).error, SqlitePrefs::OpenError::InUse) << "no reader gets in";
  std::thread letGo([&] {  // held past a reader's own wait for a lock
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  });
  ::testing::internal::CaptureStderr();
  SqlitePrefs::Timing timing = kQuickTiming;
  timing.waitToRead = std::chrono::seconds(30);
  auto prefs = openPrefs(store(), timing);
  std::string log = ::testing::internal::GetCapturedStderr();
  letGo.join();
  EXPECT_EQ(prefs->getInt("Coins"), 5000);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_THAT(log, ::testing::HasSubstr("waiting")) << log;
  EXPECT_TRUE(StartupNotices::pending().empty());
  prefs->setInt("Coins", 5400);
  prefs.reset();
  EXPECT_EQ(SqlitePrefs::open(store()).prefs->getInt("Coins"), 5400);
}

// Killed while the store is held: what was committed is on disk already.
TEST_F(SqlitePrefsTest, KillWhileTheStoreIsHeldKeepsWhatWasCommitted) {
  { SqlitePrefs::open(store()).prefs->setInt("Coins", 5000); }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto opened = SqlitePrefs::open(store(), kQuickTiming);
    if (!opened.prefs) _exit(2);
    opened.prefs->setInt("Coins", 3500);
    opened.prefs->setInt("Character3", 1);
    opened.prefs->commit();
    for (int i = 0; i < 5000 && !fs::exists(opened.prefs->unsavedPath()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (write(ready[1], "k", 1) != 1) _exit(3);
    pause();
  }
  close(ready[1]);
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  killAndWait(child);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  auto reopened = SqlitePrefs::open(store());
  ASSERT_TRUE(reopened.prefs) << reopened.reason;
  EXPECT_EQ(reopened.prefs->getInt("Coins"), 3500);
  EXPECT_EQ(reopened.prefs->getInt("Character3"), 1);
}

// Kept values are put in only over what the store held when they were kept:
// a run killed after landing them, before it removed them, brings back nothing older.
TEST_F(SqlitePrefsTest, KeptValuesTheStoreHasMovedPastAreNotPutBack) {
  {
    auto opened = SqlitePrefs::open(store());
    opened.prefs->setInt("Coins", 50);  // spent after the kept 100 landed
    opened.prefs->setInt("Character3", 1);
  }
  const fs::path kept = store().string() + ".unsaved";
  writeFile(kept, "wishorb unsaved values 1\n5000 100 :Coins\n- 1 :Character3\n- 7 :it's%20mine\n- 8 :\nend\n");
  auto reopened = SqlitePrefs::open(store());
  ASSERT_TRUE(reopened.prefs) << reopened.reason;
  EXPECT_EQ(reopened.prefs->getInt("Coins"), 50);
  EXPECT_EQ(reopened.prefs->getInt("Character3"), 1);
  EXPECT_EQ(reopened.prefs->getInt("it's mine"), 7);
  EXPECT_EQ(reopened.prefs->getInt(""), 8);
  ASSERT_TRUE(reopened.prefs->flush(std::chrono::seconds(20)));
  EXPECT_FALSE(fs::exists(kept));

  // One cut short is moved aside, not half taken.
  writeFile(kept, "wishorb unsaved values 1\n- 100 :Coins\n");
  reopened.prefs.reset();
  ::testing::internal::CaptureStderr();
  auto again = SqlitePrefs::open(store());
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(again.prefs->getInt("Coins"), 50);
  EXPECT_FALSE(fs::exists(kept));
  bool movedAside = false;
  for (auto& e : fs::directory_iterator(dir_))
    movedAside = movedAside || e.path().filename().string().rfind("prefs.db.unsaved.unreadable-", 0) == 0;
  EXPECT_TRUE(movedAside);
}

}  // namespace
}  // namespace wf
