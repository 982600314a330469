// Every fighter in the ground, fighters and flying levels under a long run of random presses: the game
// must neither crash nor trip the sanitizers, and the run ends in a sane state.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <tuple>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

// The same seed gives the same script everywhere, since mt19937's sequence is fixed by the
// standard and is used without a library distribution. Each step adds 1 to 12 frames, so no two
// lines share a frame.
std::string randomPresses(unsigned seed, int frames) {
  const char* holdable[] = {"A", "D", "W", "S", "I"};
  const char* tappable[] = {"Space", "J", "K", "L"};
  std::mt19937 rng(seed);
  std::string out;
  bool held[5] = {};
  for (int f = 0; f < frames; f += 1 + int(rng() % 12)) {
    if (rng() % 2) {
      int k = int(rng() % 5);
      out += std::to_string(f) + (held[k] ? " up " : " down ") + holdable[k] + "\n";
      // Flipping the flag makes a key's lines alternate: its first pick writes "down", its second
      // "up". A key may still be held when the script ends.
      held[k] = !held[k];
    } else {
      out += std::to_string(f) + " tap " + tappable[rng() % 4] + "\n";
    }
  }
  return out;
}

struct Soak : ::testing::TestWithParam<std::tuple<int, std::string>> {};

TEST_P(Soak, TheFighterSurvivesRandomPressesInTheLevel) {
  auto [fighter, level] = GetParam();
  TempDir dir;
  auto input = dir.write("presses.input", randomPresses(unsigned(fighter * 7 + 1), 3000));
  auto dump = dir.path() / "dump.json";
  GameRun run = runGame("--headless --scene " + level + " --frames 3000 --set Character=" +
                        std::to_string(fighter) + " --input '" + input.string() + "' --dump '" + dump.string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  bool playerOrLoseMenu = false;
  for (const auto& o : j["objects"])
    if ((o["name"] == "Player" && o["activeInHierarchy"] == true) ||
        (o["path"] == "Information/Lose Menu" && o["active"] == true))
      playerOrLoseMenu = true;
  EXPECT_TRUE(playerOrLoseMenu);
}

// Every fighter in a ground level, the fighters' level, the caves and a flying level.
INSTANTIATE_TEST_SUITE_P(EveryFighter, Soak,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Values(std::string("level1"),
                                                                                      std::string("level3"),
                                                                                      std::string("level7"),
                                                                                      std::string("level13"))),
                         [](const auto& info) {
                           return "Fighter" + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace wf::test
