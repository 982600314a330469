// The five fighters in a small level: each spawns at the start and stands,
// its damage follows its star level, and every attack starts, with the skill
// effects leaving the hand in the facing direction at both power levels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "src/core/Library.h"
#include "src/player/ConfigLevel.h"
#include "src/player/Controller.h"
#include "src/player/PowerManager.h"
#include "src/player/Skills.h"
#include "src/player/SoundPlayer.h"
#include "support/GameWorld.h"
#include "support/Roster.h"

namespace wf::test {
namespace {

// Flat ground from x -60 to 60 with its top at y 0 (room for the finisher's
// dash both ways), the start point at x 2.
const char* kLevel = R"({"name": "level1", "objects": [
  {"name": "Config", "components": [{"type": "Config", "Character": ["Nova"]}]},
  {"name": "sp0", "position": [2, 0.05]},
  {"name": "ground", "tag": "Ground", "layer": "Ground", "position": [0, -1],
   "components": [{"type": "BoxCollider", "size": [120, 2]}]},
  {"template": "LevelHUD"}, {"template": "SoundEffects"}, {"template": "LifeEffect"}]})";

class Fighters : public ::testing::TestWithParam<Fighter> {
 protected:
  void SetUp() override {
    game.prefs.setInt("Character", GetParam().index);
    game.load(kLevel);
    game.frames(30);  // settle on the ground
  }
  Controller& controller() { return *game.player().getComponent<Controller>(); }
  PowerManager& power() { return *game.player().getComponent<PowerManager>(); }
  ConfigLevel& config() { return *game.player().getComponent<ConfigLevel>(); }
  // Runs frames until `done` holds; false when it never did.
  bool until(const std::function<bool()>& done, int limit = 240) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      game.frames(1);
    }
    return done();
  }
  // The template's own ConfigLevel, before the star level scales it.
  Json templateConfig() {
    std::ifstream in(Templates::get(GetParam().name).file);
    Json root = Json::parse(in);
    for (const Json& c : root["children"][0]["components"])
      if (c["type"] == "ConfigLevel") return c;
    return {};
  }
  GameWorld game;
};

TEST_P(Fighters, SpawnsAtTheStartStandingWithItsOwnKit) {
  GameObject* root = game.find(std::string(GetParam().name) + "(Clone)");
  ASSERT_NE(root, nullptr);
  GameObject& player = game.player();
  EXPECT_EQ(player.parent(), root);
  EXPECT_EQ(player.tag(), "Player");
  EXPECT_NEAR(player.position().x, 2, 1e-4);
  EXPECT_NEAR(player.position().y, 0, 0.05);
  EXPECT_TRUE(controller().IsGround());
  EXPECT_EQ(player.getComponent<Animator>()->currentState(), "Idlea");
  EXPECT_EQ(config().NameCharacter, GetParam().name);

  // Eight clips per sound list: the charge loop at 3, a jump at 7.
  for (const auto* list : {&config().Acs1, &config().Acs2}) {
    if (list->empty()) continue;
    ASSERT_EQ(list->size(), 8u);
    EXPECT_EQ((*list)[3].name(), "charge_loop");
    EXPECT_THAT((*list)[7].name(), ::testing::StartsWith("jump"));
  }
  // The full meter puts the fighter at level 2 with every skill effect set.
  EXPECT_EQ(power().CurrentLevel, 2);
  for (const TemplateRef* t : {&controller().Effect_skill_3, &controller().Effect_skill_5,
                               &controller().Effect_skill_6, &controller().Effect_skill_7})
    EXPECT_NE(t->get(), nullptr) << t->name;
}

TEST_P(Fighters, EveryAttackStartsAndSkillsLeaveTheHandForward) {
  Controller& ctl = controller();
  PowerManager& pm = power();
  Animator& ani = *game.player().getComponent<Animator>();

  // Level 2 facing right, then level 1 facing left.
  for (int level : {2, 1}) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (level == 1) {
      pm.CurrentPower = 400;
      pm.UpdataUI(pm.meter(pm.CurrentPower), false);
      game.hold(Key::A);
      game.frames(3);
      game.hold(Key::A, false);
      ASSERT_TRUE(until([&] { return ctl.IsGround() && std::abs(ctl.rig->velocity().x) < 0.01f; }));
      ASSERT_EQ(pm.CurrentLevel, 1);
    }
    const float face = level == 2 ? 1.f : -1.f;
    ASSERT_EQ(ctl.facing(), face);

    for (int attack = 1; attack <= 7; ++attack) {
      SCOPED_TRACE("attack " + std::to_string(attack));
      ASSERT_TRUE(until([&] { return ctl.IsGround() && ctl.UseAttack == 0; }));
      // Set directly, which changes no level; short of full at level 1, as
      // a full meter after any attack (even a free one) means level 2.
      pm.CurrentPower = level == 2 ? pm.TotalPower : pm.TotalPower - 100;
      ctl.handleAttack(attack);
      EXPECT_EQ(ctl.UseAttack, attack);
      game.frames(1);
      EXPECT_EQ(ani.currentState(), "Attack" + std::to_string(attack));
      EXPECT_EQ(pm.CurrentLevel, level);

      const TemplateRef* effect = attack == 3   ? &ctl.Effect_skill_3
                                  : attack == 5 ? &ctl.Effect_skill_5
                                  : attack == 6 ? &ctl.Effect_skill_6
                                  : attack == 7 ? &ctl.Effect_skill_7
                                                : nullptr;
      if (attack == 4) {
        game.frames(10);
        ctl.EndAttack();  // the charge key let go
      }
      if (effect) {
        ASSERT_TRUE(*effect);
        const std::string clone = effect->name + "(Clone)";
        ASSERT_TRUE(until([&] { return game.find(clone) != nullptr; }, 120)) << clone;
        GameObject* spawned = game.find(clone);
        Vec2 from = attack == 3 ? game.player().position() : ctl.Right->position();
        EXPECT_LT((spawned->position() - from).length(), 1.0f) << clone << " far from where it leaves";
        if (attack == 7) {
          EXPECT_TRUE(ctl.UseShadow && ctl.shadows) << "every beam darkens the screen";
        }

        // Everything with a body flies forward, never back.
        std::vector<std::pair<Ref<GameObject>, float>> movers;
        std::function<void(GameObject*)> collect = [&](GameObject* o) {
          if (o->getComponent<Body>()) movers.push_back({Ref<GameObject>(o), o->position().x});
          for (GameObject* c : o->children()) collect(c);
        };
        collect(spawned);
        if (attack != 3) {
          ASSERT_FALSE(movers.empty()) << clone;
        }
        GameObject* head = spawned->childCount() > 0 ? spawned->child(2) : spawned;
        Ref<Skills> beam = attack == 7 ? Ref<Skills>(head->getComponent<Skills>()) : Ref<Skills>();
        Ref<GameObject> beamRoot(spawned);
        game.frames(15);
        float furthest = 0;
        for (auto& [o, x0] : movers) {
          if (!o) continue;
          float dx = (o->position().x - x0) * face;
          EXPECT_GT(dx, -0.01f) << o->path() << " flies backward";
          furthest = std::max(furthest, dx);
        }
        if (attack != 3) {
          EXPECT_GT(furthest, 1.0f) << clone;
        }

        // The beam's body stretches from the hand to its head.
        if (attack == 7) {
          ASSERT_TRUE(beam && beam->objScale && beamRoot);
          float reach = std::abs(beam->gameObject().position().x - beamRoot->position().x);
          EXPECT_GT(reach, 1.0f);
          EXPECT_NEAR(std::abs(beam->objScale->lossyScale().x), reach, 0.25f);
          // The beam goes with the pose and the darkness, not after them.
          ASSERT_TRUE(until([&] { return ctl.UseAttack == 0; }));
          game.frames(2);
          EXPECT_FALSE(beamRoot) << "the beam outlasts the pose";
          EXPECT_FALSE(ctl.shadows);
        }
      }
    }
    ASSERT_TRUE(until([&] { return ctl.UseAttack == 0; }));
    EXPECT_FALSE(ctl.shadows);
  }
}

// Each shipped damage list at stars 1 to 5 against the exact figure: the
// damage times 70 + 10 x star percent, truncated.
TEST_P(Fighters, DamageFollowsEveryStarLevel) {
  Json raw = templateConfig();
  for (int star = 1; star <= 5; ++star) {
    SCOPED_TRACE("star " + std::to_string(star));
    game.world.unloadAll();
    game.prefs.setInt("StarPlayer_" + std::string(GetParam().name), star);
    game.load(kLevel);
    EXPECT_EQ(config().NameCharacter, GetParam().name);
    for (auto [list, scaled] : {std::pair{"Dames1", &config().Dames1}, std::pair{"Dames2", &config().Dames2}}) {
      ASSERT_EQ(raw[list].size(), 7u) << list;
      ASSERT_EQ(scaled->size(), 7u) << list;
      for (size_t i = 0; i < 7; ++i) {
        long exact = long(raw[list][i].get<int>()) * (70 + 10 * star) / 100;
        EXPECT_EQ((*scaled)[i], exact) << list << "[" << i << "]";
      }
    }
  }
}

// A store edited by hand or damaged still starts the level with a fighter of
// the roster, at a star level the upgrade screen can reach.
TEST(StoredFighter, OutOfRangeValuesStartAsTheNearestFighterAndStarLevel) {
  struct Case {
    const char* key;
    int stored;
    int star;  // the star level the damage follows
  };
  for (Case c : {Case{"Character", 5, 1}, {"Character", 99, 1}, {"Character", -1, 1},
                 {"StarPlayer_Nova", 1000, 5}, {"StarPlayer_Nova", 214748365, 5}, {"StarPlayer_Nova", -3, 1}}) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
    GameWorld game;
    game.prefs.setInt(c.key, c.stored);
    game.load(kLevel);
    ASSERT_NE(game.find("Nova(Clone)"), nullptr);
    auto& config = *game.player().getComponent<ConfigLevel>();
    std::ifstream in(Templates::get("Nova").file);
    Json raw = Json::parse(in)["children"][0]["components"];
    for (const Json& component : raw) {
      if (component["type"] == "ConfigLevel") {
        EXPECT_EQ(config.Dames1[0], component["Dames1"][0].get<int>() * (70 + 10 * c.star) / 100);
      }
    }
    EXPECT_EQ(Library::run().lucky, 11 - c.star);
    EXPECT_EQ(game.prefs.getInt(c.key), c.stored) << "what is stored stays";
  }
}

INSTANTIATE_TEST_SUITE_P(Roster, Fighters, ::testing::ValuesIn(kFighters), fighterTestName);

}  // namespace
}  // namespace wf::test
