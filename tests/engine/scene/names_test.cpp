// A layer, sorting layer or tag the game does not have fails loudly, naming it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Probe.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

// Runs each lookup from a table and expects UnknownName with the wrong name in quotes. The calls
// are stored as functions so that they throw inside the try block, not while the table is built.
TEST(UnknownNames, InCodeThrowNamingThem) {
  World world;
  GameObject* o = world.createObject("Hero");
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* name;
  };
  // The mask case mixes a known layer with an unknown one, so a single bad name is enough to
  // throw. "Hero" is the object's name but no tag, so setting it as one must fail too.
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
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const UnknownName& e) {
      EXPECT_THAT(e.what(), HasSubstr(std::string("\"") + c.name + "\"")) << c.what;
    }
  }
  // Known names still work: a mask of one layer has just the bit at that layer's index set.
  EXPECT_EQ(Layers::mask({"Ground"}).bits, 1u << Layers::named("Ground"));
  // An object that was given no tag carries "Untagged", which counts as a known name.
  EXPECT_TRUE(o->compareTag("Untagged"));
}

// A method named in code: a message that no component takes, and a delayed
// call (or its cancel and query) that this component has no method for.
TEST(UnknownNames, MethodsInCodeThrowNamingObjectComponentAndMethod) {
  World world;
  // Hero is placed under Level so that messages must show the whole path, "Level/Hero", and not
  // only the object's name.
  GameObject* hero = world.createObject("Hero", world.createObject("Level"));
  auto* probe = hero->addComponent<Probe>();
  hero->addComponent<Ticker>();
  struct Case {
    const char* what;
    std::function<void()> call;
    std::vector<std::string> named;
  };
  // "Helo" matches no method at all, while Add exists on Probe but takes an int. It therefore
  // fails both with a string and through invoke, which passes no argument.
  for (const Case& c : std::vector<Case>{
           {"message", [&] { hero->sendMessage("Helo"); }, {"\"Level/Hero\"", "Probe, Ticker", "\"Helo\""}},
           {"message with an argument no one takes", [&] { hero->sendMessage("Add", std::string("five")); },
            {"\"Level/Hero\"", "\"Add\"", "a string"}},
           {"delayed call", [&] { probe->invoke("Helo", 1); }, {"\"Level/Hero\"", "\"Probe\"", "\"Helo\""}},
           {"repeating call", [&] { probe->invokeRepeating("Helo", 1, 1); }, {"\"Probe\"", "\"Helo\""}},
           {"delayed call of a method that needs an argument", [&] { probe->invoke("Add", 1); },
            {"\"Probe\"", "\"Add\"", "an int"}},
           {"cancel", [&] { probe->cancelInvoke("Helo"); }, {"\"Probe\"", "\"Helo\""}},
           {"query", [&] { probe->isInvoking("Helo"); }, {"\"Probe\"", "\"Helo\""}},
       }) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const UnknownName& e) {
      for (const auto& n : c.named) EXPECT_THAT(e.what(), HasSubstr(n)) << c.what;
    }
  }
  // Hello is a method Probe has, so asking about it does not throw. Nothing is scheduled, so the
  // answer is false.
  EXPECT_FALSE(probe->isInvoking("Hello"));
  hero->sendMessage("Add", 2);  // the Ticker, without it, is skipped
  // Add raises health by its argument, so 12 after adding 2 means that it started at 10.
  EXPECT_EQ(probe->health, 12);
}

TEST(UnknownNames, InDataFailTheLoadNamingFileObjectAndField) {
  TempDir dir;
  World world;
  // Each pair holds the JSON of one object and the unknown name its error must quote. The same
  // World serves every pair, since each load is expected to fail.
  for (const auto& [object, expected] : std::vector<std::pair<std::string, std::string>>{
           {R"({"name": "a", "layer": "NoSuchLayer"})", "NoSuchLayer"},
           {R"({"name": "a", "tag": "NoSuchTag"})", "NoSuchTag"},
           {R"({"name": "a", "components": [{"type": "SpriteRenderer", "sortingLayer": "NoSuchSorting"}]})",
            "NoSuchSorting"},
       }) {
    auto file = dir.write("scene.json", R"({"name": "s", "objects": [)" + object + "]}");
    try {
      world.loadSceneNow(file.string());
      ADD_FAILURE() << object << ": loaded";
    } catch (const LoadError& e) {
      // The full path of the scene file is expected, not only its name.
      EXPECT_THAT(e.what(), HasSubstr(file.string())) << object;
      EXPECT_THAT(e.what(), HasSubstr("object \"a\"")) << object;
      EXPECT_THAT(e.what(), HasSubstr("\"" + expected + "\"")) << object;
    }
  }
}

}  // namespace
}  // namespace wf::test
