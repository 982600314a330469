/*
 * Builds an Engine from build lists written to a temporary folder. A good list must give its scene
 * names in file order and the start scene, which then loads by name alone. A bad list must make
 * the constructor throw a LoadError carrying the file path, the quoted field and the problem.
 */
#include "engine/runtime/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(BuildList, NamesTheScenesAndWhereToStart) {
  TempDir dir;
  dir.write("second.json", R"({"name": "second", "objects": [{"name": "here"}]})");
  // Only second.json exists in the folder, so a listed scene such as "first" need not have a file
  // for the list to be accepted.
  Engine engine(1, dir.write("build.json", R"({"start": "second", "scenes": ["first", "second"]})"));
  EXPECT_THAT(engine.world.buildList(), ElementsAre("first", "second"));
  EXPECT_EQ(engine.startScene(), "second");
  engine.world.loadSceneNow(engine.startScene());  // from the build list's own folder
  EXPECT_NE(engine.world.find("here"), nullptr);
}

struct BadList {
  const char* name;
  const char* text;
  const char* field;
  const char* problem;
};
// GoogleTest finds this by argument type and prints the JSON text when a case fails.
void PrintTo(const BadList& b, std::ostream* os) { *os << b.text; }

class BadBuildList : public ::testing::TestWithParam<BadList> {};

TEST_P(BadBuildList, IsRefusedNamingTheFileAndField) {
  TempDir dir;
  auto file = dir.write("build.json", GetParam().text);
  try {
    Engine engine(1, file);
    FAIL() << "accepted " << GetParam().text;
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr(file.string()));
    // The quotes are part of the match, so the bare word elsewhere in the message doesn't count.
    EXPECT_THAT(e.what(), HasSubstr(std::string("\"") + GetParam().field + "\""));
    EXPECT_THAT(e.what(), HasSubstr(GetParam().problem));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BadBuildList,
    ::testing::Values(BadList{"NotAnObject", R"(["level1"])", "scenes", "expected a list"},
                      BadList{"ScenesNotAList", R"({"scenes": "level1"})", "scenes", "expected a list"},
                      BadList{"SceneANumber", R"({"scenes": ["level1", 2]})", "scenes", "every entry must be a scene name"},
                      BadList{"StartANumber", R"({"scenes": ["level1"], "start": 1})", "start", "expected a scene name"},
                      BadList{"StartOutOfRange", R"({"scenes": ["level1"], "start": 1e400})", "start", "out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wf::test
