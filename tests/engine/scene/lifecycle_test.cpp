/*
 * Checks in which order a World calls its components, and when objects, routines and delayed calls
 * begin and end. The tests build small scenes, advance them with tick, and compare what was
 * recorded with what is expected: calls in the shared probeLog, steps in a Walker, or the state of
 * the objects. The log is global, so the fixture empties it before each test, and a test that
 * looks at one phase clears it again. Frame length decides the physics steps: a first frame of
 * 0.02 s runs one, a frame of 0.001 s none.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Probe.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr float kFrame = 1.f / 60.f;

class LifeCycle : public ::testing::Test {
 protected:
  void SetUp() override { probeLog().clear(); }
  // The calls logged for one object, without its per-frame noise when asked.
  std::vector<std::string> callsOf(const std::string& name) {
    // Matching "a." and not just "a" keeps out an object named "ab". The prefix is then cut off,
    // so "a.start" becomes "start".
    std::vector<std::string> out;
    for (const auto& e : probeLog())
      if (e.rfind(name + ".", 0) == 0) out.push_back(e.substr(name.size() + 1));
    return out;
  }
  World world;
};

TEST_F(LifeCycle, LoadedObjectsRunTheFullOrderOnce) {
  TempDir dir;
  auto scene = dir.write("order.json", R"({"objects": [
      {"name": "a", "components": [{"type": "Probe"}]},
      {"name": "b", "components": [{"type": "Probe"}]}]})");
  world.loadSceneNow(scene.string());
  // Loading wakes and enables the objects in file order, each finishing both calls before the next
  // begins. Start waits for the first tick.
  EXPECT_THAT(probeLog(), ElementsAre("a.awake", "a.enable", "b.awake", "b.enable"));
  probeLog().clear();
  world.tick(0.02f);  // exactly one physics step
  EXPECT_THAT(callsOf("a"), ElementsAre("start", "fixed", "update", "late"));
  probeLog().clear();
  // The object still lives through the whole next frame; disable and destroy come after its late
  // update.
  world.destroy(world.find("a"));
  world.tick(0.02f);
  EXPECT_THAT(callsOf("a"), ElementsAre("fixed", "update", "late", "disable", "destroy"));
  EXPECT_EQ(world.find("a"), nullptr);
}

TEST_F(LifeCycle, SpawnedCopyWakesInsideTheCallAndStartsBeforeTheNextFrame) {
  Template t;
  t.name = "Enemy";
  t.root.name = "Enemy";
  t.root.components.push_back({componentTypeOf<Probe>(), true, {}});
  // emplace_back returns the new child, so the name is set on it in place.
  t.root.children.emplace_back().name = "Hand";
  const Template& tmpl = Templates::add(t);

  GameObject* copy = world.spawn(tmpl, {3, 4}, 0);
  // Only the root of the copy gets the suffix; the child keeps its plain name.
  EXPECT_EQ(copy->name(), "Enemy(Clone)");
  EXPECT_EQ(copy->child(0)->name(), "Hand");
  EXPECT_EQ(copy->position(), Vec2(3, 4));
  EXPECT_THAT(callsOf("Enemy(Clone)"), ElementsAre("awake", "enable"));
  world.tick(0.001f);  // no physics step this frame
  // The log was not cleared after the spawn, so the list repeats awake and enable before the calls
  // of this frame.
  EXPECT_THAT(callsOf("Enemy(Clone)"), ElementsAre("awake", "enable", "start", "update", "late"));
}

TEST_F(LifeCycle, InactiveObjectWakesAtFirstActivationAndReactivationOnlyEnables) {
  GameObject* parent = world.createObject("parent");
  // With the parent switched off first, the child is inactive from its creation, and adding a
  // Probe to it calls nothing.
  parent->setActive(false);
  GameObject* child = world.createObject("child", parent);
  child->addComponent<Probe>();
  EXPECT_THAT(probeLog(), IsEmpty());
  parent->setActive(true);
  EXPECT_THAT(callsOf("child"), ElementsAre("awake", "enable"));
  parent->setActive(false);
  parent->setActive(true);
  EXPECT_THAT(callsOf("child"), ElementsAre("awake", "enable", "disable", "enable"));
  // The child's own flag was never touched; only the parent's state kept it from running.
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifeCycle, DisabledComponentStartsOnlyWhenEnabled) {
  GameObject* o = world.createObject("o");
  auto* p = o->addComponent<Probe>();
  // Adding the component already woke and enabled it, so disable is logged although start has not
  // run yet.
  p->setEnabled(false);
  world.tick(kFrame);
  EXPECT_THAT(callsOf("o"), ElementsAre("awake", "enable", "disable"));
  p->setEnabled(true);
  world.tick(0.001f);
  EXPECT_THAT(callsOf("o"), ElementsAre("awake", "enable", "disable", "enable", "start", "update", "late"));
}

TEST_F(LifeCycle, PhysicsStepsFollowGameTime) {
  GameObject* o = world.createObject("o");
  o->addComponent<Probe>();
  auto fixedSteps = [&] {
    int n = 0;
    // The comparison counts as 1 or 0, so this adds up the matching entries.
    for (const auto& e : probeLog()) n += e == "o.fixed";
    return n;
  };
  // One second divided into 0.02 s steps gives 50, fewer than the 60 frames, so some frames run no
  // physics step.
  for (int i = 0; i < 60; ++i) world.tick(kFrame);
  EXPECT_EQ(fixedSteps(), 50);  // one second at 0.02 s a step
  world.setTimeScale(0);
  probeLog().clear();
  for (int i = 0; i < 60; ++i) world.tick(kFrame);
  EXPECT_EQ(fixedSteps(), 0);
  EXPECT_EQ(world.time().deltaTime, 0);
}

TEST_F(LifeCycle, RemovalIsDeferredToTheEndOfTheFrame) {
  GameObject* o = world.createObject("o");
  GameObject* child = world.createObject("kid", o);
  // The Probe sits on the child, so its log shows that removing the parent takes the children
  // along with their disable and destroy calls.
  child->addComponent<Probe>();
  Ref<GameObject> ref(child);
  world.destroy(o);
  EXPECT_EQ(world.find("o"), o);  // still there until the frame ends
  EXPECT_TRUE(o->removing() == false);
  world.tick(kFrame);
  EXPECT_EQ(world.find("o"), nullptr);
  EXPECT_FALSE(ref);  // references to removed objects read null
  // There is no "fixed" here because a single frame of 1/60 s is shorter than the 0.02 s step.
  EXPECT_THAT(callsOf("kid"), ElementsAre("awake", "enable", "start", "update", "late", "disable", "destroy"));
}

TEST_F(LifeCycle, DelayedRemoval) {
  GameObject* o = world.createObject("o");
  world.destroy(o, 0.5f);
  // 29 frames make about 0.483 s, still short of the delay; the 30th reaches 0.5 s and removes the
  // object.
  for (int i = 0; i < 29; ++i) world.tick(kFrame);
  EXPECT_NE(world.find("o"), nullptr);
  world.tick(kFrame);
  EXPECT_EQ(world.find("o"), nullptr);
}

TEST_F(LifeCycle, LookUpsSeeActiveObjectsSceneWideAndInactiveChildrenByPath) {
  GameObject* hud = world.createObject("Information");
  GameObject* menu = world.createObject("Lose Menu", hud);
  GameObject* button = world.createObject("Continue", menu);
  button->setTag("Finish");
  // Switching off the menu hides its button from look-ups by name and tag across the scene, while
  // look-ups by path still reach it.
  menu->setActive(false);
  EXPECT_EQ(world.find("Continue"), nullptr);
  EXPECT_EQ(world.findWithTag("Finish"), nullptr);
  EXPECT_EQ(hud->findChild("Lose Menu/Continue"), button);
  EXPECT_EQ(world.findByPath("Information/Lose Menu/Continue"), button);
  menu->setActive(true);
  EXPECT_EQ(world.find("Continue"), button);
  EXPECT_EQ(world.find("Information/Lose Menu/Continue"), button);
  EXPECT_EQ(world.findWithTag("Finish"), button);
  EXPECT_EQ(button->path(), "Information/Lose Menu/Continue");
}

TEST_F(LifeCycle, ComponentLookUpsInChildrenAndParents) {
  GameObject* root = world.createObject("root");
  GameObject* a = world.createObject("a", root);
  GameObject* b = world.createObject("b", a);
  auto* deep = b->addComponent<Probe>();
  EXPECT_EQ(root->getComponentInChildren<Probe>(), deep);
  // The search upwards begins at the object itself, so b finds its own component, while a does not
  // look down into b.
  EXPECT_EQ(b->getComponentInParent<Probe>(), deep);
  EXPECT_EQ(a->getComponentInParent<Probe>(), nullptr);
  // This takes b out of play too, so the search finds the Probe again only when asked to include
  // inactive objects.
  a->setActive(false);
  EXPECT_EQ(root->getComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->getComponentInChildren<Probe>(true), deep);
}

TEST_F(LifeCycle, MessagesReachEveryComponentWithTheMethod) {
  GameObject* o = world.createObject("o");
  auto* p1 = o->addComponent<Probe>();
  auto* p2 = o->addComponent<Probe>();
  o->addComponent<Ticker>();
  o->sendMessage("Add", 5);  // the Ticker, without it, is skipped
  EXPECT_EQ(p1->health, 15);
  EXPECT_EQ(p2->health, 15);
}

TEST_F(LifeCycle, TransformsCompose) {
  GameObject* parent = world.createObject("p");
  parent->setLocalPosition({10, 0});
  parent->setLocalScale({-1, 1});
  GameObject* child = world.createObject("c", parent);
  child->setLocalPosition({2, 1});
  // The parent's scale is applied before its position: x is 10 + 2 * -1 = 8 and y is 0 + 1 * 1 =
  // 1.
  EXPECT_EQ(child->position(), Vec2(8, 1));  // mirrored by the parent's facing
  child->setPosition({0, 0});
  // Setting a world position works back through the parent: (0 - 10) / -1 = 10.
  EXPECT_EQ(child->localPosition(), Vec2(10, 0));
  child->setParent(nullptr);
  EXPECT_EQ(child->position(), Vec2(0, 0));
  // Leaving the parent keeps the place and facing in the world, so the parent's mirrored scale
  // ends up in the child's own.
  EXPECT_EQ(child->localScale(), Vec2(-1, 1));
}

// ---------------------------------------------------------------- routines

class Walker : public Component {
 public:
  std::vector<std::string> steps;
  RoutineHandle handle;
  Routine walk() {
    steps.push_back("begin");
    co_await wait(0.5f);
    steps.push_back("after wait");
    co_await nextFrame();
    steps.push_back("next frame");
    // The inner routine begins in the same frame, and this one goes on only when it has finished.
    co_await inner();
    steps.push_back("end");
  }
  Routine inner() {
    steps.push_back("inner");
    co_await nextFrame();
    steps.push_back("inner done");
  }
  Routine paused() {
    co_await waitRealtime(0.1f);
    steps.push_back("real time passed");
  }
};

class Routines : public LifeCycle {
 protected:
  Walker* walker() {
    GameObject* o = world.createObject("walker");
    return o->addComponent<Walker>();
  }
};

TEST_F(Routines, WaitsInGameTimeAndFramesAndRunsInnerRoutines) {
  Walker* w = walker();
  w->handle = w->startRoutine(w->walk());
  EXPECT_THAT(w->steps, ElementsAre("begin"));  // ran at once up to the first wait
  // 29 frames stay just under the 0.5 s wait, so nothing may be added yet.
  for (int i = 0; i < 29; ++i) world.tick(kFrame);
  EXPECT_THAT(w->steps, ElementsAre("begin"));
  world.tick(kFrame);  // 0.5 s
  EXPECT_THAT(w->steps, ElementsAre("begin", "after wait"));
  world.tick(kFrame);
  EXPECT_THAT(w->steps, ElementsAre("begin", "after wait", "next frame", "inner"));
  world.tick(kFrame);
  // The end of the inner routine resumes the outer one within the same tick, so "inner done" and
  // "end" arrive together.
  EXPECT_THAT(w->steps, ElementsAre("begin", "after wait", "next frame", "inner", "inner done", "end"));
  EXPECT_FALSE(world.scheduler().routineRunning(w->handle));
}

TEST_F(Routines, StopEndsARoutineAndDeactivationEndsAll) {
  Walker* w = walker();
  w->handle = w->startRoutine(w->walk());
  EXPECT_TRUE(world.scheduler().routineRunning(w->handle));
  w->stopRoutine(w->handle);
  // stopRoutine also empties the handle passed to it.
  EXPECT_FALSE(w->handle);
  // 40 frames are about 0.67 s, beyond the 0.5 s wait, so a routine still alive would have added
  // "after wait".
  for (int i = 0; i < 40; ++i) world.tick(kFrame);
  EXPECT_THAT(w->steps, ElementsAre("begin"));

  RoutineHandle again = w->startRoutine(w->walk());
  w->gameObject().setActive(false);
  EXPECT_FALSE(world.scheduler().routineRunning(again));
  // Switching the object on again does not revive the routine: the second "begin" comes from the
  // second start, and nothing follows it.
  w->gameObject().setActive(true);
  for (int i = 0; i < 40; ++i) world.tick(kFrame);
  EXPECT_THAT(w->steps, ElementsAre("begin", "begin"));
  // An inactive object starts none.
  w->gameObject().setActive(false);
  // The handle comes back empty, which is how a caller can tell that the start was refused.
  EXPECT_FALSE(w->startRoutine(w->walk()));
}

TEST_F(Routines, RemovalEndsRoutines) {
  Walker* w = walker();
  // The handle is kept in a local because the walker, with its own handle member, is gone after
  // the next tick.
  RoutineHandle h = w->startRoutine(w->walk());
  world.destroy(&w->gameObject());
  world.tick(kFrame);
  EXPECT_FALSE(world.scheduler().routineRunning(h));
  for (int i = 0; i < 40; ++i) world.tick(kFrame);  // no resumption into a freed component
}

TEST_F(Routines, TimeScaleZeroHoldsGameTimeWaitsButNotRealTimeOnes) {
  Walker* w = walker();
  w->startRoutine(w->walk());
  w->startRoutine(w->paused());
  world.setTimeScale(0);
  // One second of real time passes the 0.1 s real-time wait, while the 0.5 s wait in game time
  // does not advance at all.
  for (int i = 0; i < 60; ++i) world.tick(kFrame);
  EXPECT_THAT(w->steps, ElementsAre("begin", "real time passed"));
  world.setTimeScale(1);
  // 30 frames are the full 0.5 s, so the held wait had used up nothing; "next frame" would need
  // one tick more.
  for (int i = 0; i < 30; ++i) world.tick(kFrame);
  EXPECT_THAT(w->steps, ElementsAre("begin", "real time passed", "after wait"));
}

// ---------------------------------------------------------------- delayed calls

TEST_F(LifeCycle, DelayedCallsFireOnInactiveObjectsAndCanBeCancelled) {
  GameObject* o = world.createObject("o");
  auto* p = o->addComponent<Probe>();
  p->invoke("Hello", 0.25f);
  o->setActive(false);
  EXPECT_TRUE(p->isInvoking("Hello"));
  // 15 frames are exactly 0.25 s. Hello is logged without start or update, since the object was
  // inactive all along.
  for (int i = 0; i < 15; ++i) world.tick(kFrame);
  EXPECT_THAT(callsOf("o"), ElementsAre("awake", "enable", "disable", "Hello"));
  EXPECT_EQ(p->health, 10);

  p->invoke("Hello", 0.1f);
  p->cancelInvoke("Hello");
  // These 0.25 s go well past the cancelled 0.1 s delay, so a second Hello would show in the log.
  for (int i = 0; i < 15; ++i) world.tick(kFrame);
  EXPECT_THAT(callsOf("o"), ElementsAre("awake", "enable", "disable", "Hello"));
}

TEST_F(LifeCycle, RepeatingDelayedCallsAndRemoval) {
  GameObject* o = world.createObject("o");
  auto* p = o->addComponent<Probe>();
  // The first call comes after 0.5 s and the next ones 0.5 s apart, so 1.5 s holds three: at 0.5,
  // 1.0 and 1.5 s.
  p->invokeRepeating("Hello", 0.5f, 0.5f);
  for (int i = 0; i < 90; ++i) world.tick(kFrame);  // 1.5 s
  EXPECT_EQ(std::count(probeLog().begin(), probeLog().end(), "o.Hello"), 3);
  // The object goes at the end of the next frame, long before a fourth call would be due.
  world.destroy(o);
  for (int i = 0; i < 90; ++i) world.tick(kFrame);
  EXPECT_EQ(std::count(probeLog().begin(), probeLog().end(), "o.Hello"), 3);
}

TEST_F(LifeCycle, DelayedCallsAndRoutinesInterleaveInFrameOrder) {
  // Within one frame: updates, then routines, then delayed calls, then late updates.
  class Orderly : public Component {
   public:
    // Must be set before the first tick, because update and lateUpdate write through it unchecked.
    std::vector<std::string>* out;
    void update() override { out->push_back("update"); }
    void lateUpdate() override { out->push_back("late"); }
    Routine r() {
      co_await nextFrame();
      out->push_back("routine");
    }
  };
  std::vector<std::string> out;
  GameObject* o = world.createObject("o");
  auto* c = o->addComponent<Orderly>();
  c->out = &out;
  auto* p = o->addComponent<Probe>();
  // This first frame also gets the Probe's start call out of the way, so the lists below hold one
  // plain frame.
  world.tick(0.001f);  // frames too short for a physics step
  out.clear();
  probeLog().clear();
  c->startRoutine(c->r());
  // A delay of 0 does not call at once: Hello waits for the next tick and comes after that frame's
  // update.
  p->invoke("Hello", 0);
  world.tick(0.001f);
  EXPECT_THAT(out, ElementsAre("update", "routine", "late"));
  EXPECT_THAT(callsOf("o"), ElementsAre("update", "Hello", "late"));
}

}  // namespace
}  // namespace wf::test

namespace wf::test {
namespace {

// Finds an object by name when it wakes, as level components do.
class Finder : public Component {
 public:
  std::string lookFor = "late";
  bool found = false;
  // The answer depends on which objects exist at the moment this one wakes.
  void awake() override { found = world().find(lookFor) != nullptr; }
};

}  // namespace
}  // namespace wf::test

using wf::test::Finder;
// Registers the class so that a scene file can name it as a component type and set lookFor. The
// macro stands at global scope, so the namespaces are closed around it and the class is brought in
// by the using line.
WF_COMPONENT(Finder) { t.field("lookFor", &Finder::lookFor); }

namespace wf::test {
namespace {

TEST_F(LifeCycle, ObjectsLaterInASceneAreFoundWhileTheSceneWakes) {
  TempDir dir;
  auto scene = dir.write("order.json", R"({"objects": [
      {"name": "first", "components": [{"type": "Finder"}]},
      {"name": "late"}]})");
  // "late" comes second in the file, so the first object can find it only if every object is
  // created before any wakes. The file sets no lookFor, which leaves the default name.
  world.loadSceneNow(scene.string());
  EXPECT_TRUE(world.find("first")->getComponent<Finder>()->found);
}

}  // namespace
}  // namespace wf::test

namespace wf::test {
namespace {

// What a dying object's callbacks may not do, and what they may.
class Reacher : public Component {
 public:
  // Either may be left empty, and is then skipped; the cases below pass nullptr for the one they
  // don't use.
  std::function<void(Reacher&)> whenDisabled, whenDestroyed;
  void onDisable() override {
    if (whenDisabled) whenDisabled(*this);
  }
  void onDestroy() override {
    if (whenDestroyed) whenDestroyed(*this);
  }
};

TEST_F(LifeCycle, ADyingObjectRefusesNewChildrenAndComponentsAndStillGoesWhole) {
  struct Case {
    const char* what;
    std::function<void(Reacher&)> disable, destroy;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{
           {"a child made in its disable call",
            [](Reacher& r) { r.world().createObject("Spark", &r.gameObject()); }, nullptr, "\"Spark\" under \"Dying\""},
           {"an object moved under it", [](Reacher& r) { r.world().find("Bystander")->setParent(&r.gameObject()); },
            nullptr, "\"Bystander\" under \"Dying\""},
           {"a component added in its destroy call", nullptr,
            [](Reacher& r) { r.gameObject().addComponent<Probe>(); }, "to \"Dying\""},
       }) {
    SCOPED_TRACE(c.what);
    probeLog().clear();
    // Each case gets a world of its own, so nothing left by one removal reaches the next.
    World run;
    GameObject* dying = run.createObject("Dying");
    auto* reacher = dying->addComponent<Reacher>();
    reacher->whenDisabled = c.disable;
    reacher->whenDestroyed = c.destroy;
    dying->addComponent<Probe>();  // after the reacher: its calls come after the refused one
    GameObject* bystander = run.createObject("Bystander");
    run.tick(kFrame);
    run.destroy(dying);
    try {
      // The refusal comes out of tick and not out of destroy, because the callbacks run when the
      // removal is carried out at the end of the frame.
      run.tick(kFrame);
      ADD_FAILURE() << "not refused";
    } catch (const std::logic_error& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr(c.message));
      EXPECT_THAT(e.what(), testing::HasSubstr("being removed"));
    }
    // The removal went through whole; the next frames run on what is left.
    EXPECT_EQ(run.find("Dying"), nullptr);
    // The Probe was added after the reacher, so its entries show that the exception did not cut
    // the removal short. A superset is enough, as the log also holds the earlier calls.
    EXPECT_THAT(callsOf("Dying"), testing::IsSupersetOf({"disable", "destroy"}));
    EXPECT_EQ(run.find("Bystander"), bystander);
    // A refused move leaves the object where it was, at the top of the scene, and so it outlives
    // the dying one.
    EXPECT_EQ(bystander->parent(), nullptr);
    EXPECT_EQ(run.find("Spark"), nullptr);
    run.tick(kFrame);
    EXPECT_EQ(bystander->position(), (Vec2{0, 0}));
  }
}

}  // namespace
}  // namespace wf::test
