// A layer, sorting layer or tag the game does not have fails loudly, naming it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

// Runs calls that take a layer, sorting layer or tag name with one that does not exist. "Hero" is
// a good object name but not a tag, so setTag must not accept it.
TEST(UnknownNames, InCodeThrowNamingThem) {
  World world;
  GameObject* o = world.createObject("Hero");
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* name;
  };
  // The lambdas delay the calls until the try block below; those that need the object or world
  // capture them by reference, and both outlive the loop.
  for (const Case& c : std::vector<Case>{
           {"layer mask", [] { Layers::mask({"Ground", "NoSuchLayer"}); }, "NoSuchLayer"},
           {"layer", [] { Layers::named("Grund"); }, "Grund"},
           {"sorting layer", [] { SortingLayer::named("Foreground2"); }, "Foreground2"},
           {"set tag", [&] { o->setTag("Hero"); }, "Hero"},
           {"compare tag", [&] { o->compareTag("Enemy"); }, "Enemy"},
           {"find by tag", [&] { world.findWithTag("Coins"); }, "Coins"},
           {"find all by tag", [&] { world.findAllWithTag("Coins"); }, "Coins"},
       }) {
    try {
      c.call();
      // Reached only when nothing was thrown. It records the failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const UnknownName& e) {
      // The quotes are part of the match, so a longer name that merely contains this one does not
      // pass.
      EXPECT_THAT(e.what(), HasSubstr(std::string("\"") + c.name + "\"")) << c.what;
    }
  }
  // A mask has one bit per layer, at the layer's index: index 3 would give 8.
  EXPECT_EQ(Layers::mask({"Ground"}).bits, 1u << Layers::named("Ground"));
  // The refused setTag above must have left the object with its starting tag.
  EXPECT_TRUE(o->compareTag("Untagged"));
}

TEST(UnknownNames, InDataFailTheLoadNamingFileObjectAndField) {
  TempDir dir;
  World world;
  for (const auto& [object, expected] : std::vector<std::pair<std::string, std::string>>{
           {R"({"name": "a", "layer": "NoSuchLayer"})", "NoSuchLayer"},
           {R"({"name": "a", "tag": "NoSuchTag"})", "NoSuchTag"},
           {R"({"name": "a", "components": [{"type": "SpriteRenderer", "sortingLayer": "NoSuchSorting"}]})",
            "NoSuchSorting"},
       }) {
    // The object text is spliced into an otherwise good scene, so the name under test is the only
    // thing to refuse.
    auto file = dir.write("scene.json", R"({"name": "s", "objects": [)" + object + "]}");
    try {
      world.loadSceneNow(file.string());
      ADD_FAILURE() << object << ": loaded";
    } catch (const LoadError& e) {
      // The full path is expected here, not just the file name.
      EXPECT_THAT(e.what(), HasSubstr(file.string())) << object;
      EXPECT_THAT(e.what(), HasSubstr("object \"a\"")) << object;
      EXPECT_THAT(e.what(), HasSubstr("\"" + expected + "\"")) << object;
    }
  }
}

}  // namespace
}  // namespace wf::test
