// A headless run whose store another program holds for writing: every frame
// is played, the player is told once, and what the run stored lands once the
// other program lets go.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/storage/SqlitePrefs.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

constexpr const char* kTold = "could not save to ";

// The game, started with its output and its dump (a FIFO) both read as they come.
class WatchedRun {
 public:
  WatchedRun(const std::string& args, const std::filesystem::path& dumpFifo) {
    std::string command = std::string("'") + std::getenv("WF_EXE") + "' " + args + " --dump '" + dumpFifo.string() +
                          "' 2>&1";
    game_ = popen(command.c_str(), "r");
    dump_ = open(dumpFifo.c_str(), O_RDONLY | O_NONBLOCK);  // no writer yet: reads nothing until the game's end
  }
  ~WatchedRun() {
    if (game_) finish();  // reading the dump too, so a game that has not written it yet is not left waiting
    if (dump_ >= 0) close(dump_);
  }
  // Reads until `done` holds; false when the game ended first.
  template <class Done>
  bool readUntil(Done done) {
    while (!done()) {
      if (outputEnded_) return false;
      pollfd fds[2] = {{fileno(game_), POLLIN, 0}, {dumpEnded_ ? -1 : dump_, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) return false;
      char buffer[4096];
      if (fds[0].revents) {
        ssize_t n = read(fds[0].fd, buffer, sizeof buffer);
        if (n <= 0) outputEnded_ = true;
        else output.append(buffer, size_t(n));
      }
      if (fds[1].revents) {
        ssize_t n = read(dump_, buffer, sizeof buffer);
        if (n <= 0) dumpEnded_ = true;
        else dump.append(buffer, size_t(n));
      }
    }
    return true;
  }
  bool dumpWritten() const { return dumpEnded_; }
  bool told() const { return output.find(kTold) != std::string::npos; }
  // The exit code, once all its output is read.
  int finish() {
    readUntil([this] { return outputEnded_; });
    int status = pclose(std::exchange(game_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output, dump;

 private:
  FILE* game_ = nullptr;
  int dump_ = -1;
  bool outputEnded_ = false, dumpEnded_ = false;
};

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(LockedStore, EveryFrameIsPlayedThePlayerToldOnceAndNothingLostOnceTheLockGoes) {
  if (!std::getenv("WF_EXE")) GTEST_SKIP() << "WF_EXE is not set";
  TempDir dir;
  auto store = dir.path() / "prefs.db";
  ASSERT_EQ(runGame("--headless --frames 1 --prefs '" + store.string() + "' --set Coins=5000").code, 0);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto storedCoins = [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(other, "SELECT value FROM prefs WHERE key = 'Coins'", -1, &st, nullptr);
    int coins = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return coins;
  };

  // Buys and selects a fighter in the menu (coins, the fighter owned, the one chosen), then idles.
  const std::string card = "Canvas/Store/Shop/Card3/Button";
  auto input = dir.write("buy.input", "1 click Store\n40 click " + card + "\n80 click Accept\n120 click " + card +
                                          "\n130 click Canvas/Store/Close\n");
  auto dumpFifo = dir.path() / "dump.json";
  ASSERT_EQ(mkfifo(dumpFifo.c_str(), 0600), 0);
  WatchedRun run("--headless --frames 1200 --seed 1 --prefs '" + store.string() + "' --input '" + input.string() + "'",
                 dumpFifo);

  // All 1200 frames end while the lock is still held: no write waited for it.
  ASSERT_TRUE(run.readUntil([&] { return run.dumpWritten(); })) << run.output;
  auto dump = nlohmann::json::parse(run.dump);
  EXPECT_EQ(dump["frame"], 1200);
  ASSERT_LT(dump["prefs"]["Coins"].get<int>(), 5000) << "the fighter was not bought";
  EXPECT_EQ(storedCoins(), 5000) << "a write landed through the lock";

  // The player hears of it once it lasts; then the other program lets go.
  ASSERT_TRUE(run.readUntil([&] { return run.told(); })) << run.output;
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(run.finish(), 0) << run.output;
  EXPECT_EQ(countOf(run.output, kTold), 1) << run.output;
  EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("gave up saving"))) << run.output;

  auto reopened = SqlitePrefs::open(store);
  ASSERT_TRUE(reopened.prefs) << reopened.reason;
  for (const auto& [key, value] : dump["prefs"].items()) EXPECT_EQ(reopened.prefs->getInt(key, -1), value) << key;
}

// Held for the whole run: the purchase is kept beside the store and is in it
// at the next start, once the other program has let go.
TEST(LockedStore, HeldForTheWholeRunThePurchaseIsKeptForTheNextStart) {
  if (!std::getenv("WF_EXE")) GTEST_SKIP() << "WF_EXE is not set";
  TempDir dir;
  auto store = dir.path() / "prefs.db";
  ASSERT_EQ(runGame("--headless --frames 1 --prefs '" + store.string() + "' --set Coins=5000").code, 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  auto input = dir.write("buy.input", "1 click Store\n40 click Canvas/Store/Shop/Card3/Button\n80 click Accept\n");
  GameRun run = runGame("--headless --frames 200 --prefs '" + store.string() + "' --input '" + input.string() + "'");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("gave up saving"))) << run.output;
  EXPECT_THAT(run.output, ::testing::HasSubstr("prefs.db.unsaved")) << run.output;

  GameRun next = runGame("--headless --frames 1 --prefs '" + store.string() + "' --dump '" +
                         (dir.path() / "next.json").string() + "'");
  ASSERT_EQ(next.code, 0) << next.output;
  auto reopened = SqlitePrefs::open(store);
  ASSERT_TRUE(reopened.prefs) << reopened.reason;
  EXPECT_EQ(reopened.prefs->getInt("Coins"), 4500);
  EXPECT_EQ(reopened.prefs->getInt("Character3"), 1);
  EXPECT_FALSE(std::filesystem::exists(store.string() + ".unsaved"));
}

}  // namespace
}  // namespace wf::test
