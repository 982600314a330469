/*
 * Writes small JSON scenes and templates to a temporary folder, loads them into a World and checks
 * what comes out: objects, field values, resolved references, the JSON dump, or the text of a load
 * error. Tests share the Loading fixture, whose set-up registers the template folder and the Coin
 * template before a scene is loaded. Malformed input goes through a table of cases that runs each
 * scene through loadError and looks for fragments in the message. The component registration at
 * the end feeds the test that compares registered names and their order with the members behind
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Dump.h"
#include "engine/scene/Probe.h"
#include "support/TempDir.h"

namespace wf::test {

// Registered with each member named once, beside a field of another name.
class Tally : public Component {
 public:
  int count = 0, limit = 0;
  std::string label;
  float rate_ = 1;
  void Bump() { ++count; }
  void BumpBy(int n) { count += n; }
};

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Loading : public ::testing::Test {
 protected:
  // The probe log and the template registry are reached without an instance and so outlive a test.
  // Clearing them here keeps what one test left from showing up in the next.
  void SetUp() override {
    probeLog().clear();
    Templates::clear();
    // The folder is registered before Coin.json is in it, and a later test adds Broken.json after
    // this call, so the tests rely on templates being looked up when a scene asks for them.
    Templates::addFolder(dir.path() / "templates");
    dir.write("templates/Coin.json", R"({"name": "Coin", "tag": "Respawn",
        "components": [{"type": "Probe", "label": "coin", "target": "Shine"}],
        "children": [{"name": "Shine", "position": [0, 0.5]}]})");
  }
  void TearDown() override { Templates::clear(); }
  // Returns the message of a LoadError, or an empty string when the load succeeds, so callers
  // compare with "" to assert success. Other exception types are not caught and fail the test. The
  // text is written under the name scene.json, which the bad-input cases expect to find in the
  // message.
  std::string loadError(const std::string& sceneText) {
    auto file = dir.write("scene.json", sceneText);
    try {
      world.loadSceneNow(file.string());
    } catch (const LoadError& e) {
      return e.what();
    }
    return "";
  }
  // Declared before world, so it is destroyed after it. Both are new for each test, because the
  // framework builds a fresh fixture every time.
  TempDir dir;
  World world;
};

TEST_F(Loading, FieldsReferencesAndTemplateInstancesComeFromData) {
  auto file = dir.write("scene.json", R"({"name": "arena", "objects": [
      {"name": "Hero", "tag": "Player", "layer": "Player", "position": [1, 2], "scale": [-1, 1],
       "components": [{"type": "Probe", "health": 42, "speed": 2.5, "flag": true, "label": "hi",
                       "offset": [0.5, -1], "costs": [5, 5, 6], "target": "Gem/Shine", "spawnable": "Coin",
                       "onUse": {"target": "/Gem", "method": "Add", "arg": 3}}]},
      {"template": "Coin", "name": "Gem", "position": [4, 0],
       "components": [{"type": "Probe", "health": 7}], "overrides": {"Shine": {"active": false}}}]})");
  world.loadSceneNow(file.string());
  EXPECT_EQ(world.activeScene().name, "arena");

  auto* hero = world.find("Hero")->getComponent<Probe>();
  EXPECT_EQ(hero->health, 42);
  EXPECT_EQ(hero->costs, (std::vector<int>{5, 5, 6}));
  // Gem stands after Hero in the file and its Shine child comes from the template, so this path
  // can be resolved only once the objects of the whole scene exist.
  EXPECT_EQ(hero->target.get(), world.findByPath("Gem/Shine"));
  EXPECT_EQ(hero->spawnable.name, "Coin");

  GameObject* gem = world.find("Gem");
  auto* gemProbe = gem->getComponent<Probe>();
  EXPECT_EQ(gemProbe->health, 7);              // the instance's override
  EXPECT_EQ(gemProbe->label, "coin");          // the template's own value
  EXPECT_EQ(gemProbe->target.get(), gem->findChild("Shine"));  // resolved inside the copy
  EXPECT_FALSE(gem->findChild("Shine")->activeSelf());

  // The call was described in data as Add with 3 on /Gem, whose health the instance set to 7, so 7
  // + 3 gives 10.
  hero->onUse.call();
  EXPECT_EQ(gemProbe->health, 10);

  // A spawned copy's references point into the copy, not the template's other copies.
  GameObject* copy = world.spawn(*hero->spawnable.get(), {9, 9}, 0);
  EXPECT_EQ(copy->getComponent<Probe>()->target.get(), copy->findChild("Shine"));
  EXPECT_EQ(copy->name(), "Coin(Clone)");
  EXPECT_EQ(copy->tag(), "Respawn");
}

TEST_F(Loading, DumpShowsObjectsAndFieldsSetFromData) {
  auto file = dir.write("scene.json", R"({"objects": [
      {"name": "Hero", "tag": "Player", "position": [1, 2],
       "components": [{"type": "Probe", "health": 42, "target": "Hero/Hand"}],
       "children": [{"name": "Hand", "position": [0.5, 0]}]},
      {"name": "Hills", "position": [3, 4, -0.5]}]})");
  world.loadSceneNow(file.string());
  world.tick(1.f / 60);
  Json dump = dumpWorld(world);
  EXPECT_EQ(dump["frame"], 1);
  // The scene text has no name of its own, so the name comes from the file, scene.json without its
  // extension.
  EXPECT_EQ(dump["scene"]["name"], "scene");
  ASSERT_EQ(dump["objects"].size(), 3u);
  const Json& hero = dump["objects"][0];
  EXPECT_EQ(hero["path"], "Hero");
  EXPECT_EQ(hero["tag"], "Player");
  EXPECT_EQ(hero["position"], Json::array({1.0, 2.0}));
  EXPECT_EQ(hero["components"]["Probe"]["health"], 42);
  EXPECT_EQ(hero["components"]["Probe"]["target"], "Hero/Hand");
  // Objects are listed flat, a parent followed by its child and then the next root: Hero,
  // Hero/Hand, Hills.
  EXPECT_EQ(dump["objects"][1]["path"], "Hero/Hand");
  // The dump gives positions in the world, not relative to the parent: Hand's offset [0.5, 0] on
  // Hero's [1, 2] gives [1.5, 2].
  EXPECT_EQ(dump["objects"][1]["position"], Json::array({1.5, 2.0}));
  // A depth, given as a third value, comes back as one; none shows none.
  EXPECT_EQ(world.find("Hills")->depth(), -0.5f);
  EXPECT_EQ(world.find("Hero")->depth(), 0.f);
  EXPECT_EQ(dump["objects"][2]["position"], Json::array({3.0, 4.0, -0.5}));
}

// Components of one type on one object keep apart in the dump, numbered in their order.
TEST_F(Loading, DumpNumbersComponentsOfOneType) {
  auto file = dir.write("scene.json", R"({"objects": [{"name": "Crowd", "components": [
      {"type": "Probe", "health": 1}, {"type": "Probe", "health": 2}, {"type": "Probe", "health": 3}]}]})");
  world.loadSceneNow(file.string());
  const Json components = dumpWorld(world)["objects"][0]["components"];
  ASSERT_EQ(components.size(), 3u);
  // The first component keeps the bare type name and numbering starts at 1 with the second, so the
  // third is "Probe (2)".
  EXPECT_EQ(components["Probe"]["health"], 1);
  EXPECT_EQ(components["Probe (1)"]["health"], 2);
  EXPECT_EQ(components["Probe (2)"]["health"], 3);
}

// One malformed scene: what labels the case in failure output, and each entry of mustMention has
// to appear somewhere in the error message.
struct BadInput {
  const char* what;
  const char* scene;
  std::vector<const char*> mustMention;
};

class BadFiles : public Loading, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadFiles, FailWithOneMessageNamingWhere) {
  std::string message = loadError(GetParam().scene);
  // An empty message means that the scene loaded, so the test stops here instead of reporting each
  // missing fragment as well.
  ASSERT_FALSE(message.empty()) << GetParam().what << " loaded without an error";
  EXPECT_THAT(message, HasSubstr("scene.json"));
  for (const char* part : GetParam().mustMention) EXPECT_THAT(message, HasSubstr(part)) << GetParam().what;
}

// Fragments with escaped quotes check that the object's name is quoted in the message. In the
// first case the stray comma follows the \n, on the second line of the text, hence ":2:". Items
// are counted from 0, so in [1, 2.5] the value that is no integer is "item 1".
INSTANTIATE_TEST_SUITE_P(
    Scenes, BadFiles,
    ::testing::Values(
        BadInput{"not JSON", "{\"objects\": [\n  {\"name\": \"a\",,}\n]}", {":2:"}},
        BadInput{"unknown component", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
                 {"\"a\"", "Nope"}},
        BadInput{"unknown field", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "hp": 1}]}]})",
                 {"\"a\"", "Probe", "hp", "unknown field"}},
        BadInput{"wrong type", R"({"objects": [{"name": "b", "components": [{"type": "Probe", "health": "x"}]}]})",
                 {"\"b\"", "Probe", "health", "integer"}},
        BadInput{"wrong item type",
                 R"({"objects": [{"name": "b", "components": [{"type": "Probe", "costs": [1, 2.5]}]}]})",
                 {"costs", "item 1"}},
        BadInput{"unknown template", R"({"objects": [{"template": "Ghost"}]})", {"Ghost"}},
        BadInput{"template field naming a missing template",
                 R"({"objects": [{"name": "c", "components": [{"type": "Probe", "spawnable": "Ghost"}]}]})",
                 {"\"c\"", "spawnable", "Ghost"}},
        BadInput{"reference to nothing",
                 R"({"objects": [{"name": "c", "components": [{"type": "Probe", "target": "Nobody"}]}]})",
                 {"\"c\"", "target", "Nobody"}},
        BadInput{"unknown method",
                 R"({"objects": [{"name": "c", "components": [{"type": "Probe",
                     "onUse": {"target": "/c", "method": "Fly"}}]}]})",
                 {"\"c\"", "onUse", "Fly"}},
        BadInput{"method given an argument it does not take",
                 R"({"objects": [{"name": "c", "components": [{"type": "Probe",
                     "onUse": {"target": "/c", "method": "Add", "arg": "three"}}]}]})",
                 {"\"c\"", "onUse", "Add", "a string"}},
        BadInput{"unknown layer", R"({"objects": [{"name": "d", "layer": "Lava"}]})", {"\"d\"", "layer", "Lava"}},
        BadInput{"unknown object key", R"({"objects": [{"name": "d", "colour": 1}]})", {"\"d\"", "colour"}},
        BadInput{"depth that is no number", R"({"objects": [{"name": "d", "position": [1, 2, "far"]}]})",
                 {"\"d\"", "position"}},
        BadInput{"position of four values", R"({"objects": [{"name": "d", "position": [1, 2, 3, 4]}]})",
                 {"\"d\"", "position"}},
        BadInput{"instance override of a missing child",
                 R"({"objects": [{"template": "Coin", "overrides": {"Glow": {"active": false}}}]})",
                 {"Coin", "Glow"}}));

TEST_F(Loading, FieldsAndMethodsNamedOnceAreTheMembersOfThoseNames) {
  const ComponentType* type = componentTypeOf<Tally>();
  std::vector<std::string> fields, methods;
  for (const auto& f : type->fields) fields.push_back(f.name);
  for (const auto& m : type->methods) methods.push_back(m.name);
  // The order is that of registration, not of declaration in the class: rate is registered between
  // the two field lists, so limit comes last.
  EXPECT_THAT(fields, ElementsAre("count", "label", "rate", "limit"));
  EXPECT_THAT(methods, ElementsAre("Bump", "BumpBy"));
  ASSERT_EQ(loadError(R"({"objects": [{"name": "c", "components": [{"type": "Tally",
      "count": 2, "limit": 7, "label": "hits", "rate": 0.5}]}]})"), "");
  GameObject* c = world.find("c");
  auto* counter = c->getComponent<Tally>();
  EXPECT_EQ(counter->count, 2);
  EXPECT_EQ(counter->limit, 7);
  EXPECT_EQ(counter->label, "hits");
  EXPECT_EQ(counter->rate_, 0.5f);
  // The check registered with rate refuses -1. This failed load must leave the earlier scene in
  // place, because c and counter are used again below.
  EXPECT_THAT(loadError(R"({"objects": [{"name": "d", "components": [{"type": "Tally", "rate": -1}]}]})"), HasSubstr("rate"));
  // Starting from the loaded 2, Bump adds 1 and BumpBy adds 10, which gives 13.
  c->sendMessage("Bump");
  c->sendMessage("BumpBy", 10);
  EXPECT_EQ(counter->count, 13);
}

TEST_F(Loading, BrokenTemplateNamesItsOwnFile) {
  // A boolean is not accepted for the numeric speed. The fault lies in the template, so the
  // message has to lead to Broken.json and not just to the scene that uses it.
  dir.write("templates/Broken.json", R"({"name": "Broken", "components": [{"type": "Probe", "speed": true}]})");
  std::string message = loadError(R"({"objects": [{"template": "Broken"}]})");
  EXPECT_THAT(message, HasSubstr("Broken.json"));
  EXPECT_THAT(message, HasSubstr("speed"));
}

TEST_F(Loading, AFailedLoadLeavesTheRunningSceneAlone) {
  ASSERT_EQ(loadError(R"({"objects": [{"name": "keep"}]})"), "");
  // The unknown component makes the second load fail, and the object from the first must still be
  // found afterwards.
  EXPECT_NE(loadError(R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})"), "");
  EXPECT_NE(world.find("keep"), nullptr);
}

TEST_F(Loading, SceneNamesIgnoreCaseAndIndicesFollowTheBuildList) {
  dir.write("scenes/Main Scene.json", R"({"objects": [{"name": "menu"}]})");
  dir.write("scenes/level13.json", R"({"objects": [{"name": "sky"}]})");
  world.setBuildList({"Main Scene", "level13"}, dir.path() / "scenes");
  // The request differs from the file in case, yet the active scene reports the spelling level13.
  // Its build index is 1 because the list counts from 0.
  world.loadSceneNow("Level13");
  EXPECT_EQ(world.activeScene().name, "level13");
  EXPECT_EQ(world.activeScene().buildIndex, 1);
  world.loadScene(0);  // deferred to the end of the frame
  EXPECT_NE(world.find("sky"), nullptr);
  // The tick carries out the pending load: sky was still there before it, and afterwards menu has
  // taken its place.
  world.tick(1.f / 60);
  EXPECT_EQ(world.find("sky"), nullptr);
  EXPECT_NE(world.find("menu"), nullptr);
  EXPECT_EQ(world.activeScene().name, "Main Scene");
}

}  // namespace
}  // namespace wf::test

using wf::test::Tally;

// Sits at global scope, where the using declaration above makes the bare name visible. Scene data
// refers to the component by this same name.
WF_COMPONENT(Tally) {
  WF_FIELDS(count, label);
  // In data the field is "rate" while the member is rate_, so the name and member are given
  // separately. The check returns empty text to accept a value and a complaint to refuse it: 0.5
  // passes, while 0 and -1 do not.
  t.field("rate", &Tally::rate_, [](float r) { return r > 0 ? std::string() : "must be above 0"; });
  WF_FIELDS(limit);
  WF_METHODS(Bump, BumpBy);
}
