// Every enemy template (those tagged "Enemys", "Enmitys" or "Bird") in a
// small arena — standing or walking, hit reactions, deaths and loot — and
// the shipped levels with their enemies in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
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
#include "src/bosses/Beetle.h"
#include "src/bosses/bosswasp.h"
#include "src/core/Library.h"
#include "src/enemies/EnemyAuto.h"
#include "src/enemies/Enmity1.h"
#include "src/enemies/Enmity13.h"
#include "src/enemies/Enmity2.h"
#include "src/enemies/Enmity3.h"
#include "src/enemies/Enmity4.h"
#include "src/enemies/Enmity7.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/enemies/HitFeedback.h"
#include "src/enemies/PatrolMarker.h"
#include "src/enemies/PitFall.h"
#include "src/enemies/WitEnemys.h"
#include "src/level/Turret.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// An enemy template by its tag, with what its parts say of it.
struct EnemyCase {
  std::string name;
  std::string tag;
  std::string atlas = {};  // its art: the name of the enemy it is a variant of, or its own
  bool flies = false;       // no gravity
  bool walks = false;       // a behaviour that walks: patrols between its markers, or walks and turns at walls
  bool chases = false;      // a grunt's: runs after whoever hit it
  bool hops = false;        // a frog's: rests on the ground between hops
  float patrolReach = 0;    // how far from its place its markers let it go
  bool fallsAway = false;   // beaten, it jumps or flies up and falls, removed 2 s later (a kamikaze bird, a frog)
};

// GoogleTest uses this to print the parameter in its messages instead of the struct's raw bytes.
// It has to stay in the same namespace as the struct to be found.
std::ostream& operator<<(std::ostream& os, const EnemyCase& c) { return os << c.name; }

// Parts of a boss, which live only with it: its tests are the boss's own.
const std::set<std::string> kBossParts = {"Eyebot", "ShadowCopy", "ShadowHeart"};

// Every template tagged as an enemy, by name; its parts are read from a copy of it.
const std::vector<EnemyCase>& allEnemyTemplates() {
  static const std::vector<EnemyCase> cases = [] {
    std::vector<EnemyCase> found;
    GameWorld scratch;
    for (const auto& file : std::filesystem::directory_iterator(Assets::path("templates"))) {
      if (file.path().extension() != ".json" || kBossParts.count(file.path().stem().string())) continue;
      const Template& t = Templates::get(file.path().stem().string());
      const std::string& tag = t.root.tag;
      if (tag != "Enemys" && tag != "Enmitys" && tag != "Bird") continue;
      // A lurker's tentacle rises, strikes and sinks at its lurker's call: a part of
      // that enemy, not a kind that stands on its own (tests/enemies/lurkers_test.cpp).
      // The chase's raider flees with its health switched off until it stands to
      // shoot (tests/enemies/chase_test.cpp).
      if (std::any_of(t.root.components.begin(), t.root.components.end(), [](const ComponentDesc& c) {
            return c.type && (c.type->name == "ojbE8" || c.type->name == "Enmity10");
          }))
        continue;
      EnemyCase c{t.name, tag};
      c.atlas = readJsonFile(file.path()).value("template", t.name);
      // Lower case, a space as an underscore: "mage new" is drawn in "mage_new".
      std::transform(c.atlas.begin(), c.atlas.end(), c.atlas.begin(),
                     [](unsigned char ch) { return ch == ' ' ? '_' : std::tolower(ch); });
      GameObject* enemy = scratch.world.spawn(t, {0, 0});
      c.flies = enemy->getComponent<Body>()->gravityScale() == 0;
      c.walks = enemy->getComponent<Enmity1>() || enemy->getComponent<Enmity4>() || enemy->getComponent<WitEnemys>() ||
                 enemy->getComponent<Enmity7>() || enemy->getComponent<EnemyAuto>() || enemy->getComponent<Enmity13>() ||
                 enemy->getComponent<Enmity3>() || enemy->getComponent<Beetle>();
      c.hops = enemy->getComponent<Enmity3>() != nullptr;
      c.chases = enemy->getComponent<Enmity1>() != nullptr;
      c.fallsAway = enemy->getComponent<Enmity2>() || enemy->getComponent<Enmity3>();
      c.patrolReach = 0;
      for (GameObject* child : enemy->children())
        if (child->getComponent<PatrolMarker>())
          c.patrolReach = std::max(c.patrolReach, std::abs(child->position().x) + 0.5f);
      found.push_back(c);
    }
    std::sort(found.begin(), found.end(), [](const EnemyCase& a, const EnemyCase& b) { return a.name < b.name; });
    return found;
  }();
  return cases;
}

// Those with the simpler health ("Enmitys", "Bird"), and of them those on the ground.
std::vector<EnemyCase> enemyTemplates(bool simpleOnly = false, bool groundOnly = false) {
  std::vector<EnemyCase> cases;
  for (const EnemyCase& c : allEnemyTemplates())
    if (!(simpleOnly && c.tag == "Enemys") && !(groundOnly && c.flies)) cases.push_back(c);
  return cases;
}

// A test name has no spaces: "mage new" is mage_new.
std::string caseName(const ::testing::TestParamInfo<EnemyCase>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

// Kills it as a strike would.
void kill(GameObject& enemy) {
  if (auto* h = enemy.getComponent<EnmitysHealth>()) h->MinusHealth({.damage = h->TotalHealth});
  if (auto* h = enemy.getComponent<EnemysHealth>()) h->ChangedHealth(Hit{.damage = h->TotalHealth});
}

TEST(EnemyTemplates, TheTableHoldsEveryKindOfEnemy) {
  std::vector<std::string> names;
  for (const EnemyCase& c : enemyTemplates()) names.push_back(c.name);
  EXPECT_THAT(names, ::testing::IsSupersetOf({"Bat", "BeamGunner", "Brute", "Grunt", "Gunner", "Morrow", "Shooter",
                                              "Slime", "Thorne", "Turret", "Vesk"}));
}

// The arena's ground and HUD, without Nova.
class EnemyArena : public ::testing::Test {
 protected:
  void SetUp() override { game.load(ArenaScene{.name = "arena", .player = std::nullopt}); }
  GameObject* spawn(const std::string& name, Vec2 at) { return &game.spawn(name, at); }
  int count(const std::string& objectName) { return game.count(objectName); }
  bool played(const std::string& clip) {
    const auto& log = game.audio.log();
    return std::any_of(log.begin(), log.end(), [&](const SoundStarted& s) { return s.clip == clip; });
  }
  Arena game;
};

class EachEnemy : public EnemyArena, public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(EachEnemy, StandsOnTheGroundOrHoldsItsHeightAndIdlesOrPatrols) {
  const EnemyCase& c = GetParam();
  Vec2 start{2, c.flies ? 3.f : c.walks ? 0.02f : 1.f};
  GameObject* enemy = spawn(c.name, start);
  const std::string entry = enemy->getComponent<Animator>()->currentState();
  game.seconds(1.5f);
  ASSERT_TRUE(enemy);
  if (c.flies) {
    EXPECT_NEAR(enemy->position().y, start.y, 1e-3);
  } else {
    EXPECT_NEAR(enemy->position().y, 0, 0.03) << "the feet are the object's origin";
    EXPECT_NEAR(enemy->getComponent<Body>()->velocity().y, 0, 0.05);
  }
  if (c.walks) EXPECT_NEAR(enemy->position().x, start.x, c.patrolReach) << "between its turn markers";
  else EXPECT_NEAR(enemy->position().x, start.x, 1e-3);
  auto* ani = enemy->getComponent<Animator>();
  if (c.walks) EXPECT_THAT(ani->currentState(), ::testing::AnyOf("Walk", "Idle", "Shoot")) << "walking, at a turn, or firing as it goes";
  else EXPECT_EQ(ani->currentState(), entry) << "resting as it came";
  EXPECT_EQ(enemy->getComponent<SpriteRenderer>()->sprite->atlas->name(), c.atlas);
  // The solid box covers the figure: struck at chest height, it is found.
  auto* box = enemy->getComponent<BoxCollider>();
  Vec2 chest = enemy->position() + box->offset();
  EXPECT_EQ(Physics::overlapCircle(chest, 0.05f, Layers::mask({"Enemy"})), box);
}

// A landed blow sounds once and flashes the sprite for a few frames, then
// the sprite has its own colour again; a heal, a self-destruct and a blow
// on the dead neither sound nor flash.
TEST_P(EachEnemy, ALandedBlowSoundsOnceAndFlashesBackToItsColour) {
  GameObject* enemy = spawn(GetParam().name, {2, GetParam().flies ? 3.f : 0.02f});
  game.frames(2);
  Ref<SpriteRenderer> sprite = enemy->getComponent<SpriteRenderer>();
  const Color own = sprite->color;
  auto strike = [&](const Hit& blow) {
    if (auto* h = enemy->getComponent<EnmitysHealth>()) h->MinusHealth(blow);
    if (auto* h = enemy->getComponent<EnemysHealth>()) h->ChangedHealth(blow);
  };
  auto sounds = [&] {
    const auto& log = game.audio.log();
    return std::count_if(log.begin(), log.end(), [](const SoundStarted& s) { return s.clip == "enemy_hit"; });
  };
  strike({.damage = 1});
  EXPECT_EQ(sounds(), 1);
  EXPECT_NE(sprite->color, own) << "flashes";
  game.frames(HitFlash::kFrames + 1);
  EXPECT_EQ(sprite->color, own) << "and is itself again";
  strike({.damage = -1});
  strike({.damage = 1, .selfDestruct = true});
  EXPECT_EQ(sounds(), 1);
  EXPECT_EQ(sprite->color, own);
  kill(*enemy);
  EXPECT_EQ(sounds(), 2) << "the killing blow lands too";
  strike({.damage = 1});
  EXPECT_EQ(sounds(), 2);
  game.frames(HitFlash::kFrames + 1);
  if (sprite) {
    EXPECT_EQ(sprite->color, own) << "the dying too";
  }
}

TEST_P(EachEnemy, PaysFromMinCoinsToOneBelowMaxCoins) {
  const EnemyCase& c = GetParam();
  std::set<int> rewards;
  int minCoins = 0, maxCoins = 0;
  for (int i = 0; i < 16; ++i) {
    GameObject* enemy = spawn(c.name, {-30.f + 3.f * float(i), c.flies ? 3.f : 0.02f});
    game.frames(1);
    if (auto* h = enemy->getComponent<EnmitysHealth>()) minCoins = h->MinCoins, maxCoins = h->MaxCoins;
    if (auto* h = enemy->getComponent<EnemysHealth>()) minCoins = h->MinCoins, maxCoins = h->MaxCoins;
    int before = Library::GetCoins();
    kill(*enemy);
    rewards.insert(Library::GetCoins() - before);
  }
  EXPECT_GT(minCoins, 0) << "a kill pays";
  EXPECT_GE(*rewards.begin(), minCoins);
  EXPECT_LE(*rewards.rbegin(), maxCoins - 1);
  EXPECT_GT(rewards.size(), 2u) << "the reward is drawn, not fixed";
}

INSTANTIATE_TEST_SUITE_P(Templates, EachEnemy, ::testing::ValuesIn(enemyTemplates()), caseName);

// The enemies with the simpler health ("Enmitys", "Bird").
class SimpleEnemy : public EnemyArena, public ::testing::WithParamInterface<EnemyCase> {
 protected:
  void SetUp() override {
    EnemyArena::SetUp();
    enemy = spawn(GetParam().name, {2, GetParam().flies ? 3.f : 0.02f});
    game.frames(10);
    health = enemy->getComponent<EnmitysHealth>();
    ani = enemy->getComponent<Animator>();
    rest = ani->currentState();
    fill = enemy->findChild("Health Bar/Fill");
  }
  Ref<GameObject> enemy;
  EnmitysHealth* health = nullptr;
  Animator* ani = nullptr;
  GameObject* fill = nullptr;
  std::string rest;  // the state it idles in
};

TEST_P(SimpleEnemy, AHitFlinchesSparksAndShortensTheBarUntilTheClipEnds) {
  ASSERT_TRUE(health && fill);
  EXPECT_EQ(health->bar.get(), fill);
  health->MinusHealth({.damage = 60});
  EXPECT_EQ(count("HitSpark(Clone)"), 1);
  game.frames(1);
  EXPECT_EQ(ani->currentState(), "Hit");
  EXPECT_NEAR(fill->localScale().x, float(health->TotalHealth - 60) / float(health->TotalHealth), 1e-5);
  EXPECT_NEAR(fill->localScale().y, 1, 1e-6);
  // The clip's end calls Endhit, which lets the animator back to rest.
  game.seconds(0.5f);
  EXPECT_FALSE(health->hit);
  EXPECT_FALSE(ani->getBool("hit"));
  const std::string afterHit = GetParam().chases ? "Run" : GetParam().walks && !GetParam().hops ? "Walk" : rest;
  EXPECT_EQ(ani->currentState(), afterHit) << "running after whoever hit it, or back at its walk or rest";
  EXPECT_TRUE(enemy);
}

TEST_P(SimpleEnemy, ALethalHitPlaysDeathPaysOnceAndTheEnemyGoesAfterItsAnimation) {
  // Killed in the middle of a flinch: the death must not turn back into the flinch.
  health->MinusHealth({.damage = 10});
  game.frames(3);
  int before = Library::GetCoins();
  health->MinusHealth({.damage = health->TotalHealth});
  int paid = Library::GetCoins() - before;
  EXPECT_GE(paid, health->MinCoins);
  EXPECT_LT(paid, health->MaxCoins);
  EXPECT_EQ(count("CoinBurst(Clone)"), 1);
  EXPECT_NEAR(fill->localScale().x, 0, 1e-6);
  game.frames(1);
  EXPECT_EQ(ani->currentState(), "Dead");
  EXPECT_TRUE(played(health->dead.name())) << "its own death sound";
  EXPECT_TRUE(played("coin"));

  health->MinusHealth({.damage = 50});  // a blow at the fallen: nothing more
  EXPECT_EQ(Library::GetCoins(), before + paid);
  EXPECT_EQ(count("CoinBurst(Clone)"), 1);

  game.seconds(0.35f);
  EXPECT_TRUE(enemy) << "removed before its death animation played";
  EXPECT_EQ(ani->currentState(), "Dead");
  game.seconds(0.4f);
  EXPECT_EQ(count("CoinBurst(Clone)"), 0) << "the coin burst lasts 0.6 s";
  game.seconds(0.4f);
  if (GetParam().fallsAway) {
    EXPECT_TRUE(enemy) << "still falling away";
    game.seconds(0.9f);
  }
  EXPECT_FALSE(enemy) << "DestroyThis at the end of the death animation, or the fall's timed removal";
}

TEST_P(SimpleEnemy, ASelfDestructPaysNothing) {
  const std::string deathSound = health->dead.name();
  int before = Library::GetCoins();
  health->MinusHealth({.damage = health->TotalHealth + 5, .selfDestruct = true});
  EXPECT_EQ(Library::GetCoins(), before);
  EXPECT_EQ(count("CoinBurst(Clone)"), 0);
  game.seconds(GetParam().fallsAway ? 2.1f : 1.2f);
  EXPECT_FALSE(played(deathSound));
  EXPECT_FALSE(enemy);
}

INSTANTIATE_TEST_SUITE_P(Templates, SimpleEnemy, ::testing::ValuesIn(enemyTemplates(true)), caseName);

TEST_F(EnemyArena, TheCoinBurstPopsUpAndFallsBack) {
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

TEST_F(EnemyArena, AFallenBruteKeepsItsGroundAndIsGoneOnceItsDeathHasPlayed) {
  // It used to fall through the floor for ever: nothing removed it, so no
  // kill counter could count it.
  Ref<GameObject> brute = spawn("Brute", {2, 0.02f});
  game.frames(10);
  auto* health = brute->getComponent<EnmitysHealth>();
  health->MinusHealth({.damage = health->TotalHealth});
  game.seconds(0.6f);
  ASSERT_TRUE(brute);
  EXPECT_EQ(brute->getComponent<Animator>()->currentState(), "Dead");
  EXPECT_NEAR(brute->position().y, 0, 0.05) << "lies on the ground while it falls";
  EXPECT_NEAR(brute->getComponent<Body>()->velocity().x, 0, 1e-3) << "a dead brawler walks no more";
  game.seconds(0.6f);
  EXPECT_FALSE(brute);
}

// A shipped level scene, with its Tiled map, as the game loads it.
bool inRegion(const GameObject& o) { return o.parent() && o.parent()->name().rfind("region_", 0) == 0; }

// The level with the far regions of a long level woken too, so that every enemy is in play.
void loadLevel(GameWorld& game, const std::string& name) {
  registerTiledMaps();
  game.world.loadSceneNow(Assets::path("scenes/" + name + ".json").string());
  for (GameObject* o : game.world.allObjects())
    if (o->name().rfind("region_", 0) == 0 && !o->parent()) o->setActive(true);
}

// Nova on the arena's ground, facing right; each ground enemy stands in front of her fist.
class StruckByNova : public ::testing::TestWithParam<EnemyCase> {
 protected:
  Arena game;
};

TEST_P(StruckByNova, HerComboLandsAndNeitherSideIsShovedAway) {
  game.load();
  game.frames(28);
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

INSTANTIATE_TEST_SUITE_P(Templates, StruckByNova, ::testing::ValuesIn(enemyTemplates(true, true)), caseName);

struct Walker {
  const char* name;
  const char* punch;  // its strikes' clips start so
};

class StrikingNova : public ::testing::TestWithParam<Walker> {};

TEST_P(StrikingNova, AWalkerMeetingHerStopsAndStrikesWithItsOwnSound) {
  Arena game;
  game.load();
  game.frames(28);
  auto* hm = game.player().getComponent<HealthManager>();
  int full = hm->currentHealth;
  Ref<GameObject> enemy = game.world.spawn(Templates::get(GetParam().name), {3.f, 0.02f});  // walks left, at her
  game.seconds(1.5f);
  ASSERT_TRUE(enemy);
  EXPECT_LT(hm->currentHealth, full);
  EXPECT_GT(enemy->position().x, game.player().position().x) << "it stopped in front of her";
  EXPECT_TRUE(game.played(GetParam().punch));
}

INSTANTIATE_TEST_SUITE_P(Templates, StrikingNova,
                         ::testing::Values(Walker{"Grunt", "grunt_punch"}, Walker{"Slime", "slime_lunge"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both limits are inclusive, so a map can gain or lose a few enemies without breaking the test.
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
    if (o->name().rfind("enemy_", 0) == 0 && (!o->parent() || inRegion(*o))) enemies.push_back({o, o->name(), o->position()});
  EXPECT_GE(int(enemies.size()), GetParam().minEnemies);
  EXPECT_LE(int(enemies.size()), GetParam().maxEnemies);

  game.seconds(2);
  const LayerMask ground = Layers::mask({"Ground", "Ground-FX"});
  for (const Placed& e : enemies) {
    ASSERT_TRUE(e.obj) << e.name << " is gone";
    GameObject& o = *e.obj;
    if (o.getComponentInChildren<bosswasp>()) {
      // A wasp flies its zigzag between its turning markers, 4 to each side.
      EXPECT_NEAR(o.position().x, e.at.x, 4.5) << e.name << " left its patrol";
      EXPECT_GT(o.position().y, e.at.y - 0.4f) << e.name << " sank";
      EXPECT_LT(o.position().y, e.at.y + 2) << e.name << " climbed away";
      continue;
    }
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
                         ::testing::Values(LevelCase{"level1", 8, 10}, LevelCase{"level5", 14, 17}, LevelCase{"level7", 14, 20},
                                           LevelCase{"level13", 4, 20}),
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
                                           Roster{"level4", 0}, Roster{"level5", 2}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(MapPit, AGruntDroppedIntoOneOfLevel1sPitsDiesOnItsDeathZoneAndIsRemoved) {
  GameWorld game;
  loadLevel(game, "level1");
  GameObject* zone = game.find("deadzone_1");
  ASSERT_TRUE(zone);
  const Bounds b = zone->getComponent<Collider>()->bounds();
  // Dropped 1.2 above the top edge of the zone and over its middle, so that it falls into the
  // trigger by its own weight.
  Ref<GameObject> grunt = game.world.spawn(Templates::get("Grunt"), {b.center.x, b.max().y + 1.2f});
  auto* health = grunt->getComponent<EnmitysHealth>();
  ASSERT_GT(game.until([&] { return health->Isdead; }, 2), 0);
  // From here health may point to a removed component, so only the Ref is asked.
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
    EXPECT_TRUE(o->getComponent<Enmity1>() || o->getComponent<Enmity4>() || o->getComponent<WitEnemys>() ||
                o->getComponent<EnemyAuto>() || o->getComponent<Enmity7>() || o->getComponent<Turret>())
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
    // One held sideways (a turret) stays on the ground it was placed on.
    const bool falls = body && body->type() == BodyType::Dynamic && body->gravityScale() > 0 &&
                       !hasAll(body->constraints(), Constraints::FreezePositionY) &&
                       !hasAll(body->constraints(), Constraints::FreezePositionX);
    falling += falls;
    if (falls) { EXPECT_TRUE(o->getComponent<PitFall>()) << o->name() << " would live on at the bottom of a pit"; }
  }
  EXPECT_GT(falling, 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, GroundLevel, ::testing::Values("level1", "level2", "level3", "level4", "level5"));

}  // namespace
}  // namespace wf::test
