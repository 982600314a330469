// Atlas files with values that would wrap or turn infinite on their way to
// drawing fail naming the file, the sprite and what is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Atlas.h"
#include "engine/scene/LoadError.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

TEST(AtlasFile, RefusesNumbersThatDoNotFit) {
  struct Case {
    const char* sprite;
    const char* problem;
  } cases[] = {
      {R"({"rect": [0, 0, 10000000000, 4]})", "expected an integer from"},
      {R"({"rect": [0, 0, 2.5, 4]})", "a whole number of pixels"},
      {R"({"rect": [-4, 0, 4, 4]})", "0 or more pixels"},
      {R"({"rect": [0, 0, 4, 4], "pivot": [1e39, 0]})", "out of range"},
  };
  TempDir dir;
  dir.write("a.png", "");
  for (const auto& c : cases) {
    auto file = dir.write("a.json", std::string(R"({"image": "a.png", "sprites": {"s": )") + c.sprite + "}}");
    try {
      Atlas::load("a", file);
      ADD_FAILURE() << "loaded " << c.sprite;
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(file.string() + ": sprite \"s\""));
      EXPECT_THAT(e.what(), HasSubstr(c.problem));
    }
  }
  auto file = dir.write("a.json", R"({"image": "a.png", "pixelsPerUnit": 1e39, "sprites": {}})");
  EXPECT_THROW(Atlas::load("a", file), LoadError);
}

}  // namespace
}  // namespace wf::test
