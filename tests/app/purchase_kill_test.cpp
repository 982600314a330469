// The game killed without warning at any moment around a purchase: the store
// then holds the purse before it and no fighter, or the price paid and the
// fighter owned, never one without the other.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/SqlitePrefs.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

// Starts the game with its output thrown away.
pid_t startGame(const std::vector<std::string>& args) {
  pid_t child = fork();
  if (child != 0) return child;
  int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  dup2(null, 2);
  std::vector<char*> argv{const_cast<char*>(std::getenv("WF_EXE"))};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

TEST(PurchaseKill, KilledAnywhereAroundAPurchaseTheCoinsAndTheFighterLandTogether) {
  if (!std::getenv("WF_EXE")) GTEST_SKIP() << "WF_EXE is not set";
  TempDir dir;
  const fs::path fresh = dir.path() / "fresh.db", store = dir.path() / "prefs.db";
  ASSERT_EQ(runGame("--headless --frames 1 --prefs '" + fresh.string() + "' --set Coins=5000").code, 0);
  auto input = dir.write("buy.input", "1 click Store\n40 click Canvas/Store/Shop/Card3/Button\n80 click Accept\n");
  const std::vector<std::string> args = {"--headless", "--frames", "130", "--prefs", store.string(),
                                         "--input", input.string()};
  auto reset = [&] {
    for (const char* suffix : {"", "-wal", "-shm", ".unsaved"}) fs::remove(store.string() + suffix);
    fs::copy_file(fresh, store);
  };

  // How long a whole run takes here: the kills spread over its second half,
  // where the purchase is, and after it (a busy machine runs slower than this one run).
  reset();
  auto started = std::chrono::steady_clock::now();
  pid_t whole = startGame(args);
  int status = 0;
  waitpid(whole, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  auto bought = SqlitePrefs::open(store);
  ASSERT_EQ(bought.prefs->getInt("Coins"), 4500);
  ASSERT_EQ(bought.prefs->getInt("Character3"), 1);
  bought.prefs.reset();

  constexpr int kKills = 300;
  int before = 0, after = 0;
  std::mt19937 random(29);
  for (int kill = 0; kill < kKills; ++kill) {
    reset();
    pid_t game = startGame(args);
    std::this_thread::sleep_for(span * std::uniform_int_distribution<int>(500, 1500)(random) / 1000);
    ::kill(game, SIGKILL);
    waitpid(game, &status, 0);

    auto opened = SqlitePrefs::open(store);
    ASSERT_TRUE(opened.prefs) << opened.reason << " after kill " << kill;
    const int coins = opened.prefs->getInt("Coins"), owned = opened.prefs->getInt("Character3");
    if (coins == 5000 && owned == 0) ++before;
    else if (coins == 4500 && owned == 1) ++after;
    else FAIL() << "after kill " << kill << ": Coins " << coins << ", Character3 " << owned;
  }
  std::printf("%d kills before the purchase landed, %d after\n", before, after);
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
}

}  // namespace
}  // namespace wf::test
