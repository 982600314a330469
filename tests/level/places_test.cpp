// The real level scenes' looks: each draws its own sky, far and middle layers
// (scrolled by their depth) and ground, and no level looks like the one built
// before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "src/level/Parallaxing.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

struct Look {
  std::string sky, far, mid;
  std::set<std::string> groundAtlases;  // the atlases the ground tiles come from
};

int levelNumber(const std::string& scene) { return std::stoi(scene.substr(5)); }

// Every level scene there is, in build order.
std::vector<std::string> levelScenes() {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::path("scenes"))) {
    std::string name = entry.path().stem().string();
    if (name.rfind("level", 0) == 0) out.push_back(name);
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return levelNumber(a) < levelNumber(b); });
  return out;
}

Look lookOf(const std::string& level) {
  GameWorld game;
  Json build = readJsonFile(Assets::path("scenes/build.json"));
  game.world.setBuildList(build.at("scenes").get<std::vector<std::string>>(), Assets::path("scenes"));
  game.world.loadSceneNow(level);
  game.frames(1);
  Look look;
  auto backdrop = [&](const char* name) -> std::string {
    GameObject* o = game.world.find(name);
    auto* sr = o ? o->getComponent<SpriteRenderer>() : nullptr;
    if (!sr || !sr->sprite) {
      ADD_FAILURE() << "no drawn " << name;
      return "";
    }
    // Drawn in its own colours: a tinted backdrop takes the slow way to the screen.
    EXPECT_EQ(sr->color, Color{}) << name << " is tinted";
    return sr->sprite.name();
  };
  look.sky = backdrop("sky");
  look.far = backdrop("Far");
  look.mid = backdrop("Mid");
  // The far layer follows more of the camera's moves than the middle one, and
  // both less than the ground: they scroll by depth.
  GameObject* far = game.world.find("Far");
  GameObject* mid = game.world.find("Mid");
  EXPECT_TRUE(far && mid && far->tag() == "BackGround" && mid->tag() == "BackGround") << "not scrolled by depth";
  if (far && mid) { EXPECT_TRUE(-1 < far->depth() && far->depth() < mid->depth() && mid->depth() < 0); }
  bool scrolled = false;
  for (GameObject* o : game.world.allObjects()) scrolled = scrolled || o->getComponent<Parallaxing>();
  EXPECT_TRUE(scrolled) << "no parallax";
  for (GameObject* o : game.world.allObjects())
    if (auto* sr = o->getComponent<SpriteRenderer>(); sr && sr->sprite) {
      const std::string& name = sr->sprite.name();
      if (name.find("/ground_top") != std::string::npos) look.groundAtlases.insert(name.substr(0, name.find('/')));
    }
  return look;
}

TEST(LevelPlaces, EachLevelDrawsItsOwnBackdropAndGroundUnlikeTheLevelBefore) {
  std::vector<std::string> levels = levelScenes();
  ASSERT_GE(levels.size(), 2u);
  Look before;
  for (const auto& level : levels) {
    SCOPED_TRACE(level);
    Look look = lookOf(level);
    ASSERT_EQ(look.groundAtlases.size(), 1u) << "one tile set draws the ground";
    // Far and middle stay apart, so that each can scroll at a rate of its own.
    EXPECT_NE(look.far, look.mid);
    if (!before.sky.empty()) {
      EXPECT_NE(look.sky, before.sky) << "the same sky as the level before";
      EXPECT_NE(look.far, before.far) << "the same far layer as the level before";
      EXPECT_NE(look.groundAtlases, before.groundAtlases) << "the same ground as the level before";
    }
    before = look;
  }
}

}  // namespace
}  // namespace wf::test
