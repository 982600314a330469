// Files that once crashed or hung the game, each the smallest that did: every
// one must now fail to load with a message naming the file and the field, and
// leave the running scene as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Probe.h"
#include "engine/tiled/TiledMap.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kBad = std::filesystem::path(WF_TEST_DATA) / "bad";

// The template registry is reached through static calls and so outlives each test. It is emptied
// on both sides of a test, and only the bad folder's templates are in it while one runs. The World
// is new for each test.
class BadData : public ::testing::Test {
 protected:
  void SetUp() override {
    Templates::clear();
    Templates::addFolder(kBad / "templates");
    registerTiledMaps();
  }
  void TearDown() override { Templates::clear(); }
  // Returns the error text, or "loaded" when nothing was thrown, so a file that wrongly loads
  // fails the text checks with a readable message. Only LoadError is caught: another exception
  // type fails the test by itself.
  std::string loadError(const std::string& file) {
    try {
      world.loadSceneNow((kBad / file).string());
    } catch (const LoadError& e) {
      return e.what();
    }
    return "loaded";
  }
  World world;
};

struct BadFile {
  const char* file;
  std::vector<const char*> says;
};
// GoogleTest finds this by argument-dependent lookup and shows the file name for a failing case
// instead of raw bytes.
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.file; }

class RefusedFiles : public BadData, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFiles, AreRefusedNamingTheFileAndField) {
  std::string message = loadError(GetParam().file);
  for (const char* part : GetParam().says) EXPECT_THAT(message, HasSubstr(part));
  EXPECT_LT(message.size(), 600u) << "a long name or value is shown cut";
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFiles,
    ::testing::Values(
        BadFile{"self_instancing_template.json", {"Loop.json", "instances itself: \"Loop\" -> \"Loop\""}},
        BadFile{"template_cycle.json", {"Ping.json", "\"Ping\" -> \"Pong\" -> \"Ping\""}},
        BadFile{"children_too_deep.json", {"children_too_deep.json", "\"children\"", "nested deeper than 64"}},
        BadFile{"value_too_deep.json", {"value_too_deep.json", "\"health\"", "nested deeper than 64"}},
        BadFile{"number_1e400.json", {"number_1e400.json", "field \"speed\"", "out of range"}},
        BadFile{"position_1e300.json", {"position_1e300.json", "\"a\"", "position", "out of range"}},
        BadFile{"rotation_1e39.json", {"\"a\"", "rotation", "out of range"}},
        BadFile{"damping_negative.json", {"Body", "linearDamping", "must be from 0"}},
        BadFile{"collider_offset_2e31.json", {"BoxCollider", "offset", "within 100000"}},
        BadFile{"collider_size_negative.json", {"BoxCollider", "size", "above 0"}},
        BadFile{"int_2e31.json", {"Probe", "health", "2147483648"}},
        BadFile{"overrides_entry_not_object.json", {"Coin/Shine", "overrides", "expected an object"}},
        BadFile{"name_a_number.json", {"name_a_number.json", "colour"}},
        BadFile{"particles_cycle_1e-12.json", {"ParticleEmitter", "duration", "0.001"}},
        BadFile{"particles_rate_1e9.json", {"ParticleEmitter", "rate"}},
        BadFile{"animator_speed_3e38.json", {"Animator", "speed", "must be from 0 to 1000"}},
        BadFile{"tiled_sprite_100000.json", {"SpriteRenderer", "size"}},
        BadFile{"map_offset_1e300.json", {"map_offset_1e300.json", "offset"}},
        BadFile{"reference_without_component.json", {"\"button\"", "UIButton", "targetGraphic", "no component"}},
        // Names longer than any file's once escaped as file system errors, printing all of the name.
        BadFile{"template_name_300.json", {"template_name_300.json", "field \"template\"", "longer than 255 bytes"}},
        BadFile{"clip_name_300.json", {"\"speaker\"", "AudioSource", "field \"clip\"", "longer than 255 bytes"}},
        BadFile{"map_name_300.json", {"map_name_300.json", "field \"map\"", "longer than 255 bytes"}},
        BadFile{"camera_size_0.json", {"\"cam\"", "Camera", "orthographicSize", "above 0"}},
        BadFile{"camera_size_negative.json", {"\"cam\"", "Camera", "orthographicSize", "above 0"}}),
    [](const auto& info) {
      std::string name = std::filesystem::path(info.param.file).stem().string();
      std::erase(name, '-');
      return name;
    });

// A scene asked for during play that fails keeps the one running, whole and
// untouched, even when it fails only once its objects are being built.
TEST_F(BadData, AFailedReloadKeepsTheRunningScene) {
  world.loadSceneNow((kBad / "good.json").string());
  ASSERT_NE(world.find("keep"), nullptr);
  // Drops what loading the good scene logged, so the checks at the end see only calls made during
  // the failed reloads.
  probeLog().clear();
  for (const char* file : {"number_1e400.json", "overrides_entry_not_object.json", "template_cycle.json",
                           "reference_without_component.json"}) {
    // Unlike loadSceneNow in the fixture, the failure must not reach the caller here: an exception
    // out of loadScene or tick would end the test.
    world.loadScene((kBad / file).string());
    world.tick(1.f / 60);
    EXPECT_NE(world.find("keep"), nullptr) << file;
    EXPECT_EQ(world.activeScene().file, kBad / "good.json") << file;
    EXPECT_EQ(world.allObjects().size(), 1u) << file << ": a half-built scene stayed";
  }
  // A scene torn down and built again would pass the look-ups above, but its teardown would show
  // in the log if "keep" carries a Probe.
  EXPECT_THAT(probeLog(), Not(Contains("keep.disable")));
  EXPECT_THAT(probeLog(), Not(Contains("keep.destroy")));
}

// A file of thousands of objects once took minutes and gigabytes to build:
// past the cap it is refused at once, naming the file.
TEST_F(BadData, AFileOfTooManyObjectsIsRefused) {
  TempDir dir;
  Templates::addFolder(dir.path() / "templates");
  auto plain = [](std::size_t n) {
    Json list = Json::array();
    for (std::size_t i = 0; i < n; ++i) list.push_back({{"name", "o" + std::to_string(i)}});
    return list;
  };
  dir.write("templates/Squad.json", Json{{"name", "Squad"}, {"children", plain(9)}}.dump());
  // Each Crowd keeps under the cap; two of them in an Army do not.
  dir.write("templates/Crowd.json", Json{{"name", "Crowd"}, {"children", plain(kMostObjectsPerTemplate * 3 / 5)}}.dump());
  Json squads = Json::array();
  for (std::size_t i = 0; i <= kMostObjectsPerScene / 10; ++i) squads.push_back({{"template", "Squad"}});
  dir.write("templates/Army.json", Json{{"name", "Army"}, {"children", Json::array({{{"template", "Crowd"}}, {{"template", "Crowd"}}})}}.dump());
  struct Case {
    Json scene;
    std::vector<std::string> says;
  } cases[] = {
      {{{"objects", plain(kMostObjectsPerScene + 1)}}, {"more than 20000 objects in one scene"}},
      {{{"objects", squads}}, {"more than 20000 objects in one scene", "\"Squad\""}},
      {{{"objects", Json::array({{{"template", "Army"}}})}}, {"Army.json", "more than 1000 objects in one template"}},
  };
  for (const auto& c : cases) {
    auto file = dir.write("crowded.json", c.scene.dump());
    try {
      world.loadSceneNow(file.string());
      ADD_FAILURE() << "loaded " << c.says[0];
    } catch (const LoadError& e) {
      for (const auto& part : c.says) EXPECT_THAT(e.what(), HasSubstr(part));
    }
  }
  // At the caps, each loads.
  dir.write("templates/Full.json", Json{{"name", "Full"}, {"children", plain(kMostObjectsPerTemplate - 1)}}.dump());
  world.loadSceneNow(dir.write("full.json", Json{{"objects", Json::array({{{"template", "Full"}}})}}.dump()).string());
  EXPECT_EQ(world.allObjects().size(), kMostObjectsPerTemplate);
}

// So many particles can't be told apart: the emitter stops at its cap.
TEST_F(BadData, AnEmitterAskingForBillionsKeepsToItsCap) {
  GameObject* o = world.createObject("sparks");
  auto* emitter = o->addComponent<ParticleEmitter>();
  emitter->maxParticles = 2147483647;
  // At 1/60 s a frame this rate asks for about kMostParticles new particles every frame, so ten
  // frames ask for some ten times the cap, while maxParticles is far too large to be what limits
  // them.
  emitter->rate = ParticleEmitter::kMostParticles * 60.f;
  emitter->Play();
  for (int frame = 0; frame < 10; ++frame) emitter->advance(1.f / 60);
  EXPECT_EQ(int(emitter->particles().size()), ParticleEmitter::kMostParticles);
}

// A bad value is shown cut short, however deep it goes.
TEST(FieldValues, AValueNestedDeepIsShownCutShort) {
  // Wrapped from the inside out by moves, so building it needs no recursion and copies no nested
  // value.
  Json deep = Json::array();
  for (int i = 0; i < 100000; ++i) {
    Json outer = Json::array();
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  int health = 0;
  LoadContext ctx;
  try {
    FieldCodec<int>::read(health, deep, ctx);
    FAIL() << "read a list as an integer";
  } catch (const FieldError& e) {
    // Written out in full, the 100001 nested lists would take 200002 brackets, so a message under
    // 120 characters proves that the value was cut.
    EXPECT_LT(std::string(e.what()).size(), 120u) << e.what();
  }
}

}  // namespace
}  // namespace wf::test
