// Asset roots: the build tree's own, and folders given together (WISHORB_ASSETS).
#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

// Generated assets come first, so they hide a source file of the same name. A name found in no
// root still yields a path, under the last root.
TEST(AssetRoots, ABuildTreeFindsItsGeneratedAssetsThenTheSources) {
  ASSERT_GE(Assets::roots().size(), 2u);
  EXPECT_EQ(Assets::roots().front(), std::filesystem::path(WF_GENERATED_ASSETS));
  EXPECT_EQ(Assets::roots().back(), std::filesystem::path(WF_SOURCE_ASSETS));
  EXPECT_EQ(Assets::path("layers.json"), std::filesystem::path(WF_SOURCE_ASSETS) / "layers.json");
  EXPECT_EQ(Assets::path("no such file"), std::filesystem::path(WF_SOURCE_ASSETS) / "no such file");
}

// The leading, doubled and trailing colons each make an empty part, yet only two roots are added.
// A file in both folders comes from the first, and one in neither falls through to the older
// roots.
TEST(AssetRoots, FoldersGivenTogetherComeFirstInTheirOrderAndEmptyPartsAreSkipped) {
  TempDir first, second;
  first.write("layers.json", "{}");
  second.write("layers.json", "{}");
  second.write("only-here.json", "{}");
  // A copy, so its size stays the old one after addRoots().
  auto before = Assets::roots();
  Assets::addRoots(":" + first.path().string() + "::" + second.path().string() + ":");

  ASSERT_EQ(Assets::roots().size(), before.size() + 2);
  EXPECT_EQ(Assets::roots()[0], first.path());
  EXPECT_EQ(Assets::roots()[1], second.path());
  EXPECT_EQ(Assets::path("layers.json"), first.path() / "layers.json");
  EXPECT_EQ(Assets::path("only-here.json"), second.path() / "only-here.json");
  EXPECT_EQ(Assets::path("physics.json"), std::filesystem::path(WF_SOURCE_ASSETS) / "physics.json");
}

}  // namespace
}  // namespace wf::test
