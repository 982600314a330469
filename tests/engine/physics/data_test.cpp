/*
 * Checks that physics described in JSON ends up in the running objects, and that bad JSON is
 * refused with a message that leads to the mistake. Scenes are written to a temporary directory,
 * loaded into the Sim's world, then read back through the components, by stepping, and through
 * dumpWorld. Settings and the collision matrix are parsed from strings, with a file name passed
 * along for the error text. The failing cases expect a LoadError and match parts of its message,
 * so the names it mentions are under test too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Sim.h"
#include "engine/runtime/Dump.h"
#include "engine/scene/Template.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PhysicsData : public ::testing::Test {
 protected:
  // physicsLog() hands out one list for the tests to share, so calls left by an earlier test would
  // spoil the exact match on it.
  void SetUp() override { physicsLog().clear(); }
  // Wraps the given component JSON in a scene with a single object, Thing, and returns the text of
  // the LoadError. A load that succeeds returns an empty string, which then fails the caller's
  // search for "bad.json".
  std::string loadError(const std::string& components) {
    auto file = dir.write("bad.json", R"({"name": "bad", "objects": [{"name": "Thing", "components": [)" + components +
                                          "]}]}");
    try {
      sim.world.loadSceneNow(file.string());
    } catch (const LoadError& e) {
      return e.what();
    }
    return "";
  }
  TempDir dir;
  Sim sim;
};

TEST_F(PhysicsData, ASceneDeclaresBodiesAndColliders) {
  auto file = dir.write("yard.json", R"({"name": "yard", "objects": [
      {"name": "Ground", "layer": "Ground", "position": [0, -0.5],
       "components": [{"type": "BoxCollider", "size": [20, 1], "friction": 0.4}]},
      {"name": "Crate", "position": [0, 3], "components": [
          {"type": "Body", "gravityScale": 2, "constraints": ["FreezePositionX", "FreezeRotation"], "mass": 3},
          {"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.25]},
          {"type": "Recorder"}]},
      {"name": "Lift", "position": [4, 0], "components": [
          {"type": "Body", "bodyType": "Kinematic", "velocity": [0, 1], "constraints": "FreezeAll"},
          {"type": "CircleCollider", "radius": 0.5, "isTrigger": true}]}]})");
  sim.world.loadSceneNow(file.string());
  auto* crate = sim.world.find("Crate")->getComponent<Body>();
  EXPECT_EQ(crate->gravityScale(), 2);
  EXPECT_EQ(crate->constraints(), Constraints::FreezePositionX | Constraints::FreezeRotation);
  EXPECT_EQ(crate->mass(), 3);
  auto* box = sim.world.find("Crate")->getComponent<BoxCollider>();
  EXPECT_EQ(box->size(), Vec2(1, 1));
  EXPECT_EQ(box->offset(), Vec2(0, 0.25f));
  auto* lift = sim.world.find("Lift")->getComponent<Body>();
  EXPECT_TRUE(lift->isKinematic());
  EXPECT_TRUE(sim.world.find("Lift")->getComponent<CircleCollider>()->isTrigger());

  // 100 steps of 0.02 make 2 seconds, time for the crate to fall and settle. Its box reaches from
  // 0.25 below its position to 0.75 above, so on a floor with its top at 0 it rests at y = 0.25.
  sim.steps(100);
  EXPECT_EQ(sim.world.find("Crate")->position().x, 0.f);
  EXPECT_NEAR(sim.world.find("Crate")->position().y, 0.25f, 0.02f);  // its box sits a quarter up
  // Only the crate has a Recorder. A single entry also means that it did not bounce clear of the
  // ground and land a second time.
  EXPECT_THAT(physicsLog(), ElementsAre(testing::EndsWith("Crate collisionEnter Ground")));
  EXPECT_EQ(sim.world.find("Lift")->position(), Vec2(4, 0));  // frozen, velocity or not

  // The dump shows the fields, the velocity as of the last step.
  Json dumped = dumpWorld(sim.world);
  for (const auto& o : dumped["objects"])
    if (o["name"] == "Lift") {
      EXPECT_EQ(o["components"]["Body"]["bodyType"], "Kinematic");
      EXPECT_EQ(o["components"]["Body"]["constraints"], "FreezeAll");
      // Declared as [0, 1], but FreezeAll holds the lift still, so the value read back after
      // stepping is zero.
      EXPECT_EQ(o["components"]["Body"]["velocity"], Json::array({0.0, 0.0}));
      EXPECT_EQ(o["components"]["CircleCollider"]["radius"], 0.5);
    }
}

TEST_F(PhysicsData, ABadValueFailsTheLoadNamingWhere) {
  struct Case {
    const char* components;
    const char* component;
    const char* field;
    const char* problem;
  };
  // Each case spoils one field: an unknown name, an unknown name after a good one in a list, a
  // wrong type, or a key the component does not have.
  for (const Case& c : {
           Case{R"({"type": "Body", "bodyType": "Flying"})", "Body", "bodyType", "Flying"},
           Case{R"({"type": "Body", "constraints": ["FreezePositionY", "FreezeSideways"]})", "Body", "constraints",
                "FreezeSideways"},
           Case{R"({"type": "Body", "gravityScale": "heavy"})", "Body", "gravityScale", "number"},
           Case{R"({"type": "BoxCollider", "size": 2})", "BoxCollider", "size", "[x, y]"},
           Case{R"({"type": "CircleCollider", "isTrigger": 1})", "CircleCollider", "isTrigger", "true or false"},
           Case{R"({"type": "CircleCollider", "density": 1})", "CircleCollider", "density", ""},
       }) {
    SCOPED_TRACE(c.components);
    std::string error = loadError(c.components);
    EXPECT_THAT(error, HasSubstr("bad.json"));
    EXPECT_THAT(error, HasSubstr("Thing"));
    EXPECT_THAT(error, HasSubstr(c.component));
    EXPECT_THAT(error, HasSubstr(c.field));
    EXPECT_THAT(error, HasSubstr(c.problem));
  }
}

TEST_F(PhysicsData, SettingsAndTheCollisionMatrixComeFromFiles) {
  Json good = Json::parse(R"({"gravity": [0, -20], "velocityIterations": 10, "positionIterations": 4,
                              "queriesHitTriggers": false, "allowSleep": false})");
  PhysicsSettings s = PhysicsSettings::fromJson(good, "physics.json");
  EXPECT_EQ(s.gravity, Vec2(0, -20));
  EXPECT_EQ(s.velocityIterations, 10);
  EXPECT_FALSE(s.queriesHitTriggers);
  EXPECT_FALSE(s.allowSleep);
  // Each refused naming the file and the setting; none wraps or turns into infinity on its way to Box2D.
  for (auto [bad, key] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"({"gravity": -9.81})", "gravity"},
           {R"({"gravity": [0, 1e300]})", "gravity"},
           {R"({"gravity": [1e6, 0]})", "gravity"},
           {R"({"velocityIterations": 0})", "velocityIterations"},
           {R"({"velocityIterations": 4294967297})", "velocityIterations"},
           {R"({"positionIterations": 2000000})", "positionIterations"},
           {R"({"allowSleep": "yes"})", "allowSleep"},
           {R"({"gravityScale": 2})", "gravityScale"}}) {
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; 1e300 fits a double but not a float.
    // 1e6 and 2000000 fit their types and must be refused all the same.
    SCOPED_TRACE(bad);
    try {
      PhysicsSettings::fromJson(Json::parse(bad), "physics.json");
      ADD_FAILURE() << "accepted";
    } catch (const LoadError& e) {
      // The closing quote matters: it tells "gravity" from "gravityScale", which is a field of
      // Body and no setting.
      EXPECT_THAT(e.what(), HasSubstr(std::string("physics.json: \"") + key + "\""));
    }
  }
  // The shipped files load.
  EXPECT_NO_THROW(PhysicsSettings::load());

  CollisionMatrix::load(Json::parse(R"({"collisions": {"ignore": {"Effect": ["Player", "Enemy"], "UI": ["*"]}}})"),
                        "layers.json");
  int effect = Layers::index("Effect"), player = Layers::index("Player"), enemy = Layers::index("Enemy"),
      ui = Layers::index("UI"), ground = Layers::index("Ground");
  EXPECT_FALSE(CollisionMatrix::collides(effect, player));
  // The file lists Player and Enemy under Effect only; asking with the layers swapped shows that
  // one entry holds both ways.
  EXPECT_FALSE(CollisionMatrix::collides(enemy, effect));
  EXPECT_TRUE(CollisionMatrix::collides(effect, ground));
  EXPECT_TRUE(CollisionMatrix::collides(player, enemy));
  // The "*" covers all 32 layer indices, UI against itself included.
  for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(CollisionMatrix::collides(layer, ui));
  for (const char* bad : {R"({"collisions": {"ignore": {"Nowhere": ["Player"]}}})",
                          R"({"collisions": {"ignore": {"Player": "Enemy"}}})",
                          R"({"collisions": {"only": {}}})"}) {
    // In turn: a layer name that does not exist, a string where a list belongs, and an unknown key
    // beside the expected "ignore".
    SCOPED_TRACE(bad);
    try {
      CollisionMatrix::load(Json::parse(bad), "layers.json");
      ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr("layers.json"));
    }
  }
}

}  // namespace
}  // namespace wf::test
