// A name misspelled in code fails the test that runs it, as one in data fails
// its load: a method called by a name that no component has throws, and a
// problem the animator reports, in the test's own world or in a run of the
// game, fails the test.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/LoadError.h"
#include "support/GameWorld.h"
#include "support/RunGame.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

// The failures `step` adds to the running test, kept from it.
std::vector<std::string> failuresOf(const std::function<void()>& step) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter intercept(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    step();
  }
  std::vector<std::string> out;
  for (int i = 0; i < results.size(); ++i) out.push_back(results.GetTestPartResult(i).message());
  return out;
}

TEST(LoudNames, AnUnknownMethodNameThrowsAndAMisspelledAnimatorParameterFailsTheTest) {
  GameWorld game;
  GameObject* icon = game.world.createObject("Coins");
  auto* animator = icon->addComponent<Animator>();
  animator->setController("hud_icon");
  try {
    icon->sendMessage("SetTriger", std::string("Plus"));
    ADD_FAILURE() << "no error";
  } catch (const UnknownName& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"Coins\" (Animator)"));
    EXPECT_THAT(e.what(), HasSubstr("\"SetTriger\""));
  }
  EXPECT_THROW(animator->invoke("Plya", 0.5f), UnknownName);

  auto failures = failuresOf([&] { animator->setTrigger("Pluss"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0], HasSubstr("setTrigger(\"Pluss\")"));
  EXPECT_TRUE(failuresOf([&] {
    animator->setTrigger("Plus");
    game.frames(2);
  }).empty());
  EXPECT_EQ(animator->currentState(), "Plus");
}

TEST(LoudNames, AnAnimatorProblemInARunOfTheGameFailsTheTest) {
  GameWorld game;  // for its folder
  auto scene = game.dir.write("icon.json", R"({"name": "icon", "objects": [
      {"name": "Coins", "components": [{"type": "Animator", "controller": "hud_icon", "state": "Idel"}]}]})");
  GameRun run;
  auto failures = failuresOf([&] { run = runGame("--headless --scene '" + scene.string() + "' --frames 2"); });
  EXPECT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(failures.size(), 1u) << run.output;
  EXPECT_THAT(failures[0], HasSubstr("no state \"Idel\""));
}

}  // namespace
}  // namespace wf::test
