// What the loader makes of a map's layers, and maps it must refuse: each the
// smallest file that once crashed the game, hung it, or loaded a level without
// ground; every refusal names the map file and the field.
#include "engine/tiled/TiledMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Registry.h"

namespace wf {
namespace {

// The build supplies WF_TEST_DATA as the root of the test files, so the tests do not depend on the
// working directory.
const std::filesystem::path kMaps = std::filesystem::path(WF_TEST_DATA) / "maps";

// Gives the refusal's text, or "loaded" when the map was accepted, so a map wrongly let through
// shows that word in the failure message. Only LoadError counts as a refusal; another exception
// fails the test.
std::string loadError(const std::string& map) {
  SceneDesc scene;
  try {
    readTiledMap(scene, kMaps / map);
  } catch (const LoadError& e) {
    return e.what();
  }
  return "loaded";
}

TEST(TiledMap, TheGoodMapLoadsItsGroundAndMarker) {
  SceneDesc scene;
  // The loader fills in a scene description and creates no live objects, so no World is needed.
  readTiledMap(scene, kMaps / "good.tmj");
  // Stops the test if the count is wrong, since the lines below index both entries.
  ASSERT_EQ(scene.objects.size(), 2u);
  EXPECT_EQ(scene.objects[0].name, "ground");
  EXPECT_EQ(scene.objects[1].name, "map start");
}

// A one-way layer's planks: the top 28 px of each cell, row by row (a plank
// above another is landed on at its own top), each collider one-way.
TEST(TiledMap, PlanksAreOneWayStripsAlongTheTopOfTheirRows) {
  SceneDesc scene;
  readTiledMap(scene, kMaps / "planks.tmj");
  ASSERT_EQ(scene.objects.size(), 1u);
  // What is compared for each collider: its centre and size in world units, and whether it can be
  // passed from below.
  struct Strip {
    Vec2 center, size;
    bool oneWay;
  };
  std::vector<Strip> strips;
  // The layer becomes one object, and its colliders sit on children whose positions give their
  // centres.
  for (const ObjectDesc& o : scene.objects[0].children)
    for (const ComponentDesc& c : o.components) {
      if (c.type->name != "BoxCollider") continue;
      // Starts with a zero size and oneWay false, so a field that the loader failed to set fails
      // the checks below.
      Strip s{o.position, {}, false};
      // Components are still pairs of a field and its JSON value at this stage, so the values are
      // converted here.
      for (const auto& [field, value] : c.fields) {
        if (field->name == "size") s.size = {value[0].get<float>(), value[1].get<float>()};
        if (field->name == "oneWay") s.oneWay = value.get<bool>();
      }
      strips.push_back(s);
    }
  ASSERT_EQ(strips.size(), 2u);
  // At 100 pixels to the unit, 28 px is 0.28, and a strip's centre lies 0.14 below the top of its
  // row: 2 - 0.14 = 1.86 for the upper row and 1 - 0.14 = 0.86 for the lower. The second strip is
  // 2 wide with its centre at 1, so neighbouring cells in a row share one collider, while the two
  // rows stay separate.
  for (auto [strip, center, width] : {std::tuple{strips[0], Vec2{0.5f, 1.86f}, 1.f}, {strips[1], Vec2{1, 0.86f}, 2.f}}) {
    EXPECT_NEAR(strip.center.x, center.x, 1e-5f);
    EXPECT_NEAR(strip.center.y, center.y, 1e-5f);
    EXPECT_NEAR(strip.size.x, width, 1e-5f);
    EXPECT_NEAR(strip.size.y, 0.28f, 1e-5f);
    EXPECT_TRUE(strip.oneWay);
  }
}

// A region of a long level holds its objects as children, where they stood.
TEST(TiledMap, AnObjectWithAParentBecomesItsChildKeepingItsPlace) {
  SceneDesc scene;
  readTiledMap(scene, kMaps / "parented.tmj", {10, 0});
  ASSERT_EQ(scene.objects.size(), 2u);
  const ObjectDesc& region = scene.objects[0];
  EXPECT_EQ(region.name, "region");
  EXPECT_EQ(scene.objects[1].name, "loose");
  ASSERT_EQ(region.children.size(), 1u);
  EXPECT_EQ(region.children[0].name, "guard");
  Vec2 world = region.position + region.children[0].position;
  EXPECT_NEAR(world.x, 13, 1e-5f);
  EXPECT_NEAR(world.y, 0.5f, 1e-5f);
}

// A map file to refuse, and a part of the message that must name the place of the fault.
struct BadMap {
  const char* file;
  const char* says;
};
// Makes GoogleTest show the file name for a failing case.
void PrintTo(const BadMap& b, std::ostream* os) { *os << b.file; }

class BadMapTest : public ::testing::TestWithParam<BadMap> {};

TEST_P(BadMapTest, IsRefusedNamingTheFileAndField) {
  std::string error = loadError(GetParam().file);
  EXPECT_THAT(error, ::testing::HasSubstr((kMaps / GetParam().file).string()));
  EXPECT_THAT(error, ::testing::HasSubstr(GetParam().says));
  EXPECT_LT(error.size(), 600u) << "a long name is shown cut";
}

INSTANTIATE_TEST_SUITE_P(
    Maps, BadMapTest,
    ::testing::Values(
        BadMap{"property_without_value.tmj", "tile layer \"ground\", property \"collider\": has no \"value\""},
        BadMap{"object_layer_without_objects.tmj", "object layer \"markers\", field \"objects\""},
        BadMap{"layer_width_negative.tmj", "tile layer \"ground\", field \"width\": must be from 1"},
        BadMap{"tile_width_zero.tmj", "field \"tilewidth\": must be from 1"},
        BadMap{"tile_width_1e39.tmj", "field \"tilewidth\": expected a whole number"},
        BadMap{"tile_height_negative.tmj", "field \"tileheight\": must be from 1"},
        BadMap{"map_65536_squared.tmj", "the layer's data does not match its size"},
        BadMap{"tile_id_true.tmj", "field \"data\": cell 0 is not a tile id"},
        BadMap{"tile_id_fraction.tmj", "field \"data\": cell 0 is not a tile id"},
        BadMap{"tile_id_1e30.tmj", "field \"data\": cell 0 is not a tile id"},
        BadMap{"object_x_1e300.tmj", "object 1 \"map start\" of layer \"markers\", field \"x\": must be from"},
        BadMap{"object_rotation_1e39.tmj", "field \"rotation\": must be from"},
        BadMap{"object_x_a_word.tmj", "field \"x\": expected a number"},
        BadMap{"tileset_source_absolute.tmj", "field \"source\": must name a file in the map's folder"},
        BadMap{"tileset_source_outside.tmj", "field \"source\": must name a file in the map's folder"},
        BadMap{"tile_missing_from_atlas.tmj", "tile layer \"ground\", tile 1 at (0, 0): SpriteRenderer.sprite"},
        BadMap{"layers_not_a_list.tmj", "field \"layers\": expected a list"},
        BadMap{"property_name_a_number.tmj", "field \"name\": expected a string"},
        BadMap{"parent_missing.tmj", "object 1, property \"parent\": refers to object 7, which the map does not have"},
        BadMap{"parent_nested.tmj", "object 3, property \"parent\": its parent has a parent of its own"},
        BadMap{"parent_a_string.tmj", "object 2, property \"parent\": must be an object property"},
        BadMap{"plank_height_zero.tmj", "tile layer \"platforms\", property \"colliderHeight\": must be from 1 to the tile height (100 px)"},
        // Once dropped without a word: the level had no ground and the fighter fell for ever.
        BadMap{"layer_without_type.tmj", "layer \"ground\", field \"type\": missing"},
        // Once blamed on the scene's object when the tiles were built.
        BadMap{"sorting_layer_unknown.tmj", "tile layer \"ground\", property \"sortingLayer\": no sorting layer named \"Nowhere\""},
        BadMap{"object_type_300.tmj", "field \"type\": no template: the name \"GGG"},
        BadMap{"tileset_source_300.tmj", "field \"source\": the name \"sss"}),
    [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

// The refusal quotes nothing of a file outside the map's folder.
TEST(TiledMap, TilesetOutsideTheFolderIsNotRead) {
  // The list above already checks that this map is refused; this adds that the message repeats
  // none of the other file's text.
  EXPECT_THAT(loadError("tileset_source_absolute.tmj"), ::testing::Not(::testing::HasSubstr("root")));
}

}  // namespace
}  // namespace wf
