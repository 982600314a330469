/*
 * Drives animators through controllers written as JSON into a temporary folder, and checks state,
 * sprite, clip time and fired events after stepping a world. A test usually writes a controller,
 * gets back its unique name, attaches it to an object and then ticks, mostly in frames of 1/60 s.
 * Events land in one static log shared by all listeners, which is why it is emptied before each
 * test. The fault tests expect a load to throw an error that names the file and the entry, while
 * faults met during play are collected by an object set up before the animator runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/render/TestAtlas.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIImage.h"
#include "support/AnimatorProblems.h"

namespace wf::test {

// Records the animation events it gets, with the clip time they came at.
class EventLog : public Component {
 public:
  // The list is static because the listeners are made by the world, some of them from scene data,
  // while tests read the results without holding a listener.
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
  void Step(int n) { add("Step" + std::to_string(n)); }
  void Landed() { add("Landed"); }
  void Say(std::string s) { add("Say:" + s); }
  void add(const std::string& what) {
    auto* a = getComponent<Animator>();
    char t[32];
    std::snprintf(t, sizeof t, "@%.2f", a ? a->normalizedTime() : -1.f);
    log().push_back(what + t);
  }
};

// These names are what a controller's events call. The helper that writes the log is left out, so
// no event can reach it by name.
WF_COMPONENT(EventLog) {
  t.method("Step", &EventLog::Step).method("Landed", &EventLog::Landed).method("Say", &EventLog::Say);
}

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr float kFrame = 1.f / 60.f;

// One atlas of eight frames; a second one with the same frame names for the
// second power level.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventLog::log().clear();
    std::vector<TestSprite> sprites;
    // Eight sprites of 4 by 4 lie side by side, f1 at x 0 up to f8 at x 28.
    for (int i = 1; i <= 8; ++i) sprites.push_back({"f" + std::to_string(i), (i - 1) * 4, 0, 4, 4, {}, {}});
    atlas = writeTestAtlas(dir, "frames", sprites);
    // The same base name and sprites are passed again; controllers refer to the returned names,
    // which tell the two atlases apart.
    atlas2 = writeTestAtlas(dir, "frames", sprites);
    AnimatorControllers::addFolder(dir.path() / "anims");
    world.addSystem(&anims);
  }

  // A controller file with a unique name (controllers are cached by name).
  std::string controller(std::string text) {
    // The counter is static, not a member, because the fixture is rebuilt for each test while the
    // cache of controllers lives on; a repeated name would bring back an earlier test's
    // controller.
    static int n = 0;
    std::string name = "ctrl" + std::to_string(n++);
    // The longer placeholder has to go first: "$ATLAS" is a prefix of "$ATLAS2", and replacing it
    // first would leave the first atlas's name with a stray 2 behind it.
    for (auto at = text.find("$ATLAS2"); at != std::string::npos; at = text.find("$ATLAS2")) text.replace(at, 7, atlas2);
    for (auto at = text.find("$ATLAS"); at != std::string::npos; at = text.find("$ATLAS")) text.replace(at, 6, atlas);
    // The base is the controller written just before this one, as the name is updated after the
    // replacement. A test that needs an older base must put its name into the text itself.
    for (auto at = text.find("$BASE"); at != std::string::npos; at = text.find("$BASE")) text.replace(at, 5, lastName);
    dir.write("anims/" + name + ".json", text);
    lastName = name;
    return name;
  }

  // The fighter-like controller most tests use: Idle 1 s loop, Walk 0.4 s
  // loop with steps at 0 and 0.2 s, Jump 0.3 s once with a landing at its end.
  std::string fighter() {
    // "f5..8" runs up through four frames and "f3..1" runs down through three. Jump lasts 3 x 0.1
    // = 0.3 s, so its event sits exactly on the end, where the exit to Idle also happens. The step
    // from Walk to Fall has "interrupt" false, so it waits for the end of the walk cycle although
    // its condition already holds.
    return controller(R"({
      "atlas": "$ATLAS",
      "parameters": {"Speed": "float", "Grounded": {"type": "bool", "default": true},
                     "Jump": "trigger", "Hits": "int"},
      "clips": {
        "Idle": {"loop": true, "frameDuration": 0.25, "frames": ["f1..4"]},
        "Walk": {"loop": true, "frameDuration": 0.1, "frames": ["f5..8"],
                 "events": [{"frame": 0, "method": "Step", "arg": 0}, {"time": 0.2, "method": "Step", "arg": 2}]},
        "Jump": {"frameDuration": 0.1, "frames": ["f3..1"], "events": [{"time": 0.3, "method": "Landed"}]},
        "Fall": {"loop": true, "frames": ["f8"]},
        "Hurt": {"frames": ["f7"]}
      },
      "states": {"Idle": {}, "Walk": {}, "Jump": {}, "Fall": {}, "Hurt": {}},
      "default": "Idle",
      "transitions": [
        {"from": "Idle", "to": "Walk", "when": [["Speed", "Greater", 0.1]]},
        {"from": "Walk", "to": "Idle", "when": [["Speed", "Less", 0.1]]},
        {"from": "any", "to": "Jump", "when": [["Jump"]]},
        {"from": "Jump", "to": "Idle", "exitTime": 1},
        {"from": "Walk", "to": "Fall", "when": [["Grounded", false]], "interrupt": false},
        {"from": "any", "to": "Hurt", "when": [["Hits", "Equals", 3]]},
        {"from": "Hurt", "to": "Idle", "when": [["Hits", "NotEqual", 3]]}
      ]})");
  }

  // The sprite member follows the object made last, so after two calls the frame helper reads the
  // second one. Passing false leaves out the listener, and the clip's events then find no EventLog
  // to call.
  Animator* make(const std::string& ctrl, bool events = true) {
    GameObject* o = world.createObject("hero");
    sprite = o->addComponent<SpriteRenderer>();
    if (events) o->addComponent<EventLog>();
    Animator* a = o->addComponent<Animator>();
    // Setting the controller enters its starting state at once; tests read the state and the first
    // sprite without a tick.
    a->setController(&AnimatorControllers::get(ctrl));
    return a;
  }

  void run(float seconds) {
    // Rounding keeps the frame count whole, as 0.3 / kFrame may come out just under 18 and
    // truncation would drop a frame.
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) world.tick(kFrame);
  }
  // Cuts the atlas name off, so "atlas/f1" becomes "f1". A name without a slash stays whole,
  // because npos + 1 wraps to 0.
  std::string frame() const { return sprite->sprite.name().substr(sprite->sprite.name().find('/') + 1); }

  // Members are destroyed in reverse order, so the world goes before the animation system it holds
  // a pointer to, and the folder goes last.
  TempDir dir;
  AnimationSystem anims;
  World world;
  SpriteRenderer* sprite = nullptr;
  std::string atlas, atlas2, lastName;
};

TEST_F(AnimatorTest, ConditionsMoveBetweenStates) {
  Animator* a = make(fighter());
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_EQ(frame(), "f1");

  // The rows form one continuous run: each starts from the state and parameters the row before
  // left behind, so they cannot be reordered. In the last row Speed returns to 0 as well, since at
  // 2 the Idle state would lead straight on to Walk.
  struct Step {
    const char* what;
    std::function<void(Animator&)> change;
    const char* state;
  } steps[] = {
      {"float above the threshold", [](Animator& x) { x.setFloat("Speed", 2); }, "Walk"},
      {"bool false waits for the walk cycle's end", [](Animator& x) { x.setBool("Grounded", false); }, "Walk"},
      {"... and then falls", [](Animator&) {}, "Fall"},
      {"int equals, from any state", [](Animator& x) { x.setInt("Hits", 3); }, "Hurt"},
      {"not again into the state it is in", [](Animator&) {}, "Hurt"},
      {"int not equal", [](Animator& x) { x.setInt("Hits", 4); x.setFloat("Speed", 0); }, "Idle"},
  };
  for (const auto& s : steps) {
    s.change(*a);
    // One frame is enough for a change that may interrupt. Fall gets 0.4 s, one full walk cycle,
    // because its transition waits for the cycle's end.
    run(s.state == std::string("Fall") ? 0.4f : kFrame);
    EXPECT_EQ(a->currentState(), s.state) << s.what;
  }
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndWaitsUntilUsed) {
  Animator* a = make(fighter());
  a->speed = 0;  // frozen: nothing uses the trigger yet
  a->setTrigger("Jump");
  run(0.5f);
  EXPECT_EQ(a->currentState(), "Idle");
  a->speed = 1;
  // A single frame after the release is enough: the trigger was kept through half a second of
  // frozen time.
  world.tick(kFrame);
  EXPECT_EQ(a->currentState(), "Jump");
  run(0.3f);  // the jump ends; the trigger is spent, so it stays idle
  EXPECT_EQ(a->currentState(), "Idle");
  run(0.5f);
  EXPECT_EQ(a->currentState(), "Idle");
  // A second jump would have logged a second landing, so one entry confirms that the trigger was
  // used up.
  EXPECT_THAT(EventLog::log(), ElementsAre("Landed@1.00"));
}

TEST_F(AnimatorTest, ExitTimeCarriesTheRestOfALongFrameIntoTheNextState) {
  Animator* a = make(fighter());
  a->play("Jump");
  world.tick(0.5f);  // 0.3 s of jump, then 0.2 s of idle
  EXPECT_EQ(a->currentState(), "Idle");
  // Idle lasts 4 x 0.25 = 1 s, so the 0.2 s left over from the long frame is also 0.2 of a pass,
  // still within the first sprite's 0.25 s.
  EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-4f);
  EXPECT_EQ(frame(), "f1");
  EXPECT_THAT(EventLog::log(), ElementsAre("Landed@1.00"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTimeWhateverTheFrameLength) {
  std::string ctrl = fighter();
  Animator* a = make(ctrl);
  // Without a speed above the threshold, the walk would leave for Idle on its own condition and
  // the passes would be cut short.
  a->setFloat("Speed", 2);
  a->play("Walk");
  run(0.9f);
  EXPECT_THAT(EventLog::log(), ElementsAre("Step0@0.00", "Step2@0.50", "Step0@1.00", "Step2@1.50", "Step0@2.00"));
  // 0.9 s over a 0.4 s clip is 2.25 passes, with steps at 0, 0.2, 0.4, 0.6 and 0.8 s. The
  // tolerance is wider here than in the single-frame case because 54 small steps add up rounding.
  EXPECT_NEAR(a->normalizedTime(), 2.25f, 1e-3f);

  // The same time in one frame: the same events, each at its own time.
  EventLog::log().clear();
  // Playing the state it is already in starts it again from 0, and the event at time 0 fires
  // again.
  a->play("Walk");
  world.tick(0.9f);
  EXPECT_THAT(EventLog::log(), ElementsAre("Step0@0.00", "Step2@0.50", "Step0@1.00", "Step2@1.50", "Step0@2.00"));
  EXPECT_NEAR(a->normalizedTime(), 2.25f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedZeroHoldsThePose) {
  Animator* a = make(fighter());
  a->setFloat("Speed", 2);
  run(0.15f);
  std::string held = frame();
  float t = a->normalizedTime();
  // The count is taken before the freeze, so the check at the end compares against it and not
  // against an empty log.
  size_t events = EventLog::log().size();
  a->speed = 0;
  a->setFloat("Speed", 0);  // would go back to idle if time passed
  run(1.0f);
  EXPECT_EQ(frame(), held);
  EXPECT_EQ(a->currentState(), "Walk");
  EXPECT_FLOAT_EQ(a->normalizedTime(), t);
  EXPECT_EQ(EventLog::log().size(), events);
}

TEST_F(AnimatorTest, GameTimeStandsStillAtTimeScaleZeroUnlessUnscaled) {
  Animator* game = make(fighter());
  // Both animators share one controller but keep their own state and clock, so the update mode is
  // the one difference between them.
  Animator* menu = make(lastName);
  menu->updateMode = AnimatorUpdateMode::UnscaledTime;
  world.setTimeScale(0);
  run(0.5f);
  EXPECT_FLOAT_EQ(game->normalizedTime(), 0);
  // Half a second of the 1 s Idle clip is half a pass; the world is still ticked in full frames,
  // and just the scaled time stands still.
  EXPECT_NEAR(menu->normalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ControllerSwapKeepsParametersAndState) {
  std::string low = fighter();
  // This controller takes everything from the fighter and names just another atlas. It has to be
  // written right after the fighter, because $BASE stands for the previous name.
  std::string high = controller(R"({"base": "$BASE", "atlas": "$ATLAS2"})");
  Animator* a = make(low);
  a->setFloat("Speed", 2);
  a->setInt("Hits", 1);
  run(0.25f);
  ASSERT_EQ(a->currentState(), "Walk");
  float t = a->normalizedTime();

  a->setController(&AnimatorControllers::get(high));
  EXPECT_EQ(a->currentState(), "Walk");
  EXPECT_FLOAT_EQ(a->normalizedTime(), t);
  EXPECT_FLOAT_EQ(a->getFloat("Speed"), 2);
  EXPECT_EQ(a->getInt("Hits"), 1);
  // The sprite's name begins with its atlas, so the prefix shows that the picture changed at the
  // swap itself, before the next tick.
  EXPECT_EQ(sprite->sprite.name().substr(0, atlas2.size()), atlas2);
  // One more frame makes sure the kept state also survives the next update.
  run(kFrame);
  EXPECT_EQ(a->currentState(), "Walk");
}

TEST_F(AnimatorTest, LoadedFromDataWithStartingValuesAndDumpedLive) {
  std::string ctrl = fighter();
  auto scene = dir.write("s.json", R"({"objects": [{"name": "hero", "components": [
      {"type": "SpriteRenderer"}, {"type": "EventLog"},
      {"type": "Animator", "controller": ")" + ctrl + R"(", "parameters": {"Speed": 1}, "state": "Walk"}]}]})");
  world.loadSceneNow(scene.string());
  auto* a = world.find("hero")->getComponent<Animator>();
  EXPECT_EQ(a->currentState(), "Walk");
  EXPECT_FLOAT_EQ(a->getFloat("Speed"), 1);  // an int in data feeds the float parameter
  a->setFloat("Speed", 0);
  // The parameter now meets the condition to leave Walk, so the values read below must differ from
  // those in the scene data.
  world.tick(kFrame);
  const FieldInfo* state = componentTypeOf<Animator>()->field("state");
  const FieldInfo* params = componentTypeOf<Animator>()->field("parameters");
  // The fields give the live state, "Idle", and not the "Walk" it was loaded with. Grounded, which
  // the scene does not mention, shows the controller's default.
  EXPECT_EQ(state->write(*a), "Idle");
  EXPECT_EQ(params->write(*a)["Speed"], 0.0);
  EXPECT_EQ(params->write(*a)["Grounded"], true);
}

TEST_F(AnimatorTest, UnknownEventMethodIsReportedOnce) {
  std::string ctrl = controller(R"({"atlas": "$ATLAS", "states": {"Loop": {"clip": {"loop": true, "frames": ["f1"],
      "events": [{"time": 0, "method": "NoSuchMethod"}]}}}})");
  // The collector has to exist before the animator runs, so that the expected report reaches it.
  ExpectedAnimatorProblems expected;
  Animator* a = make(ctrl, false);
  run(1.0f);  // ten passes
  // The event comes round on each pass, yet the missing method may be reported just once. The
  // animator goes on playing afterwards.
  ASSERT_EQ(expected.seen().size(), 1u);
  EXPECT_THAT(expected.seen()[0], HasSubstr("NoSuchMethod"));
  EXPECT_THAT(expected.seen()[0], HasSubstr(ctrl + ".json"));
  EXPECT_EQ(Animator::reportedProblems(), expected.seen());
  EXPECT_EQ(a->currentState(), "Loop");
}

TEST_F(AnimatorTest, AnEventWhoseArgumentDoesNotFitItsMethodIsReported) {
  std::string ctrl = controller(R"({"atlas": "$ATLAS", "states": {"Loop": {"clip": {"loop": true, "frames": ["f1"],
      "events": [{"time": 0, "method": "Step", "arg": 7.5}]}}}})");
  ExpectedAnimatorProblems expected;
  make(ctrl);
  // Half a second is several passes of the clip, so a single report also shows that a misfit
  // argument is not reported on each pass.
  run(0.5f);
  EXPECT_TRUE(EventLog::log().empty());  // an int method takes no 7.5
  ASSERT_EQ(expected.seen().size(), 1u);
  EXPECT_THAT(expected.seen()[0], HasSubstr("taking that argument"));
}

TEST_F(AnimatorTest, ATemplateWhoseEventsNoComponentHandlesDoesNotLoad) {
  // One event has a handler and one has none, so the error can be checked for naming the unhandled
  // method alone.
  std::string ctrl = controller(R"({"atlas": "$ATLAS", "states": {"Loop": {"clip": {"loop": true, "frames": ["f1"],
      "events": [{"time": 0, "method": "Landed"}, {"time": 0, "method": "Vanish"}]}}}})");
  Templates::addFolder(dir.path() / "templates");
  dir.write("templates/Walker.json", R"({"name": "Walker", "components": [
      {"type": "SpriteRenderer"}, {"type": "EventLog"}, {"type": "Animator", "controller": ")" + ctrl + R"("}]})");
  try {
    Templates::get("Walker");
    // FAIL records the failure and returns from the test; it throws nothing, so the handler below
    // sees load errors alone.
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Walker.json"));
    EXPECT_THAT(e.what(), HasSubstr("\"Animator\""));
    EXPECT_THAT(e.what(), HasSubstr("\"Vanish\""));
    EXPECT_THAT(e.what(), Not(HasSubstr("\"Landed\"")));  // EventLog has that one
  }
}

TEST_F(AnimatorTest, EventArgumentsAndPlayFromAnEvent) {
  std::string ctrl = controller(R"({"atlas": "$ATLAS", "default": "A", "states": {
      "A": {"clip": {"frames": ["f1", "f2"], "events": [{"frame": 1, "method": "Say", "arg": "hi"},
                                                         {"frame": 1, "method": "Play", "arg": "B"},
                                                         {"frame": 1, "method": "Say", "arg": "never"}]}},
      "B": {"clip": {"loop": true, "frames": ["f3"]}}}})");
  Animator* a = make(ctrl);
  // The tick passes 0.1 s, where all three events lie, at half of the 0.2 s clip. They run in the
  // order listed; the second switches to B, so the third, which belongs to the state just left,
  // must not fire.
  world.tick(0.15f);
  EXPECT_EQ(a->currentState(), "B");
  EXPECT_THAT(EventLog::log(), ElementsAre("Say:hi@0.50"));
}

// A menu panel: pops open by curves alone, closes on a trigger with two
// events, and opens afresh each time it is switched on again.
TEST_F(AnimatorTest, APanelEndsItsOpeningOnItsLastKeysAndOpensAfreshWhenSwitchedOnAgain) {
  std::string ctrl = controller(R"({"parameters": {"Close": "trigger"}, "default": "Open", "states": {
      "Open": {"clip": {"curves": [{"property": "scale", "keys": [[0, 0.5], [0.2, 1]]},
                                   {"path": "Shade", "property": "alpha", "keys": [[0, 0], [0.2, 0.6]]}]}},
      "Shown": {"clip": {"loop": true, "curves": [{"property": "scale", "keys": [[0, 1], [1, 1]]}]}},
      "Close": {"clip": {"curves": [{"property": "scale", "keys": [[0, 1], [0.2, 0.5]]}],
                         "events": [{"time": 0.1, "method": "Say", "arg": "first"},
                                    {"time": 0.2, "method": "Say", "arg": "second"}]}}},
      "transitions": [{"from": "Open", "to": "Shown", "exitTime": 1},
                      {"from": "any", "to": "Close", "when": [["Close"]]}]})");
  GameObject* panel = world.createObject("panel");
  GameObject* shade = world.createObject("Shade", panel);
  auto* shadeSprite = shade->addComponent<SpriteRenderer>();
  panel->addComponent<EventLog>();
  auto* a = panel->addComponent<Animator>();
  // With this off, switching the panel off drops its state and pending triggers, so that switching
  // it on starts again from the default state. It must be set before the panel is switched off.
  a->keepStateOnDisable = false;
  a->setController(&AnimatorControllers::get(ctrl));
  EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f) << "drawn small before the first frame";
  EXPECT_FLOAT_EQ(shadeSprite->color.a, 0);
  world.tick(0.1f);
  // At 0.1 s both curves are halfway between their keys: scale 0.5 + 0.25 = 0.75 and alpha 0.6 / 2
  // = 0.3.
  EXPECT_NEAR(panel->localScale().x, 0.75f, 1e-4f);
  EXPECT_NEAR(shadeSprite->color.a, 0.3f, 1e-4f);
  run(0.5f);
  EXPECT_EQ(a->currentState(), "Shown");
  EXPECT_FLOAT_EQ(panel->localScale().y, 1);
  // Shown has no curve for the child, so its alpha stays where the opening's last key left it.
  EXPECT_FLOAT_EQ(shadeSprite->color.a, 0.6f) << "held past the last key";

  a->setTrigger("Close");
  run(0.5f);
  // Close lasts 0.2 s and does not loop, so in half a second each event fires once, the second on
  // the very end of the clip.
  EXPECT_THAT(EventLog::log(), ElementsAre("Say:first@0.50", "Say:second@1.00"));
  EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f);

  // No frame passes between this trigger and the switch-off, so it is still pending then. If it
  // were kept, the run below would go to Close from whichever state it was in.
  a->setTrigger("Close");
  panel->setActive(false);
  panel->setActive(true);
  EXPECT_EQ(a->currentState(), "Open");
  EXPECT_FLOAT_EQ(panel->localScale().x, 0.5f);
  run(0.5f);
  EXPECT_EQ(a->currentState(), "Shown") << "the trigger set before closing was cleared";
}

// Each bad controller fails its load with the file and the entry named.
TEST_F(AnimatorTest, BadControllersFailNamingFileAndEntry) {
  // The entry is the part of the message that places the fault inside the file, and the problem is
  // the part that explains it. Both are matched as substrings, so the wording around them may
  // change.
  struct Case {
    std::string text;
    const char* entry;
    const char* problem;
  } cases[] = {
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1", "nope"]}}}})", "state \"A\" clip frame 1",
       "no sprite \"nope\""},
      {R"({"states": {"A": {"clip": {"frames": ["nosuchatlas/f1"]}}}})", "frame 0", "no atlas named \"nosuchatlas\""},
      {R"({"atlas": "$ATLAS", "states": {"A": {}}})", "state \"A\"", "no clip \"A\""},
      {R"({"atlas": "$ATLAS", "default": "B", "states": {"A": {"clip": {"frames": ["f1"]}}}})", "default",
       "no state \"B\""},
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1"]}}},
           "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})", "transition 0", "no state \"C\""},
      {R"({"atlas": "$ATLAS", "parameters": {"On": "bool"}, "states": {"A": {"clip": {"frames": ["f1"]}}},
           "transitions": [{"from": "any", "to": "A", "when": [["On", "Greater", 1]]}]})",
       "transition 0 condition 0", "true or false"},
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1"]}}},
           "transitions": [{"from": "any", "to": "A", "when": [["Missing"]]}]})", "transition 0 condition 0",
       "no parameter \"Missing\""},
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1"]}}},
           "transitions": [{"from": "A", "to": "A"}]})", "transition 0", "needs conditions"},
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1"], "events": [{"frame": 3, "method": "X"}]}}}})",
       "event 0", "frame 3 is not in the clip"},
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1"]}}, "B": {"clip": {"frames": ["f1"]}}}})",
       "default", "missing"},
      {R"({"states": {"A": {"clip": {"loop": true}}}})", "state \"A\" clip", "\"frames\" or of \"curves\""},
      {R"({"states": {"A": {"clip": {"curves": [{"property": "colour", "keys": [[0, 1]]}]}}}})", "curve 0",
       "\"scale\" or \"alpha\""},
      {R"({"states": {"A": {"clip": {"curves": [{"property": "scale", "keys": [[0.5, 1], [0.5, 2]]}]}}}})", "curve 0",
       "must rise"},
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1..99999999999"]}}}})", "state \"A\"",
       "too long"},
      {R"({"atlas": "$ATLAS", "states": {"A": {"speed": 1e39, "clip": {"frames": ["f1"]}}}})", "state \"A\"",
       "out of range"},
      {R"({"atlas": "$ATLAS", "states": {"A": {"speed": 3e38, "clip": {"frames": ["f1"]}}}})", "state \"A\"",
       "\"speed\" must be from 0 to 1000"},
      // Whole numbers past an int would wrap (frame 2^32 to frame 0); numbers past a float turn infinite.
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1"], "events": [{"frame": 4294967296, "method": "X"}]}}}})",
       "event 0", "\"frame\": expected an integer from"},
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": ["f1"], "events": [{"time": 0, "method": "X", "arg": 1e39}]}}}})",
       "event 0", "\"arg\": the number 1e+39 is out of range"},
      {R"({"atlas": "$ATLAS", "parameters": {"N": {"type": "int", "default": 4294967296}}, "states": {"A": {"clip": {"frames": ["f1"]}}}})",
       "parameter \"N\"", "\"default\": expected an integer from"},
      {R"({"atlas": "$ATLAS", "parameters": {"V": "float"}, "states": {"A": {"clip": {"frames": ["f1"]}}},
           "transitions": [{"from": "any", "to": "A", "when": [["V", "Greater", 1e39]]}]})",
       "transition 0 condition 0", "out of range"},
      {R"({"states": {"A": {"clip": {"curves": [{"property": [1], "keys": [[0, 1]]}]}}}})", "curve 0",
       "\"property\" must be \"scale\" or \"alpha\", not a list"},
      // A frame would last less than a nanosecond and the clip's passes overflow an int.
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"fps": 4294967297, "loop": true, "frames": ["f1"]}}}})",
       "clip", "\"fps\" must be above 0 and at most 1000"},
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frameDuration": 1e-9, "frames": ["f1"]}}}})", "frame 0",
       "the duration must be at least 0.001 s"},
      // Once read by a pattern that recursed once per character, past the stack's end.
      {R"({"atlas": "$ATLAS", "states": {"A": {"clip": {"frames": [")" + std::string(30000, 'f') + R"(1..2"]}}}})",
       "frame 0", "no sprite \"ffff"},
  };
  for (const auto& c : cases) {
    // Writing the file does not load it; the load and its error come from the lookup inside the
    // try.
    std::string name = controller(c.text);
    try {
      AnimatorControllers::get(name);
      // A row that loads adds a failure without ending the test, so the remaining rows are still
      // checked.
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(name + ".json: "));
      EXPECT_THAT(e.what(), HasSubstr(c.entry)) << e.what();
      EXPECT_THAT(e.what(), HasSubstr(c.problem)) << e.what();
      // This matters for the row with a sprite name of 30000 letters, whose message must not
      // repeat it in full.
      EXPECT_LT(std::string(e.what()).size(), 1000u) << "a long name is shown cut";
    }
  }
}

// The fighters share base controllers: a fault there is the base's, whoever loads it.
TEST_F(AnimatorTest, AFaultInABaseControllerNamesTheBase) {
  // The faulty clip Run is used by no state, and still the load must fail on it. The derived
  // controller below replaces just Idle, so the fault remains the base's.
  std::string broken = controller(R"({"atlas": "$ATLAS", "parameters": {"Speed": "float"},
      "clips": {"Run": {"frames": ["f1", "nope"]}, "Idle": {"frames": ["f1"]}},
      "states": {"Idle": {}}, "default": "Idle"})");
  std::string onBroken = controller(R"({"base": "$BASE", "clips": {"Idle": {"frames": ["f2"]}}})");
  std::string sound = controller(R"({"atlas": "$ATLAS", "clips": {"Idle": {"frames": ["f1"]}},
      "states": {"Idle": {}}, "default": "Idle", "transitions": [{"from": "Idle", "to": "Idle", "exitTime": 1}]})");
  // Here the base is the sound controller written just before, so the missing clip is this file's
  // own.
  std::string badState = controller(R"({"base": "$BASE", "states": {"Hop": {"clip": "Missing"}}})");
  // The sound base is named directly, since $BASE would now stand for the controller with the bad
  // state. The base has a transition of its own, yet the faulty one is expected as number 0,
  // counted within its own file.
  std::string badTransitions = controller(R"({"base": ")" + sound + R"(", "transitions": [{"from": "Idle"}]})");
  struct Case {
    std::string controller;
    std::string blamed;
  } cases[] = {{onBroken, broken + ".json: clip \"Run\""},
               {badState, badState + ".json: state \"Hop\""},
               {badTransitions, badTransitions + ".json: transition 0"}};
  // The try block is the loop's whole body, so an error in one case is handled there and the next
  // case still runs.
  for (const auto& c : cases) try {
      AnimatorControllers::get(c.controller);
      ADD_FAILURE() << "loaded " << c.controller;
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.blamed));
    }
}

// A speed parameter far past any the game sets makes more passes in one step than an int counts.
TEST_F(AnimatorTest, AHugeSpeedParameterKeepsTheClipTimeInRange) {
  std::string ctrl = controller(R"({"atlas": "$ATLAS", "parameters": {"Rate": "float"},
      "states": {"Spin": {"speedParameter": "Rate", "clip": {"loop": true, "frameDuration": 0.001, "frames": ["f1"]}}}})");
  Animator* a = make(ctrl, false);
  // One frame at this rate covers 3e38 / 60 = 5e36 s of clip, and at 0.001 s a pass that is 5e39
  // passes, past the range of a float as well as of an int.
  a->setFloat("Rate", 3e38f);
  run(0.5f);
  EXPECT_GE(a->normalizedTime(), 0);
  EXPECT_TRUE(std::isfinite(a->normalizedTime()));
}

// A pop on its own object and a fade on a child, read between the keys, held
// after the last, on real time while the game is paused.
TEST_F(AnimatorTest, CurvesKeyScaleAndAlphaOfTheObjectAndItsChildren) {
  std::string ctrl = controller(R"({"default": "Pop", "states": {
      "Pop": {"clip": {"curves": [{"property": "scale", "keys": [[0, 1], [0.2, 1.4], [0.4, 1]]},
                                  {"path": "Glow", "property": "alpha", "keys": [[0.1, 0], [0.3, 1]]}]}},
      "Still": {"clip": {"curves": [{"property": "scale", "keys": [[0, 0.5]]}]}}}})");
  GameObject* o = world.createObject("icon");
  GameObject* glow = world.createObject("Glow", o);
  auto* img = glow->addComponent<UIImage>();
  auto* a = o->addComponent<Animator>();
  a->updateMode = AnimatorUpdateMode::UnscaledTime;
  a->setController(&AnimatorControllers::get(ctrl));
  // From here on scaled time stands still, so any movement of the curves comes from the unscaled
  // update mode.
  world.setTimeScale(0);
  EXPECT_FLOAT_EQ(o->localScale().x, 1);
  EXPECT_FLOAT_EQ(img->color.a, 0);  // before its first key
  run(0.1f);
  // After 0.1 s the scale is halfway from 1 to 1.4, while the child's alpha is just at its first
  // key, still 0.
  EXPECT_NEAR(o->localScale().x, 1.2f, 1e-3f);
  EXPECT_NEAR(o->localScale().y, 1.2f, 1e-3f);
  EXPECT_NEAR(img->color.a, 0, 1e-3f);
  run(0.1f);
  EXPECT_NEAR(o->localScale().x, 1.4f, 1e-3f);
  // At 0.2 s the alpha is halfway between its keys at 0.1 and 0.3, while the scale is at its peak.
  EXPECT_NEAR(img->color.a, 0.5f, 1e-3f);
  run(1.0f);
  EXPECT_FLOAT_EQ(o->localScale().x, 1);
  EXPECT_FLOAT_EQ(img->color.a, 1);
  // The scale curve ends at 0.4 s and the alpha curve at 0.3, so the clip lasts 0.4 s; without a
  // loop its time stops at 1.
  EXPECT_NEAR(a->normalizedTime(), 1, 1e-4f);  // lasts as long as its longest curve
  a->play("Still");
  // Playing a state applies its pose at once, without a tick, and a single key acts as a constant.
  EXPECT_FLOAT_EQ(o->localScale().x, 0.5f);
}

TEST_F(AnimatorTest, ATemplateWhoseCurvesKeyAMissingChildDoesNotLoad) {
  // The curve's path names a child "Halo", but the template has just "Glow", so the mismatch shows
  // when the two are put together and not in the controller by itself.
  std::string ctrl = controller(R"({"states": {"A": {"clip": {"curves": [
      {"path": "Halo", "property": "alpha", "keys": [[0, 1]]}]}}}})");
  Templates::addFolder(dir.path() / "templates");
  dir.write("templates/Badge.json", R"({"name": "Badge", "children": [{"name": "Glow"}],
      "components": [{"type": "Animator", "controller": ")" + ctrl + R"("}]})");
  try {
    Templates::get("Badge");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Badge.json"));
    EXPECT_THAT(e.what(), HasSubstr("\"Halo\""));
  }
}

TEST_F(AnimatorTest, SceneNamingAMissingControllerFailsItsLoad) {
  // The controller's name has no file behind it. The error is expected to lead from the scene file
  // through the component and its field to that name.
  auto scene = dir.write("bad.json", R"({"objects": [{"name": "hero", "components": [
      {"type": "Animator", "controller": "no_such_controller"}]}]})");
  try {
    world.loadSceneNow(scene.string());
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("bad.json"));
    EXPECT_THAT(e.what(), HasSubstr("Animator"));
    EXPECT_THAT(e.what(), HasSubstr("controller"));
    EXPECT_THAT(e.what(), HasSubstr("no_such_controller"));
  }
}

}  // namespace
}  // namespace wf::test
