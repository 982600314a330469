// The window plays the same 1/60 s game frames as a headless run, whatever
// the display's rate, and a recorded run replays headless to the same state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

nlohmann::json readJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in);
}

// Empty when equal; otherwise the first few differences, as JSON patch steps.
std::string differences(const nlohmann::json& expected, const nlohmann::json& actual) {
  nlohmann::json patch = nlohmann::json::diff(expected, actual);
  if (patch.size() > 5) patch.erase(patch.begin() + 5, patch.end());
  return patch.empty() ? "" : patch.dump();
}

class WindowRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // Run right, jump, strike and shoot through the first slime.
    input = dir.write("run.input", "0 down D\n20 tap Space\n50 tap J\n70 tap J\n90 up D\n100 tap K\n130 down A\n150 up A\n");
  }
  // Each run on a store of its own, so none sees what another saved.
  nlohmann::json run(const std::string& how, const std::string& args, const std::string& wrapper = "") {
    static int n = 0;
    auto dump = dir.path() / ("dump" + std::to_string(++n) + ".json");
    auto prefs = dir.path() / ("prefs" + std::to_string(n) + ".db");
    GameRun r = runGame("--scene level1 --frames 180 --prefs '" + prefs.string() + "' --dump '" + dump.string() + "' " + args,
                        wrapper);
    EXPECT_EQ(r.code, 0) << how << ": " << r.output;
    return r.code == 0 ? readJson(dump) : nlohmann::json();
  }
  TempDir dir;
  std::filesystem::path input;
};

struct WindowRates : WindowRuns, ::testing::WithParamInterface<int> {};

TEST_P(WindowRates, ReachTheHeadlessStateAfterTheSameGameFrames) {
  nlohmann::json headless = run("headless", "--headless --input '" + input.string() + "'");
  ASSERT_FALSE(headless.is_null());
  EXPECT_EQ(headless["frame"], 180);
  nlohmann::json window =
      run("in the window", "--refresh " + std::to_string(GetParam()) + " --input '" + input.string() + "'", xvfb());
  EXPECT_EQ(window["frame"], 180);
  EXPECT_EQ(differences(headless["objects"], window["objects"]), "");
}

// A display slower than the game's frames, the same, and faster.
INSTANTIATE_TEST_SUITE_P(DisplayRates, WindowRates, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

TEST_F(WindowRuns, ARecordedWindowRunReplaysHeadlessToTheSameDump) {
  auto record = dir.path() / "bug.input";
  nlohmann::json window = run("recorded", "--refresh 60 --seed 9 --input '" + input.string() + "' --record '" + record.string() + "'", xvfb());
  ASSERT_FALSE(window.is_null());
  std::ifstream in(record);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_THAT(text, ::testing::HasSubstr("seed 9\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("20 down Space\n"));
  nlohmann::json replay = run("replayed", "--headless --input '" + record.string() + "'");
  EXPECT_EQ(differences(window["objects"], replay["objects"]), "");
  EXPECT_EQ(differences(window["prefs"], replay["prefs"]), "");
}

}  // namespace
}  // namespace wf::test
