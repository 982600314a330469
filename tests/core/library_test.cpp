/*
 * Checks saved progress and per-run state as Library reads and writes them: defaults, limits,
 * hearts, revival, colours and the count of level files. The fixture makes its own in-memory store
 * the current one, so a test can plant a raw value through prefs and read it through Library, or
 * the other way round. Hearts, luck and the respawn point sit in Library::run() instead, and a new
 * World begins a new run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "src/core/Library.h"
#include "src/player/ConfigLevel.h"
#include "support/TempDir.h"

namespace wf {
namespace {

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::setCurrent(&prefs); }
  // Runs before the fixture's members are destroyed, so the current store is let go while prefs
  // still exists.
  void TearDown() override { Prefs::setCurrent(nullptr); }
  World world;  // a run of its own: three hearts, no respawn point yet
  MemoryPrefs prefs;
};

TEST_F(LibraryTest, FreshInstallDefaults) {
  EXPECT_EQ(Library::GetCoins(), 0);
  EXPECT_EQ(Library::GetLevel(), 1);
  for (int level = 1; level <= 20; ++level) EXPECT_EQ(Library::GetStar(level), 0);
  EXPECT_EQ(Library::GetSound(), 1);
  EXPECT_EQ(Library::GetCharacter(), 0);
  EXPECT_EQ(Library::Getowned(1), 0);
  EXPECT_EQ(Library::StartPlayer("Zalvo", 0), 1);
  EXPECT_EQ(Library::heart(), 3);
  EXPECT_TRUE(prefs.all().empty());  // reading stores nothing
}

TEST_F(LibraryTest, CoinsAreAddedAndPaidDownToZero) {
  Library::SetCoins(500);
  // SetCoins adds its argument to the balance rather than replacing it: 0 + 500 - 500 = 0.
  Library::SetCoins(-500);
  EXPECT_EQ(Library::GetCoins(), 0);
}

TEST_F(LibraryTest, SetLevelKeepsWithinTheLevelCount) {
  // A write past the last level is dropped and leaves 1 in place, whereas a stored 99 is read as
  // 20.
  Library::SetLevel(21);
  EXPECT_EQ(Library::GetLevel(), 1);
  Library::SetLevel(20);
  EXPECT_EQ(Library::GetLevel(), 20);
}

TEST_F(LibraryTest, StarLevelsAndOwnership) {
  // A star level of 3 is stored and returned; 0 only asks, so the next call still gives 3.
  EXPECT_EQ(Library::StartPlayer("Tembrix", 3), 3);
  EXPECT_EQ(Library::StartPlayer("Tembrix", 0), 3);
  EXPECT_EQ(prefs.getInt("StarPlayer_Tembrix"), 3);
  Library::Setowned(2);
  EXPECT_EQ(prefs.getInt("Character2"), 1);
  Library::SetStar(4, 2);
  EXPECT_EQ(prefs.getInt("4"), 2);
}

TEST_F(LibraryTest, ShareIsClaimedOnceAcrossRestarts) {
  // The question itself makes the claim: the first call answers false and stores the share, so a
  // second call answers true.
  EXPECT_FALSE(Library::IsShare());
  EXPECT_TRUE(Library::IsShare());
  MemoryPrefs reopened;  // a later run of the app reads the same stored value
  reopened.setInt("share", prefs.getInt("share"));
  Prefs::setCurrent(&reopened);
  EXPECT_TRUE(Library::IsShare());
}

TEST_F(LibraryTest, BankedHeartsAreSpentFirstAndWritesReadBack) {
  prefs.setInt("PlusHeart", 2);
  EXPECT_EQ(Library::heart(), 5);
  // The total is Myheart plus the bank, 3 + 2 = 5. Going down to 4 takes the one heart from the
  // bank, leaving 3 + 1.
  Library::setHeart(4);
  EXPECT_EQ(Library::heart(), 4);
  EXPECT_EQ(Library::PlusHeart(), 1);
  EXPECT_EQ(Library::run().Myheart, 3);
  Library::setHeart(Library::heart() + 1);  // a heart pickup adds, banked or not
  EXPECT_EQ(Library::heart(), 5);
  EXPECT_EQ(Library::PlusHeart(), 1);
  // The pickup went to Myheart, making 4 + 1. Dropping two empties the bank first, then takes one
  // from Myheart, which leaves 3 + 0.
  Library::setHeart(3);  // leaving a cleared level
  EXPECT_EQ(Library::heart(), 3);
  EXPECT_EQ(Library::PlusHeart(), 0);
}

// Values edited in the store or earned past the end of an int stop there.
TEST_F(LibraryTest, StoredValuesAtTheEndsOfAnIntNeverWrap) {
  prefs.setInt("Coins", INT_MAX - 5);
  Library::SetCoins(100);  // a kill's reward
  EXPECT_EQ(Library::GetCoins(), INT_MAX);

  prefs.setInt("PlusHeart", INT_MAX);
  // Three hearts on top of a full bank would overflow, so the sum stops at INT_MAX, and spending
  // one must still show as one less.
  EXPECT_EQ(Library::heart(), INT_MAX);
  Library::setHeart(Library::heart() - 1);
  EXPECT_EQ(Library::heart(), INT_MAX - 1);
  Library::setHeart(Library::heart() + 1);
  EXPECT_EQ(Library::heart(), INT_MAX);

  ConfigLevel config;
  for (int star : {INT_MIN, INT_MAX}) {
    config.GetLucky(star);
    EXPECT_GE(Random::range(0, Library::run().lucky), 0);
  }
  // Any int passes this comparison; what is exercised is the call, as the distance between these
  // bounds does not fit in an int.
  for (int i = 0; i < 100; ++i) EXPECT_GE(Random::range(INT_MIN, INT_MAX), INT_MIN);
}

// Every stored value with a range is read inside it, whatever the file holds;
// the file keeps it, and the log names each key once.
TEST_F(LibraryTest, StoredValuesOutOfRangeAreReadAsTheNearestInRangeAndToldOnce) {
  struct Case {
    const char* key;
    int stored;
    std::function<int()> read;
    int expected;
  };
  // Character is the exception to the nearest value: 5 reads as 0, the first fighter. A PlusHeart
  // of -5 counts as 0, leaving the run's own 3 hearts.
  const std::vector<Case> cases = {
      {"Coins", -40, Library::GetCoins, 0},
      {"level", 0, Library::GetLevel, 1},
      {"level", 99, Library::GetLevel, 20},
      {"7", 9, [] { return Library::GetStar(7); }, 3},
      {"7", -1, [] { return Library::GetStar(7); }, 0},
      {"Sound", 5, Library::GetSound, 1},
      {"Sound", -5, Library::GetSound, 0},
      {"Character", 5, Library::GetCharacter, 0},
      {"Character", -1, Library::GetCharacter, 0},
      {"Character3", 7, [] { return Library::Getowned(3); }, 1},
      {"StarPlayer_Zalvo", 1000, [] { return Library::StartPlayer("Zalvo", 0); }, 5},
      {"StarPlayer_Zalvo", 0, [] { return Library::StartPlayer("Zalvo", 0); }, 1},
      {"PlusHeart", -5, Library::heart, 3},  // the HUD showed -02
      {"share", 2, [] { return int(Library::IsShare()); }, 1},
      {"TimeADS", 100000, Library::GetTimeADS, Library::kCoinWait},
      {"TimeADS", -7, Library::GetTimeADS, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
    World run;  // a run of its own, so every key is told again
    prefs.setInt(c.key, c.stored);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(c.read(), c.expected);
    // The second read is what shows that the warning is not repeated: both reads together may log
    // one line.
    EXPECT_EQ(c.read(), c.expected);
    std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find(std::string("\"") + c.key + "\" is " + std::to_string(c.stored)), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(prefs.getInt(c.key), c.stored) << "what is stored stays";
    prefs.setInt(c.key, c.expected);
  }
}

TEST_F(LibraryTest, RevivalSpendsAHeart) {
  World world;
  GameObject* player = world.createObject("Player");
  player->setPosition({7, 7});
  Library::run().SavePosition = {2, 1};

  Library::run().Myheart = 2;
  Library::RevivalPlayer(player);
  EXPECT_EQ(Library::heart(), 1);
  EXPECT_EQ(player->position(), Vec2(2, 1));
  EXPECT_TRUE(player->activeSelf());

  // Spending the last heart, 1 to 0, switches the player off; with one left after the first call
  // it stayed active at SavePosition.
  Library::RevivalPlayer(player);
  EXPECT_EQ(Library::heart(), 0);
  EXPECT_FALSE(player->activeSelf());
}

TEST_F(LibraryTest, HexColor) {
  Color c = Library::HexColor("#FFB800FF");
  EXPECT_FLOAT_EQ(c.r, 1);
  // B8 in hex is 11 x 16 + 8 = 184.
  EXPECT_FLOAT_EQ(c.g, 184 / 255.f);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_FLOAT_EQ(c.a, 1);
  EXPECT_EQ(Library::HexColor("gold"), (Color{1, 1, 1, 1}));
}

// The shipped levels and more, up to a level that no folder holds, and one past it: the
// build holds the levels below that gap.
TEST(LibraryLevels, TheBuildHoldsTheLevelsUpToTheFirstGap) {
  test::TempDir dir;
  int shipped = Library::LevelsHeld();
  EXPECT_GE(shipped, 1);
  // Starts two past the shipped count and moves on while a file has that number. With 3 shipped
  // and no level 5, the gap is 5: levels 1 to 4 are written, then 6 and 40 beyond it, and the
  // count must be 4.
  int gap = shipped + 2;
  while (Assets::exists("scenes/level" + std::to_string(gap) + ".json")) ++gap;
  for (int n = 1; n < gap; ++n) dir.write("scenes/level" + std::to_string(n) + ".json", "{}");
  dir.write("scenes/level" + std::to_string(gap + 1) + ".json", "{}");
  dir.write("scenes/level40.json", "{}");
  Assets::addRoot(dir.path());
  EXPECT_EQ(Library::LevelsHeld(), std::min(gap - 1, Library::run().totalLevel));
  for (int n = 4; n <= 25; ++n) dir.write("scenes/level" + std::to_string(n) + ".json", "{}");
  EXPECT_EQ(Library::LevelsHeld(), Library::run().totalLevel);
}

}  // namespace
}  // namespace wf
