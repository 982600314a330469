// The game's first scene, the menu, driven from the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "src/core/Library.h"
#include "support/GameDump.h"
#include "support/RunGame.h"

namespace wf::test {
namespace {

class MenuRun : public ::testing::Test {
 protected:
  // Runs the game headless from its start scene with these clicks; the dump at the end.
  nlohmann::json run(const std::string& clicks, int frames, const std::string& extra = "") {
    auto input = dir.write("menu.input", clicks);
    return runDumped("--frames " + std::to_string(frames) + " --input '" + input.string() + "' " + extra, dir);
  }
  // The same in the window (SDL's dummy driver under CTest), with a store file of its own.
  GameRun runInWindow(const std::string& clicks, int frames) {
    auto input = dir.write("window.input", clicks);
    return runGame("--frames " + std::to_string(frames) + " --prefs '" + (dir.path() / "prefs.db").string() +
                   "' --input '" + input.string() + "' --dump '" + windowDump().string() + "'");
  }
  std::filesystem::path windowDump() const { return dir.path() / "window.json"; }
  nlohmann::json readWindowDump() const {
    std::ifstream in(windowDump());
    return nlohmann::json::parse(in);
  }
  // How often the menu scene began: its music starts with it.
  static int menuStarts(const nlohmann::json& dump) {
    int n = 0;
    for (const auto& sound : dump["sounds"]) n += sound["clip"] == "music_menu";
    return n;
  }
  static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
      if (o["path"] == path) return o;
    throw std::runtime_error("no object " + path + " in the dump");
  }
  TempDir dir;
};

TEST_F(MenuRun, TheGameStartsInTheMenuAndPlayThenLevelOneLoadsLevelOne) {
  auto idle = run("", 2);
  EXPECT_EQ(idle["scene"]["name"], "Main Scene");
  EXPECT_EQ(idle["scene"]["buildIndex"], 0);
  auto played = run("1 click Play\n40 click Button1\n", 80);
  EXPECT_EQ(played["scene"]["name"], "level1");
  EXPECT_EQ(played["scene"]["buildIndex"], 1);
}

// Every level unlocked in the stored progress: on the second page, the levels
// this build holds show their numbers and the ones it does not show the lock,
// without the number through it, and none is lit.
TEST_F(MenuRun, WithEveryLevelStoredTheSecondPageLocksTheLevelsTheBuildDoesNotHold) {
  auto j = run("1 click Play\n40 click Next\n", 60, "--set level=20");
  const std::string select = "Canvas/Level Select/";
  const int held = Library::LevelsHeld();
  for (int i = 1; i <= 10; ++i) {
    const std::string button = "Button" + std::to_string(i);
    const bool locked = 10 + i > held;
    EXPECT_EQ(object(j, select + button + "/Label")["components"]["UIText"]["text"], std::to_string(10 + i));
    EXPECT_EQ(object(j, select + button + "/Lock")["active"], locked) << button;
    EXPECT_EQ(object(j, select + button + "/Label")["active"], !locked) << button;
    if (locked) {
      auto colour = object(j, select + button)["components"]["UIImage"]["color"];
      EXPECT_NEAR(colour[0].get<float>(), 1, 1e-4) << button << " is lit";
    }
  }
}

TEST_F(MenuRun, AcceptingTheExitQuestionEndsTheRun) {
  auto j = run("1 click Exit\n40 click Accept\n", 600);
  EXPECT_LT(j["frame"].get<int>(), 60);
  EXPECT_EQ(j["scene"]["name"], "Main Scene");
}

// In the window (SDL's dummy driver under CTest) the accepted question closes it.
TEST_F(MenuRun, InTheWindowAcceptingTheExitQuestionClosesIt) {
  GameRun r = runInWindow("1 click Exit\n2 click Accept\n", 1000000);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_LT(readWindowDump()["frame"].get<int>(), 1000000);
}

TEST_F(MenuRun, ThePauseMenusExitComesBackToTheMenu) {
  auto j = run("1 click Play\n40 click Button1\n120 tap Escape\n130 click Exit\n", 160);
  EXPECT_EQ(j["scene"]["name"], "Main Scene");
  EXPECT_EQ(menuStarts(j), 2) << "the menu, then level1, then the menu again";
  EXPECT_EQ(object(j, "Canvas/Main Menu/Play")["activeInHierarchy"], true);
}

// The same way in the window (SDL's dummy driver under CTest), which plays the same frames.
TEST_F(MenuRun, InTheWindowTheMenuLeadsIntoALevelAndBack) {
  GameRun r = runInWindow("1 click Play\n40 click Button1\n120 tap Escape\n130 click Exit\n", 160);
  ASSERT_EQ(r.code, 0) << r.output;
  auto j = readWindowDump();
  EXPECT_EQ(j["frame"], 160);
  EXPECT_EQ(j["scene"]["name"], "Main Scene");
  EXPECT_EQ(menuStarts(j), 2) << "the menu, then level1, then the menu again";
}

// With coins set from the command line, Zalvo is bought, selected and raised
// a star by clicks in the menu; level1 then spawns him with two stars on his
// badge. (Zalvo's first upgrade succeeds nine times in ten; this run's draw
// is fixed by the seed.)
TEST_F(MenuRun, AFighterBoughtSelectedAndUpgradedInTheMenuIsTheOneLevelOneSpawns) {
  const std::string card = "Canvas/Store/Shop/Card3/Button";
  auto j = run("1 click Store\n40 click " + card + "\n80 click Accept\n120 click " + card +
                   "\n130 click Canvas/Store/Close\n170 click Upgrade\n210 click Canvas/Upgrade/1/Upgrade\n250 click Accept\n"
                   "600 click Cancel\n640 click Play\n680 click Button1\n",
               760, "--set Coins=5000 --seed 1");
  EXPECT_EQ(j["scene"]["name"], "level1");
  EXPECT_EQ(object(j, "Zalvo(Clone)/Player/StarBadge(Clone)/Stars")["components"]["SpriteRenderer"]["sprite"], "fx/Stars_2");
  for (const auto& o : j["objects"]) EXPECT_NE(o["path"], "Nova(Clone)");
}

}  // namespace
}  // namespace wf::test
