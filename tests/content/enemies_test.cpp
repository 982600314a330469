// The enemy templates (Slime, Grunt, Bat, Brute) in a small arena — standing
// or walking, hit reactions, deaths and loot — and the shipped levels with
// their enemies in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/tiled/TiledMap.h"
#include "src/core/Library.h"
#include "src/enemies/Enmity1.h"
#include "src/enemies/Enmity4.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/enemies/PitFall.h"
#include "src/enemies/WitEnemys.h"
#include "src/player/HealthManager.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

// Flat ground with its top at y 0, and the HUD that keeps the purse.
const char* kArena = R"({"name": "arena", "objects": [
  {"name": "ground", "tag": "Ground", "layer": "Ground", "position": [0, -1],
   "components": [{"type": "BoxCollider", "size": [80, 2]}]},
  {"template": "LevelHUD"}]})";

struct EnemyCase {
  const char* name;
  const char* atlas;
  const char* idle;      // the state it rests or patrols in
  const char* afterHit;  // the state it is in once the flinch is over
  bool flies;
  bool walks;  // patrols between the markers of its template
  int minCoins, maxCoins;
};

std::ostream& operator<<(std::ostream& os, const EnemyCase& c) { return os << c.name; }

const EnemyCase kEnemies[] = {
    {"Slime", "slime", "Walk", "Run", false, true, 3, 8},
    {"Grunt", "grunt", "Walk", "Run", false, true, 5, 12},
    {"Bat", "bat", "Fly", "Fly", true, false, 2, 6},
    {"Brute", "brute", "Walk", "Walk", false, true, 20, 40},
};

class Arena : public ::testing::Test {
 protected:
  void SetUp() override { game.load(kArena); }
  GameObject* spawn(const std::string& name, Vec2 at) { return game.world.spawn(Templates::get(name), at); }
  int count(const std::string& objectName) {
    int n = 0;
    for (GameObject* o : game.world.allObjects())
      if (o->name() == objectName && !o->removing()) ++n;
    return n;
  }
  bool played(const std::string& clip) {
    const auto& log = game.audio.log();
    return std::any_of(log.begin(), log.end(), [&](const SoundStarted& s) { return s.clip == clip; });
  }
  GameWorld game;
};

class EachEnemy : public Arena, public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(EachEnemy, StandsOnTheGroundOrHoldsItsHeightAndIdlesOrPatrols) {
  const EnemyCase& c = GetParam();
  Vec2 start{2, c.flies ? 3.f : c.walks ? 0.02f : 1.f};
  GameObject* enemy = spawn(c.name, start);
  game.seconds(1.5f);
  ASSERT_TRUE(enemy);
  if (c.flies) {
    EXPECT_NEAR(enemy->position().y, start.y, 1e-3);
  } else {
    EXPECT_NEAR(enemy->position().y, 0, 0.03) << "the feet are the object's origin";
    EXPECT_NEAR(enemy->getComponent<Body>()->velocity().y, 0, 0.05);
  }
  if (c.walks) EXPECT_NEAR(enemy->position().x, start.x, 4) << "between its turn markers";
  else EXPECT_NEAR(enemy->position().x, start.x, 1e-3);
  auto* ani = enemy->getComponent<Animator>();
  if (c.walks) EXPECT_THAT(ani->currentState(), ::testing::AnyOf(c.idle, "Idle")) << "walking or at a turn";
  else EXPECT_EQ(ani->currentState(), c.idle);
  EXPECT_EQ(enemy->getComponent<SpriteRenderer>()->sprite->atlas->name(), c.atlas);
  // The solid box covers the figure: struck at chest height, it is found.
  auto* box = enemy->getComponent<BoxCollider>();
  Vec2 chest = enemy->position() + box->offset();
  EXPECT_EQ(Physics::overlapCircle(chest, 0.05f, Layers::mask({"Enemy"})), box);
}

TEST_P(EachEnemy, PaysFromMinCoinsToOneBelowMaxCoins) {
  const EnemyCase& c = GetParam();
  std::set<int> rewards;
  for (int i = 0; i < 16; ++i) {
    GameObject* enemy = spawn(c.name, {-30.f + 3.f * float(i), c.flies ? 3.f : 0.02f});
    game.frames(1);
    int before = Library::GetCoins();
    auto* e = enemy->getComponent<EnmitysHealth>();
    e->MinusHealth(e->TotalHealth, {0, 0}, false);
    rewards.insert(Library::GetCoins() - before);
  }
  EXPECT_GE(*rewards.begin(), c.minCoins);
  EXPECT_LE(*rewards.rbegin(), c.maxCoins - 1);
  EXPECT_GT(rewards.size(), 2u) << "the reward is drawn, not fixed";
}

INSTANTIATE_TEST_SUITE_P(Templates, EachEnemy, ::testing::ValuesIn(kEnemies),
                         [](const auto& info) { return std::string(info.param.name); });

class SimpleEnemy : public Arena, public ::testing::WithParamInterface<EnemyCase> {
 protected:
  void SetUp() override {
    Arena::SetUp();
    enemy = spawn(GetParam().name, {2, GetParam().flies ? 3.f : 0.02f});
    game.frames(10);
    health = enemy->getComponent<EnmitysHealth>();
    ani = enemy->getComponent<Animator>();
    fill = enemy->findChild("Health Bar/Fill");
  }
  Ref<GameObject> enemy;
  EnmitysHealth* health = nullptr;
  Animator* ani = nullptr;
  GameObject* fill = nullptr;
};

TEST_P(SimpleEnemy, AHitFlinchesSparksAndShortensTheBarUntilTheClipEnds) {
  ASSERT_TRUE(health && fill);
  EXPECT_EQ(health->bar.get(), fill);
  health->MinusHealth(60, {0, 0}, false);
  EXPECT_EQ(count("HitSpark(Clone)"), 1);
  game.frames(1);
  EXPECT_EQ(ani->currentState(), "Hit");
  EXPECT_NEAR(fill->localScale().x, float(health->TotalHealth - 60) / float(health->TotalHealth), 1e-5);
  EXPECT_NEAR(fill->localScale().y, 1, 1e-6);
  // The clip's end calls Endhit, which lets the animator back to rest.
  game.seconds(0.5f);
  EXPECT_FALSE(health->hit);
  EXPECT_FALSE(ani->getBool("hit"));
  EXPECT_EQ(ani->currentState(), GetParam().afterHit);
  EXPECT_TRUE(enemy);
}

TEST_P(SimpleEnemy, ALethalHitPlaysDeathPaysOnceAndTheEnemyGoesAfterItsAnimation) {
  // Killed in the middle of a flinch: the death must not turn back into the flinch.
  health->MinusHealth(10, {0, 0}, false);
  game.frames(3);
  int before = Library::GetCoins();
  health->MinusHealth(health->TotalHealth, {0, 0}, false);
  int paid = Library::GetCoins() - before;
  EXPECT_GE(paid, GetParam().minCoins);
  EXPECT_LT(paid, GetParam().maxCoins);
  EXPECT_EQ(count("CoinBurst(Clone)"), 1);
  EXPECT_NEAR(fill->localScale().x, 0, 1e-6);
  game.frames(1);
  EXPECT_EQ(ani->currentState(), "Dead");
  EXPECT_TRUE(played("enemy_death"));
  EXPECT_TRUE(played("coin"));

  health->MinusHealth(50, {0, 0}, false);  // a blow at the fallen: nothing more
  EXPECT_EQ(Library::GetCoins(), before + paid);
  EXPECT_EQ(count("CoinBurst(Clone)"), 1);

  game.seconds(0.35f);
  EXPECT_TRUE(enemy) << "removed before its death animation played";
  EXPECT_EQ(ani->currentState(), "Dead");
  game.seconds(0.4f);
  EXPECT_EQ(count("CoinBurst(Clone)"), 0) << "the coin burst lasts 0.6 s";
  game.seconds(0.4f);
  EXPECT_FALSE(enemy) << "DestroyThis at the end of the death animation";
}

TEST_P(SimpleEnemy, ASelfDestructPaysNothing) {
  int before = Library::GetCoins();
  health->MinusHealth(health->TotalHealth + 5, {0, 0}, true);
  EXPECT_EQ(Library::GetCoins(), before);
  EXPECT_EQ(count("CoinBurst(Clone)"), 0);
  game.seconds(1.2f);
  EXPECT_FALSE(played("enemy_death"));
  EXPECT_FALSE(enemy);
}

INSTANTIATE_TEST_SUITE_P(Templates, SimpleEnemy, ::testing::ValuesIn(kEnemies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Arena, TheCoinBurstPopsUpAndFallsBack) {
  GameObject* burst = spawn("CoinBurst", {0, 1});
  game.frames(1);
  float y0 = burst->position().y, peak = y0;
  Ref<GameObject> ref(burst);
  for (int i = 0; i < 30 && ref; ++i) {
    game.frames(1);
    if (ref) peak = std::max(peak, ref->position().y);
  }
  EXPECT_GT(peak - y0, 0.8f);
  EXPECT_LT(peak - y0, 3.f) << "a pop over the enemy's head, not a launch off the screen";
  EXPECT_LT(ref->position().y, peak) << "on its way down before it vanishes";
  EXPECT_GE(burst->getComponentsInChildren<Animator>().size(), 3u);
}

TEST_F(Arena, AFallenBruteKeepsItsGroundAndIsGoneOnceItsDeathHasPlayed) {
  // It used to fall through the floor for ever: nothing removed it, so no
  // kill counter could count it.
  Ref<GameObject> brute = spawn("Brute", {2, 0.02f});
  game.frames(10);
  auto* health = brute->getComponent<EnmitysHealth>();
  health->MinusHealth(health->TotalHealth, {0, 0}, false);
  game.seconds(0.6f);
  ASSERT_TRUE(brute);
  EXPECT_EQ(brute->getComponent<Animator>()->currentState(), "Dead");
  EXPECT_NEAR(brute->position().y, 0, 0.05) << "lies on the ground while it falls";
  EXPECT_NEAR(brute->getComponent<Body>()->velocity().x, 0, 1e-3) << "a dead brawler walks no more";
  game.seconds(0.6f);
  EXPECT_FALSE(brute);
}

// A shipped level scene, with its Tiled map, as the game loads it.
void loadLevel(GameWorld& game, const std::string& name) {
  registerTiledMaps();
  game.world.loadSceneNow(Assets::path("scenes/" + name + ".json").string());
}

// Nova on the arena's ground, facing right; each ground enemy stands in front of her fist.
const char* kDuel = R"({"name": "level1", "objects": [
  {"name": "Config", "components": [{"type": "Config", "Character": ["Nova"], "IsFly": false}]},
  {"name": "sp0", "position": [0, 0.05]},
  {"name": "ground", "tag": "Ground", "layer": "Ground", "position": [0, -1],
   "components": [{"type": "BoxCollider", "size": [80, 2]}]},
  {"template": "LevelHUD"}, {"template": "SoundEffects"}, {"template": "LifeEffect"}]})";

class StruckByNova : public ::testing::TestWithParam<EnemyCase> {
 protected:
  GameWorld game;
};

TEST_P(StruckByNova, HerComboLandsAndNeitherSideIsShovedAway) {
  game.load(kDuel);
  game.frames(30);
  Ref<GameObject> enemy = game.world.spawn(Templates::get(GetParam().name), {1.3f, 0.02f});
  game.frames(5);
  auto current = [&] { return enemy->getComponent<EnmitysHealth>()->CurrentHealth; };
  int full = current();
  std::set<std::string> states;
  for (int i = 0; i < 3; ++i) {  // punch, kick, and the dashing uppercut
    game.tap(Key::J);
    for (int f = 0; f < 14 && enemy; ++f) {
      game.frames(1);
      states.insert(enemy->getComponent<Animator>()->currentState());
    }
  }
  ASSERT_TRUE(enemy);
  EXPECT_LT(current(), full) << "the strike box passes the figure";
  EXPECT_TRUE(states.count("Hit"));
  if (!GetParam().walks) { EXPECT_NEAR(enemy->position().x, 1.3f, 1e-3) << "it keeps its place under the dash"; }
  EXPECT_LT(game.player().position().x, enemy->position().x) << "the dash does not carry her through it";
}

INSTANTIATE_TEST_SUITE_P(Templates, StruckByNova, ::testing::Values(kEnemies[0], kEnemies[1], kEnemies[3]),
                         [](const auto& info) { return std::string(info.param.name); });

struct Walker {
  const char* name;
  const char* punch;  // its strikes' clips start so
};

class StrikingNova : public ::testing::TestWithParam<Walker> {};

TEST_P(StrikingNova, AWalkerMeetingHerStopsAndStrikesWithItsOwnSound) {
  GameWorld game;
  game.load(kDuel);
  game.frames(30);
  auto* hm = game.player().getComponent<HealthManager>();
  int full = hm->currentHealth;
  Ref<GameObject> enemy = game.world.spawn(Templates::get(GetParam().name), {3.f, 0.02f});  // walks left, at her
  game.seconds(1.5f);
  ASSERT_TRUE(enemy);
  EXPECT_LT(hm->currentHealth, full);
  EXPECT_GT(enemy->position().x, game.player().position().x) << "it stopped in front of her";
  const auto& log = game.audio.log();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const SoundStarted& s) {
    return s.clip.rfind(GetParam().punch, 0) == 0;
  }));
}

INSTANTIATE_TEST_SUITE_P(Templates, StrikingNova,
                         ::testing::Values(Walker{"Grunt", "grunt_punch"}, Walker{"Slime", "slime_lunge"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LevelCase {
  const char* scene;
  int minEnemies, maxEnemies;
};

std::ostream& operator<<(std::ostream& os, const LevelCase& c) { return os << c.scene; }

class ShippedLevel : public ::testing::TestWithParam<LevelCase> {
 protected:
  GameWorld game;
};

TEST_P(ShippedLevel, EnemiesStartInTheOpenAndStayWhereTheyWerePlaced) {
  loadLevel(game, GetParam().scene);
  struct Placed {
    Ref<GameObject> obj;
    std::string name;
    Vec2 at;
  };
  std::vector<Placed> enemies;
  for (GameObject* o : game.world.allObjects())
    if (o->name().rfind("enemy_", 0) == 0 && !o->parent()) enemies.push_back({o, o->name(), o->position()});
  EXPECT_GE(int(enemies.size()), GetParam().minEnemies);
  EXPECT_LE(int(enemies.size()), GetParam().maxEnemies);

  game.seconds(2);
  const LayerMask ground = Layers::mask({"Ground", "Ground-FX"});
  for (const Placed& e : enemies) {
    ASSERT_TRUE(e.obj) << e.name << " is gone";
    GameObject& o = *e.obj;
    if (o.getComponent<WitEnemys>())
      EXPECT_NEAR(o.position().x, e.at.x, 6.7) << e.name << " left its zone";
    else if (o.getComponent<Enmity1>() || o.getComponent<Enmity4>())
      EXPECT_NEAR(o.position().x, e.at.x, 4) << e.name << " left its patrol";
    else
      EXPECT_NEAR(o.position().x, e.at.x, 0.02) << e.name << " was pushed sideways";
    EXPECT_NEAR(o.position().y, e.at.y, 0.03) << e.name << " moved up or down";
    auto* box = o.getComponent<BoxCollider>();
    ASSERT_TRUE(box) << e.name;
    Vec2 centre = o.position() + box->offset();
    EXPECT_FALSE(Physics::overlapBox(centre, box->size() - Vec2{0.05f, 0.05f}, 0, ground, QueryTriggers::Ignore))
        << e.name << " is inside the ground";
    if (o.getComponent<Body>()->gravityScale() > 0) {
      RaycastHit below = Physics::raycast(o.position() + Vec2{0, 0.1f}, {0, -1}, 0.3f, ground, QueryTriggers::Ignore);
      EXPECT_TRUE(below) << e.name << " does not stand on the ground";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedLevel,
                         ::testing::Values(LevelCase{"level1", 8, 10}, LevelCase{"level5", 14, 17}, LevelCase{"level13", 4, 20}),
                         [](const auto& info) { return std::string(info.param.scene); });

struct Roster {
  const char* scene;
  int brawlers;  // zone brawlers: none in the first level, met alone in the next
};

std::ostream& operator<<(std::ostream& os, const Roster& r) { return os << r.scene; }

class LevelRoster : public ::testing::TestWithParam<Roster> {};

TEST_P(LevelRoster, SlimesAndGruntsPatrolAndTheZoneBrawlersComeWhereThePlanPutsThem) {
  GameWorld game;
  loadLevel(game, GetParam().scene);
  std::map<std::string, int> kinds;
  for (GameObject* o : game.world.findAllWithTag("Enmitys")) {
    std::string kind = o->getComponent<SpriteRenderer>()->sprite->atlas->name();
    ++kinds[kind];
    if (kind == "brute") { EXPECT_TRUE(o->getComponent<Enmity4>()) << o->name(); }
    if (kind == "grunt" || kind == "slime") { EXPECT_TRUE(o->getComponent<Enmity1>()) << o->name(); }
  }
  EXPECT_GT(kinds["grunt"], 0);
  EXPECT_GT(kinds["slime"], 0);
  EXPECT_EQ(kinds["brute"], GetParam().brawlers);
}

INSTANTIATE_TEST_SUITE_P(Maps, LevelRoster,
                         ::testing::Values(Roster{"level1", 0}, Roster{"level2", 1}, Roster{"level3", 1},
                                           Roster{"level5", 2}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(MapPit, AGruntDroppedIntoOneOfLevel1sPitsDiesOnItsDeathZoneAndIsRemoved) {
  GameWorld game;
  loadLevel(game, "level1");
  GameObject* zone = game.find("deadzone_1");
  ASSERT_TRUE(zone);
  const Bounds b = zone->getComponent<Collider>()->bounds();
  Ref<GameObject> grunt = game.world.spawn(Templates::get("Grunt"), {b.center.x, b.max().y + 1.2f});
  auto* health = grunt->getComponent<EnmitysHealth>();
  ASSERT_GT(game.until([&] { return health->Isdead; }, 2), 0);
  EXPECT_GT(game.until([&] { return !grunt; }, 3), 0);
}

class GroundLevel : public ::testing::TestWithParam<const char*> {};

TEST_P(GroundLevel, EveryEnemyPlacedThereHasABehaviour) {
  GameWorld game;
  loadLevel(game, GetParam());
  int placed = 0;
  for (GameObject* o : game.world.allObjects()) {
    if (o->name().rfind("enemy_", 0) != 0 || o->parent()) continue;
    ++placed;
    EXPECT_TRUE(o->getComponent<Enmity1>() || o->getComponent<Enmity4>() || o->getComponent<WitEnemys>())
        << o->name() << " stands there without a behaviour";
  }
  EXPECT_GT(placed, 0);
}

TEST_P(GroundLevel, EveryEnemyPlacedThereThatCanFallDiesInAPit) {
  GameWorld game;
  loadLevel(game, GetParam());
  int falling = 0;
  for (GameObject* o : game.world.allObjects()) {
    if (o->name().rfind("enemy_", 0) != 0 || o->parent()) continue;
    const Body* body = o->getComponent<Body>();
    const bool falls = body && body->type() == BodyType::Dynamic && body->gravityScale() > 0 &&
                       !hasAll(body->constraints(), Constraints::FreezePositionY);
    falling += falls;
    if (falls) { EXPECT_TRUE(o->getComponent<PitFall>()) << o->name() << " would live on at the bottom of a pit"; }
  }
  EXPECT_GT(falling, 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, GroundLevel, ::testing::Values("level1", "level2", "level3", "level5"));

}  // namespace
}  // namespace wf::test
