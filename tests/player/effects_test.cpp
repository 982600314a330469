/*
 * Runs the player's attack effects in a live world with physics, one sixtieth of a second at a
 * time, and checks when they spawn, how they move, whom they hurt and when they go. Tests register
 * small templates, spawn them or a component that spawns them, tick the world and read the objects
 * back by name; a spawned copy has "(Clone)" after its template's name. A template must be in the
 * store before anything asks for it, and the store is static, so the fixture empties it before a
 * test begins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/Controller.h"
#include "src/player/DamesManager.h"
#include "src/player/EffectFX.h"
#include "src/player/Effects.h"
#include "src/player/FixSkills.h"
#include "src/player/MultiEffect.h"
#include "src/player/Skills.h"
#include "src/player/WalkEffect.h"
#include "src/player/inits.h"

namespace wf {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Turns pairs such as {"Speed", 5} into the field and value list of a component description. The
// lookup is by name in T's registered type, so a name here must match a registered field of T.
template <class T>
ComponentDesc component(std::vector<std::pair<std::string, Json>> fields = {}) {
  const ComponentType* type = componentTypeOf<T>();
  ComponentDesc c{type, true, {}};
  for (auto& [name, value] : fields) c.fields.push_back({type->field(name), value});
  return c;
}

ObjectDesc node(std::string name, std::vector<ComponentDesc> components = {}, Vec2 position = {}) {
  ObjectDesc o;
  o.name = std::move(name);
  o.position = position;
  o.components = std::move(components);
  return o;
}

// Takes the template's name from its root before root is moved away; after the move the name could
// no longer be read from it. The reference returned is the store's own entry and lasts no longer
// than the next Templates::clear.
const Template& addTemplate(ObjectDesc root) {
  Template t;
  t.name = root.name;
  root.templateRoot = true;
  t.root = std::move(root);
  return Templates::add(std::move(t));
}

// A floating body: effects slide without gravity pulling them down.
ComponentDesc floating() { return component<Body>({{"gravityScale", 0}}); }

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store outlives a test, so a "Ball" left by one test could otherwise be spawned by
    // another that means its own.
    Templates::clear();
    world.addSystem(&physics);
  }

  // Skips objects already marked for removal, so a count drops as soon as an effect is told to go,
  // even while the world still lists it.
  std::vector<GameObject*> named(const std::string& name) const {
    std::vector<GameObject*> out;
    for (GameObject* o : world.allObjects())
      if (o->name() == name && !o->removing()) out.push_back(o);
    return out;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.tick(kFrame);
  }
  // Runs frames until `done` holds (or the limit); returns the game time then.
  template <class F>
  float timeWhen(F done, int limit = 600) {
    // The condition is checked before a tick, so nothing runs if it already holds. Hitting the
    // limit, 600 frames or 10 s by default, also returns the time; the caller's check of that time
    // has to catch it.
    for (int i = 0; i < limit && !done(); ++i) world.tick(kFrame);
    return world.time().time;
  }
  // The player: a hand "Right" 1 unit ahead and 0.5 up, and a controller with
  // one spawn offset and speed per attack.
  Controller* player(float facing = 1) {
    GameObject* p = world.createObject("Player");
    p->setTag("Player");
    p->setLocalScale({facing, 1});
    GameObject* hand = world.createObject("Right", p);
    hand->setLocalPosition({1, 0.5f});
    auto* ctl = p->addComponent<Controller>();
    ctl->Right = hand;
    ctl->fixPosEffect.assign(7, Vec2{0.5f, 0});
    // Attack n uses entry n - 1 of both lists: attack 6 reads SpeedSkill[5], which is 6. Seven
    // different speeds make a wrong index show up in a shot's velocity.
    ctl->SpeedSkill = {1, 2, 3, 4, 5, 6, 7};
    return ctl;
  }

  PhysicsSystem physics;  // outlives the world's objects
  World world;
};

// ---------------------------------------------------------------- inits

TEST_F(EffectsTest, InitsSpawnsEachCopyOnceTheGatheredTimeReachesTimeCreate) {
  addTemplate(node("Spark"));
  GameObject* spawner = world.createObject("Spawner");
  auto* s = spawner->addComponent<inits>();
  s->Obj.name = "Spark";
  s->Total = 3;

  std::vector<int> spawnFrames;
  for (int f = 1; f <= 30 && spawnFrames.size() < 3; ++f) {
    // Comparing the count before and after a tick gives the exact frame in which a copy appeared.
    size_t before = named("Spark(Clone)").size();
    world.tick(kFrame);
    if (named("Spark(Clone)").size() > before) spawnFrames.push_back(f);
  }
  // Three frames of 1/60 gather 0.05 s; the spawn frame itself adds nothing.
  EXPECT_THAT(spawnFrames, ::testing::ElementsAre(4, 8, 12));
  frames(1);
  EXPECT_TRUE(named("Spawner").empty());  // without a sound it goes with the last copy
  // A cycle takes four frames, so ten more would be enough for two further copies if the spawner
  // went past its Total.
  frames(10);
  EXPECT_EQ(named("Spark(Clone)").size(), 3u);
}

TEST_F(EffectsTest, InitsCopiesFaceTheSpawnersWayAtItsPositionUnrotated) {
  addTemplate(node("Spark"));
  for (float facing : {1.f, -1.f}) {
    GameObject* spawner = world.createObject("Spawner");
    spawner->setPosition({3, 2});
    // The height of 2 and the turn of 40 degrees are there to be ignored: a copy takes only the
    // sign of the facing, so its scale is (1, 1) or (-1, 1) and its rotation 0.
    spawner->setLocalScale({facing, 2});
    spawner->setLocalRotation(40);
    auto* s = spawner->addComponent<inits>();
    s->Obj.name = "Spark";
    s->Total = 1;
    frames(5);
    auto copies = named("Spark(Clone)");
    ASSERT_EQ(copies.size(), 1u) << "facing " << facing;
    EXPECT_EQ(copies[0]->localScale(), Vec2(facing, 1));
    EXPECT_EQ(copies[0]->position(), Vec2(3, 2));
    EXPECT_EQ(copies[0]->rotation(), 0);
    // Both facings share one world, so the first copy has to go or the second pass would find two.
    world.destroy(copies[0]);
    frames(1);
  }
}

// ---------------------------------------------------------------- EffectFX and WalkEffect

TEST_F(EffectsTest, EffectFXWithoutDistanceLivesExactlyItsLifetime) {
  addTemplate(node("Puff", {floating(), component<EffectFX>({{"TimeDestroy", 0.5}})}));
  world.spawn(Templates::get("Puff"), {0, 0}, 0);
  frames(1);  // it starts in this frame
  // The lifetime is measured from the end of the frame in which the effect starts, not from the
  // spawn. From there 0.5 s is 30 frames, and the tolerance covers only float rounding.
  float started = world.time().time;
  float gone = timeWhen([&] { return named("Puff(Clone)").empty(); });
  EXPECT_NEAR(gone - started, 0.5f, 1e-4f);
}

TEST_F(EffectsTest, EffectFXSlidesForwardAndStopsAtItsDistance) {
  addTemplate(node("Wave", {floating(), component<EffectFX>({{"Speed", 5}, {"DistanceDestroy", 1}})}));
  for (float facing : {1.f, -1.f}) {
    GameObject* wave = world.spawn(Templates::get("Wave"), {10, 0}, 0);
    // The facing is set after the spawn but before the first tick, so the effect already sees it
    // when it starts.
    wave->setLocalScale({facing, 1});
    // The raw pointer must not be used once the wave is gone; the Ref turns false then, which ends
    // the loop below.
    Ref<GameObject> ref = wave;
    frames(3);
    EXPECT_FLOAT_EQ(wave->getComponent<Body>()->velocity().x, 5 * facing);
    float x = 10;
    // This counter hides the fixture's frames(), which is why the loop ticks the world directly.
    int frames = 0;
    while (ref && !ref->removing() && frames < 120) {
      // Read before the tick, because the wave may be gone after it. The last x is therefore one
      // frame short of the end: at 5 units/s a frame covers about 0.083, so 0.8 leaves room for
      // that step.
      x = ref->position().x;
      world.tick(kFrame);
      ++frames;
    }
    // 1 unit at 5 units/s: a fifth of a second, long before its 2 s lifetime.
    EXPECT_LT(frames, 30) << "facing " << facing;
    EXPECT_GE((x - 10) * facing, 0.8f);
    EXPECT_EQ(named("Wave(Clone)").size(), 0u);
  }
}

TEST_F(EffectsTest, WalkEffectKeepsTheVerticalSpeed) {
  GameObject* o = world.createObject("Walker");
  o->setLocalScale({-1, 1});
  auto* body = o->addComponent<Body>();
  // Without gravity nothing else changes the vertical speed, so a y that is not 2 at the end could
  // only come from WalkEffect.
  body->setGravityScale(0);
  body->setVelocity({0, 2});
  o->addComponent<WalkEffect>()->Speed = 3;
  frames(3);
  EXPECT_FLOAT_EQ(body->velocity().x, -3);
  EXPECT_FLOAT_EQ(body->velocity().y, 2);
}

// ---------------------------------------------------------------- MultiEffect

class MultiEffectTest : public EffectsTest {
 protected:
  // A container with one projectile; `aim` places a "Direction" child.
  const Template& burst(const std::string& name, bool usedDirection, Vec2 aim = {}) {
    ObjectDesc shot = node("Shot", {floating(), component<CircleCollider>({{"radius", 0.3}, {"isTrigger", true}}),
                                    component<MultiEffect>({{"UsedDirection", usedDirection}, {"Speed", 1}})},
                           {0.5f, 0});
    if (usedDirection) shot.children.push_back(node("Direction", {}, aim));
    // The container's Speed of 4 differs from the shot's own 1, so a shot that flies at 4 units/s
    // shows that it took over the container's values.
    ObjectDesc root = node(name, {component<MultiEffect>({{"Parent", true}, {"Speed", 4}, {"TimeDestroy", 1.5}})});
    root.children.push_back(shot);
    return addTemplate(root);
  }
};

TEST_F(MultiEffectTest, ProjectileFiredFacingLeftFliesLeftUnlessAimedByItsDirection) {
  struct Case {
    bool usedDirection;
    Vec2 velocity;
  };
  // The aim turns with the mirrored container (x and y), not with the shot's own scale.
  for (Case c : {Case{false, {-4, 0}}, Case{true, {0, -4}}}) {
    std::string name = c.usedDirection ? "AimedBurst" : "Burst";
    const Template& tmpl = burst(name, c.usedDirection, {0, 2});  // "Direction" straight above the shot
    GameObject* container = world.spawn(tmpl, {0, 0}, 0);
    // Multiplying by -1 flips both axes, so (1, 1) becomes (-1, -1). The aim at (0, 2) above the
    // shot then points below it, which gives (0, -4) at speed 4; an unaimed shot only follows x
    // and gets (-4, 0).
    container->setLocalScale(container->localScale() * -1.f);  // as a left-facing attack spawns it
    GameObject* shot = container->child(0);
    frames(2);
    EXPECT_EQ(shot->parent(), nullptr) << "left its container";
    EXPECT_FLOAT_EQ(shot->localScale().x, -1);
    Vec2 v = shot->getComponent<Body>()->velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-4f) << "UsedDirection " << c.usedDirection;
    EXPECT_NEAR(v.y, c.velocity.y, 1e-4f) << "UsedDirection " << c.usedDirection;
    // The container times out after 1 s, the projectile after its copied 1.5 s.
    frames(60);
    EXPECT_TRUE(named(name + "(Clone)").empty());
    EXPECT_EQ(named("Shot").size(), 1u);
    // Two, sixty and thirty frames make 92, or about 1.53 s, just past the projectile's 1.5 s; the
    // check before it came at about 1.03 s.
    frames(30);
    EXPECT_TRUE(named("Shot").empty());
  }
}

TEST_F(MultiEffectTest, ProjectileDamagesOneEnemyOnceAndStops) {
  Controller* ctl = player();
  ctl->CurrentAttack = 6;
  auto* dm = ctl->gameObject().addComponent<DamesManager>();
  // Only the sixth entry is above zero, so damage can come only from attack 6 mapped to index 5.
  dm->dames = {0, 0, 0, 0, 0, 100, 0};
  std::vector<EnemysHealth*> enemies;
  for (const char* tag : {"Enemys", "Enemys"}) {
    GameObject* e = world.createObject("Enemy");
    e->setTag(tag);
    // Both enemies stand in the same place. The shot starts at x 0.5 with radius 0.3 and their
    // near edge is at 2.5, so it travels 1.7 units at 4 units/s and touches both after about 0.43
    // s, well within the 60 frames.
    e->setPosition({3, 20});
    e->addComponent<BoxCollider>()->setSize({1, 1});
    enemies.push_back(e->addComponent<EnemysHealth>());
  }
  GameObject* container = world.spawn(burst("Burst", false), {0, 20}, 0);
  GameObject* shot = container->child(0);
  Ref<MultiEffect> effect = shot->getComponent<MultiEffect>();
  Ref<GameObject> ref = shot;
  frames(1);
  // The shot could in principle be gone already, and reading IndexDamage through an empty Ref
  // would crash the whole test program.
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->IndexDamage, 5);
  frames(59);
  int hurt = 0, lost = 0;
  for (auto* e : enemies) {
    hurt += e->CurrentHealth < 1000;
    lost += 1000 - e->CurrentHealth;
  }
  EXPECT_EQ(hurt, 1);                    // both overlap at once; only the first is struck
  EXPECT_THAT(lost, ::testing::AllOf(::testing::Ge(80), ::testing::Le(180)));  // one roll
  EXPECT_FALSE(ref) << "without an explosion animation it goes at once";
}

// ---------------------------------------------------------------- FixSkills

TEST_F(EffectsTest, FixSkillsFollowsTheHandSidewaysOnly) {
  Controller* ctl = player();
  GameObject* beam = world.createObject("Beam");
  beam->setPosition({2, 1});
  world.createObject("Part", beam);
  auto* fix = beam->addComponent<FixSkills>();
  GameObject* loose = world.createObject("Loose");  // no children: stays put
  loose->setPosition({2, 1});
  loose->addComponent<FixSkills>();
  frames(1);
  // The gap kept to the hand: the beam starts at x 2 and the hand at 1.
  EXPECT_FLOAT_EQ(fix->SnapX, 1);

  ctl->gameObject().setPosition({1.5f, 3});
  frames(1);
  // The hand went from x 1 to 2.5, and with the gap of 1 the beam belongs at 3.5. Its height stays
  // 1 although the player rose to 3, and below it stays there when the player drops to -4.
  EXPECT_EQ(beam->position(), Vec2(3.5f, 1));
  EXPECT_FLOAT_EQ(fix->DistaceX, 1.5f);
  ctl->gameObject().setPosition({1.5f, -4});
  frames(1);
  EXPECT_EQ(beam->position(), Vec2(3.5f, 1));
  EXPECT_EQ(loose->position(), Vec2(2, 1));
}

// ---------------------------------------------------------------- Effects

TEST_F(EffectsTest, VolleyFiresTotalDamagingShotsWithoutHoldingTheAttack) {
  // A life of 5 s outlasts the 90 frames of the volley, so no ball vanishes while the count is
  // used to spot new ones, and all three can be inspected at the end.
  addTemplate(node("Ball", {floating(), component<Skills>({{"timeDestroy", 5}})}));
  addTemplate(node("Volley", {component<Effects>({{"Total", 3}, {"TimeCreate", 0.2}, {"effect", "Ball"},
                                                  {"WaitTime", 0.1}})}));
  Controller* ctl = player(-1);
  ctl->CurrentAttack = ctl->UseAttack = 6;
  GameObject* volley = world.spawn(Templates::get("Volley"), {8, 8}, 0);
  Ref<GameObject> ref = volley;
  frames(1);
  EXPECT_EQ(volley->parent(), &ctl->gameObject());
  // The volley hangs under a player scaled to -1, so its own scale of 1 already faces left; a -1
  // here would turn it back to the right.
  EXPECT_EQ(volley->localScale(), Vec2(1, 1));

  std::vector<float> shotTimes;
  for (int f = 0; f < 90; ++f) {
    size_t before = named("Ball(Clone)").size();
    world.tick(kFrame);
    if (named("Ball(Clone)").size() > before) {
      shotTimes.push_back(world.time().time);
      // If the attack were read again for later shots, they would carry index 6 and speed 7
      // instead of the 5 and 6 checked below.
      ctl->CurrentAttack = 7;  // the attack is read once, when the volley begins
    }
  }
  ASSERT_EQ(shotTimes.size(), 3u);
  // The wait of 0.1 s is counted from the volley's first frame. Time moves in whole frames, so
  // this and the gaps below may be off by one of them.
  EXPECT_NEAR(shotTimes[0], 0.1f + kFrame, kFrame + 1e-4f);
  EXPECT_NEAR(shotTimes[1] - shotTimes[0], 0.2f, kFrame + 1e-4f);
  EXPECT_NEAR(shotTimes[2] - shotTimes[1], 0.2f, kFrame + 1e-4f);
  EXPECT_FALSE(ref) << "gone after its last shot";
  EXPECT_EQ(ctl->UseAttack, 6) << "a volley shot ends no attack";

  for (GameObject* ball : named("Ball(Clone)")) {
    auto* skill = ball->getComponent<Skills>();
    EXPECT_TRUE(skill->IsDamage);
    EXPECT_EQ(skill->Index, 5);
    EXPECT_FLOAT_EQ(ball->localScale().x, -1);
    EXPECT_FLOAT_EQ(ball->getComponent<Body>()->velocity().x, -6);  // SpeedSkill[5], facing left
  }
}

// A volley normally removes itself after its last shot. With a Total of 0 there is no last shot,
// so it neither fires nor goes.
TEST_F(EffectsTest, VolleyWithNoShotsStaysIdle) {
  addTemplate(node("Ball", {floating()}));
  player();
  GameObject* o = world.createObject("Volley");
  auto* e = o->addComponent<Effects>();
  e->Total = 0;
  e->effect.name = "Ball";
  frames(60);
  EXPECT_TRUE(named("Ball(Clone)").empty());
  EXPECT_FALSE(o->removing());
}

}  // namespace
}  // namespace wf
