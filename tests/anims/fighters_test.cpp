// The fighters' animator controllers, driven the way the player code drives
// them: Attacks/Ground/Speed, states played by name, level swaps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"

namespace wf::test {

// Stands in for the player's components: records the animation events with
// the state and game time they came in. Its EndAttack ends the attack the way
// the player code does.
class FighterEvents : public Component {
 public:
  // One event as it arrived. An int argument is written into what, as in "Effects:5", so that
  // whole sequences compare as plain strings; a float goes into number, where a test can check its
  // range.
  struct Call {
    std::string what;  // "HandleDames", "Effects:5", ...
    std::string state;
    float time = 0;
    float number = 0;  // a float argument
  };
  std::vector<Call> calls;

  void HandleDames() { add("HandleDames"); }
  void PlusSkillJ() { add("PlusSkillJ"); }
  // Setting Attacks to 0 is what lets the controller leave a strike. The event is recorded first,
  // so it is filed under the strike it ended.
  void EndAttack() {
    add("EndAttack");
    getComponent<Animator>()->setInt("Attacks", 0);
  }
  void StatePlusPW(int check) { add("StatePlusPW:" + std::to_string(check)); }
  void Effects(int skill) { add("Effects:" + std::to_string(skill)); }
  void InitEffectKillFX(int index) { add("InitEffectKillFX:" + std::to_string(index)); }
  void WalkAttack(float time) { add("WalkAttack", time); }
  void Dead() { add("Dead"); }

  void add(const std::string& what, float number = 0) {
    calls.push_back({what, getComponent<Animator>()->currentState(), world().time().time, number});
  }
  // The calls made while the animator was in `state`, in order.
  std::vector<std::string> in(const std::string& state) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.state == state) out.push_back(c.what);
    return out;
  }
  // The pointer goes into calls and lasts only until the next event is recorded or the list is
  // cleared, so use it before the world ticks again. Null means that the event hasn't come.
  const Call* first(const std::string& what) const {
    for (const auto& c : calls)
      if (c.what == what) return &c;
    return nullptr;
  }
  int count(const std::string& what) const {
    return int(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.what == what; }));
  }
};

WF_COMPONENT(FighterEvents) {
  t.method("HandleDames", &FighterEvents::HandleDames)
      .method("PlusSkillJ", &FighterEvents::PlusSkillJ)
      .method("EndAttack", &FighterEvents::EndAttack)
      .method("StatePlusPW", &FighterEvents::StatePlusPW)
      .method("Effects", &FighterEvents::Effects)
      .method("InitEffectKillFX", &FighterEvents::InitEffectKillFX)
      .method("WalkAttack", &FighterEvents::WalkAttack)
      .method("Dead", &FighterEvents::Dead);
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr float kFrame = 1.f / 60.f;
// A strike reaches its hit within this long of starting (a frame of slack).
constexpr float kSnappy = 0.1f + kFrame;

// The state names the player code plays or waits for.
const std::set<std::string> kGameStates = {"Idlea",   "Walk",    "Jump",    "Dead",    "Recuperate", "Recuperate2",
                                           "Attack1", "Attack2", "Attack3", "Attack4", "Attack5",    "Attack6",
                                           "Attack7", "Hit",     "Fly",     "Hover"};

// The controller of the same fighter at the other power level.
std::string otherLevel(const std::string& name) {
  // "nova" gives "nova2" and "nova2" gives "nova". It needs a name that isn't empty, and a
  // level-one name must not itself end in 2.
  return name.back() == '2' ? name.substr(0, name.size() - 1) : name + "2";
}

class FighterAnims : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    world.addSystem(&anims);
    GameObject* o = world.createObject("Player");
    sprite = o->addComponent<SpriteRenderer>();
    events = o->addComponent<FighterEvents>();
    animator = o->addComponent<Animator>();
    animator->setController(&AnimatorControllers::get(GetParam()));
  }

  void run(float seconds) {
    // Rounded to the nearest tick, since the quotient may fall just below a whole number and a
    // plain cast would then lose a tick: run(2) is 120 ticks and run(kFrame) is 1.
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) world.tick(kFrame);
  }
  // Ticks until the animator is in `state` (at most `limit` seconds); false if it never gets there.
  bool runUntil(const std::string& state, float limit = 3) {
    // The state is looked at before each tick, so an animator that is already there returns true
    // with no time passed.
    for (float t = 0; t < limit; t += kFrame) {
      if (animator->isInState(state)) return true;
      world.tick(kFrame);
    }
    return animator->isInState(state);
  }
  std::string frame() const { return sprite->sprite.name(); }
  float now() const { return world.time().time; }

  AnimationSystem anims;
  World world;
  SpriteRenderer* sprite = nullptr;
  FighterEvents* events = nullptr;
  Animator* animator = nullptr;
};

TEST_P(FighterAnims, LoadsWithItsOwnAtlasTheGameStatesAndKnownEvents) {
  const AnimatorController& c = *animator->currentController();
  // The slash matters: without it a frame of nova2 would pass for one of nova.
  for (const Clip& clip : c.clips())
    for (const ClipFrame& f : clip.frames) EXPECT_THAT(f.sprite.name(), StartsWith(GetParam() + "/")) << clip.name;

  std::set<std::string> names;
  for (const AnimState& s : c.states()) names.insert(s.name);
  for (const auto& s : kGameStates) EXPECT_TRUE(names.count(s)) << "no state " << s;
  // A level swap keeps the state only if the other level has it too.
  std::set<std::string> other;
  for (const AnimState& s : AnimatorControllers::get(otherLevel(GetParam())).states()) other.insert(s.name);
  EXPECT_EQ(names, other);

  EXPECT_EQ(c.parameters().at(size_t(c.paramIndex("Attacks"))).type, wf::ParamType::Int);
  EXPECT_EQ(c.parameters().at(size_t(c.paramIndex("Ground"))).type, wf::ParamType::Bool);
  EXPECT_EQ(c.parameters().at(size_t(c.paramIndex("Speed"))).type, wf::ParamType::Float);
  EXPECT_EQ(animator->currentState(), "Idlea");

  // Every event names a method of the player's components.
  for (const auto& p : Animator::reportedProblems()) EXPECT_EQ(p.find(c.file().string()), std::string::npos) << p;
}

TEST_P(FighterAnims, IdleWalkJumpAndLand) {
  animator->setFloat("Speed", 8);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Walk");
  std::string stride = frame();
  run(0.2f);
  EXPECT_NE(frame(), stride) << "the run cycle moves at running speed";

  animator->setBool("Ground", false);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Jump");
  run(2);
  EXPECT_EQ(animator->currentState(), "Jump");
  EXPECT_EQ(frame(), GetParam() + "/Jump_4") << "a long fall holds the last frame";

  animator->setBool("Ground", true);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Walk") << "landing on the run";
  animator->setFloat("Speed", 0);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Idlea");

  animator->setBool("Ground", false);
  run(0.1f);
  animator->setBool("Ground", true);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Idlea") << "landing standing still";
}

TEST_P(FighterAnims, OnTheFlightPadItFliesOrHoversStrikesAndComesDown) {
  // The code says Fly while the pad carries the fighter (which counts as ground).
  animator->setBool("Fly", true);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Hover");
  animator->setFloat("Speed", 8);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Fly");
  std::set<std::string> poses;
  // Half a second of frames collected in a set: two different names or more prove that the pose
  // changes, and the first in order is checked for the clip it belongs to.
  for (int i = 0; i < 30; ++i, world.tick(kFrame)) poses.insert(frame());
  EXPECT_GT(poses.size(), 1u) << "the flight pose loops";
  EXPECT_THAT(*poses.begin(), StartsWith(GetParam() + "/Fly_"));

  // A strike on the pad, then back to the hover.
  animator->setInt("Attacks", 1);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Attack1");
  // Changed while the strike is still playing: the exit goes by the Speed at the strike's end, so
  // it leads to Hover and not back to Fly.
  animator->setFloat("Speed", 0);
  ASSERT_TRUE(runUntil("Hover")) << "the strike ends in the hover";
  EXPECT_THAT(frame(), StartsWith(GetParam() + "/Hover_"));

  // The pad goes: falling in the air, or standing on the ground.
  animator->setBool("Fly", false);
  animator->setBool("Ground", false);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Jump");
  animator->setBool("Fly", true);
  run(kFrame);
  animator->setBool("Fly", false);
  animator->setBool("Ground", true);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Idlea");
}

TEST_P(FighterAnims, AFlinchPlaysOutIntoWhatTheFighterDoesNext) {
  // All three parameters are set in each case, so no case depends on what the one before left
  // behind. Played by name, the flinch starts whatever the state, and the parameters alone choose
  // where it leads: on the ground Speed 8 gives Walk and Speed 0 gives Idlea, while in the air it
  // ends in Jump.
  const struct {
    bool ground, fly;
    float speed;
    const char* after;
  } cases[] = {{true, false, 0, "Idlea"}, {true, false, 8, "Walk"}, {false, false, 0, "Jump"}, {true, true, 0, "Hover"}};
  for (const auto& c : cases) {
    animator->setBool("Ground", c.ground);
    animator->setBool("Fly", c.fly);
    animator->setFloat("Speed", c.speed);
    animator->play("Hit");
    run(kFrame);
    EXPECT_EQ(frame(), GetParam() + "/Hit_1");
    ASSERT_TRUE(runUntil(c.after, 0.5f)) << c.after;
  }
}

TEST_P(FighterAnims, ComboStrikesHitThenAdvanceTheComboThenEnd) {
  // The order is part of what is tested: the hit lands before PlusSkillJ moves the combo on, and
  // EndAttack comes last because it resets Attacks. Strike 3 opens with a dash and adds an effect
  // after its hit.
  const struct {
    int attack;
    std::vector<std::string> calls;
  } strikes[] = {
      {1, {"HandleDames", "PlusSkillJ", "EndAttack"}},
      {2, {"HandleDames", "PlusSkillJ", "EndAttack"}},
      {3, {"WalkAttack", "HandleDames", "InitEffectKillFX:2", "PlusSkillJ", "EndAttack"}},
  };
  for (const auto& s : strikes) {
    const std::string state = "Attack" + std::to_string(s.attack);
    events->calls.clear();
    const float start = now();
    animator->setInt("Attacks", s.attack);
    // One frame to leave Idlea; otherwise the runUntil below would find that state at once and no
    // strike would play.
    run(kFrame);
    EXPECT_EQ(animator->currentState(), state);
    ASSERT_TRUE(runUntil("Idlea")) << state << " never ended";
    EXPECT_EQ(events->in(state), s.calls) << state;
    ASSERT_TRUE(events->first("HandleDames"));
    EXPECT_LE(events->first("HandleDames")->time - start, kSnappy) << state << " is slow to hit";
    if (const auto* dash = events->first("WalkAttack")) {
      EXPECT_GT(dash->number, 0.f);
      EXPECT_LT(dash->number, 0.2f) << "a short dash";
    }
  }
}

TEST_P(FighterAnims, ShotsFireOnceAndHoldUntilTheCodeEndsThem) {
  // These shots raise no EndAttack, so nothing resets Attacks and the state holds. After 2 seconds
  // a single Effects call shows that holding the last frame doesn't fire again.
  for (int shot : {5, 6, 7}) {
    const std::string state = "Attack" + std::to_string(shot);
    events->calls.clear();
    animator->setInt("Attacks", shot);
    run(2);
    EXPECT_EQ(animator->currentState(), state);
    EXPECT_EQ(events->in(state), std::vector<std::string>{"Effects:" + std::to_string(shot)});
    // The way from a name to its frames: stateIndex finds the state, the state gives its clip by
    // index, and the clip's last frame is the one that must still be showing.
    const Clip& clip = animator->currentController()->clips()[size_t(
        animator->currentController()->states()[size_t(animator->currentController()->stateIndex(state))].clip)];
    EXPECT_EQ(sprite->sprite, clip.frames.back().sprite) << state << " holds its last frame";

    animator->setInt("Attacks", 0);
    run(kFrame);
    EXPECT_EQ(animator->currentState(), "Idlea");
  }
  // The beam fires with the hands forward: frame 3 of 5.
  events->calls.clear();
  animator->setInt("Attacks", 7);
  // Stops at the tick in which the shot fires, 120 ticks at most, so the frame read next is the
  // pose at that moment.
  for (int i = 0; i < 120 && !events->first("Effects:7"); ++i) world.tick(kFrame);
  EXPECT_EQ(frame(), GetParam() + "/Attack7_3");
}

TEST_P(FighterAnims, ChargeWindsUpLoopsWhileHeldAndStopsTheRefillOnRelease) {
  animator->setInt("Attacks", 4);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Attack4");
  EXPECT_THAT(events->in("Attack4"), ElementsAre("StatePlusPW:1"));
  ASSERT_TRUE(runUntil("Recuperate", 1)) << "the wind-up leads into the charge loop";
  run(3);
  EXPECT_EQ(animator->currentState(), "Recuperate");
  EXPECT_EQ(events->count("StatePlusPW:1"), 1) << "the charge doesn't restart while held";
  std::set<std::string> poses;
  for (int i = 0; i < 30; ++i, world.tick(kFrame)) poses.insert(frame());
  EXPECT_GT(poses.size(), 1u) << "the charge pose loops";

  events->calls.clear();
  animator->setInt("Attacks", 0);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Idlea");
  // The stopping event is raised in Idlea, after the charge has been left, so ending the refill
  // depends on the state entered and not on the charge clip.
  EXPECT_THAT(events->in("Idlea"), ElementsAre("StatePlusPW:0"));

  // The level-2 charge, played by the code on a level change mid-charge.
  animator->setInt("Attacks", 4);
  run(kFrame);
  animator->play("Recuperate2");
  run(2);
  EXPECT_EQ(animator->currentState(), "Recuperate2");
  animator->setInt("Attacks", 0);
  animator->setFloat("Speed", 8);
  run(kFrame);
  EXPECT_EQ(animator->currentState(), "Walk");
}

TEST_P(FighterAnims, LevelSwapKeepsTheStateAndItsEvents) {
  const AnimatorController& mine = *animator->currentController();
  const AnimatorController& other = AnimatorControllers::get(otherLevel(GetParam()));

  animator->setInt("Attacks", 4);
  ASSERT_TRUE(runUntil("Recuperate"));
  // The swap acts at once: state name and sprite are checked before any tick, so the old level's
  // picture must not linger for a frame.
  animator->setController(&other);
  EXPECT_EQ(animator->currentState(), "Recuperate");
  EXPECT_THAT(frame(), StartsWith(other.name() + "/"));
  EXPECT_EQ(animator->getInt("Attacks"), 4) << "parameters survive the swap";
  run(1);
  EXPECT_EQ(animator->currentState(), "Recuperate");
  animator->setInt("Attacks", 0);
  run(kFrame);

  // Mid-strike: the hit already dealt is not dealt again; the strike ends once.
  events->calls.clear();
  animator->setController(&mine);
  animator->setInt("Attacks", 1);
  // Stops right after the hit, 60 ticks at most. If the swap restarted the strike, HandleDames
  // would be recorded twice; if it skipped ahead, PlusSkillJ or EndAttack would be missing.
  for (int i = 0; i < 60 && !events->first("HandleDames"); ++i) world.tick(kFrame);
  animator->setController(&other);
  EXPECT_EQ(animator->currentState(), "Attack1");
  ASSERT_TRUE(runUntil("Idlea"));
  EXPECT_THAT(events->in("Attack1"), ElementsAre("HandleDames", "PlusSkillJ", "EndAttack"));
}

TEST_P(FighterAnims, DeathPlaysOutAndCallsDeadOnceAtItsEnd) {
  // Killed in the air in the middle of a strike: the death still plays out.
  animator->setInt("Attacks", 2);
  run(kFrame);
  // Attacks is 2 and Ground is false while Dead plays, so both a strike and a jump are being asked
  // for; Dead must give way to neither.
  animator->setBool("Ground", false);
  const float start = now();
  animator->play("Dead");
  run(0.3f);
  EXPECT_EQ(animator->currentState(), "Dead");
  EXPECT_EQ(events->count("Dead"), 0) << "not before the fall ends";
  run(4);
  EXPECT_EQ(animator->currentState(), "Dead");
  EXPECT_EQ(frame(), GetParam() + "/Dead_5");
  ASSERT_EQ(events->count("Dead"), 1);
  const Clip& dead = animator->currentController()->clips()[size_t(
      animator->currentController()->states()[size_t(animator->currentController()->stateIndex("Dead"))].clip)];
  // Measured against the clip's own length, so retiming the clip within the 4.3 seconds run above
  // needs no change here. One tick of slack allows for events that fall between ticks.
  EXPECT_GE(events->first("Dead")->time - start, dead.length - kFrame) << "at the end, lying still";

  // Revival.
  animator->setInt("Attacks", 0);
  animator->setBool("Ground", true);
  // The parameters come first: the death cut the strike off before its EndAttack, so Attacks was
  // still 2 and would have started the strike anew from Idlea. Dead isn't left by itself, which is
  // why the state is played by name.
  animator->play("Idlea");
  run(0.5f);
  EXPECT_EQ(animator->currentState(), "Idlea");
}

// Both levels of each fighter are listed, so the level swap is tested up and down. The generator
// uses the controller's name as the test's suffix, so a new name must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fighters, FighterAnims,
                         ::testing::Values("nova", "nova2", "ravon_black", "ravon_black2", "zalvo", "zalvo2",
                                           "tembrix", "tembrix2", "azur_zalvo", "azur_zalvo2"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace wf::test
