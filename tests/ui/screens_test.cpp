// The menu's panels and the level's HUD on the screens players have: a wide
// phone, 16:9 and a 4:3 tablet. Nothing a player needs may leave the screen.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/enemies/EnemysHealth.h"
#include "src/ui/BossBar.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

const std::string kMainScene = std::string(WF_SOURCE_ASSETS) + "/scenes/Main Scene.json";

struct Shape {
  int w, h;
};
constexpr Shape kShapes[] = {{2400, 1080}, {1280, 720}, {1024, 768}};

std::string name(Shape s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

class Screens : public ::testing::Test {
 protected:
  void TearDown() override { Screen::setSize(1280, 720); }
  Rect rect(const std::string& path) {
    GameObject* o = game.world.findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return o->getComponent<UIRect>()->screenRect();
  }
  void expectOnScreen(const std::string& path, Shape s) {
    game.ui.layout(game.world, s.w, s.h);
    Rect r = rect(path);
    EXPECT_GT(r.w, 0) << path;
    EXPECT_GE(r.x, -0.5f) << path;
    EXPECT_GE(r.y, -0.5f) << path;
    EXPECT_LE(r.x + r.w, s.w + 0.5f) << path;
    EXPECT_LE(r.y + r.h, s.h + 0.5f) << path;
  }
  GameWorld game;
};

TEST_F(Screens, EveryMenuPanelsFrameAndCloseButtonLieInsideTheScreen) {
  struct Panel {
    const char* opener;  // the main menu's button
    const char* panel;
    std::vector<std::string> parts;  // what must show whole: its frame and its way out
  } panels[] = {
      {"Play", "Level Select", {"Frame/Board", "Frame/Title", "Close", "Back", "Next"}},
      {"Store", "Store", {"Frame/Board", "Frame/Title", "Close", "Coins", "Shop/Card1", "Shop/Card5"}},
      {"Upgrade", "Upgrade", {"Frame/Board", "Frame/Title", "1/Cancel", "1/Upgrade", "1/Info"}},
      {"Credits", "Credits", {"Frame/Board", "Frame/Title", "Close"}},
      {"Exit", "Message Box", {"Frame/Board", "Accept", "Cancel", "Detail"}},
      {"Settings", "Settings", {"Frame/Board", "Frame/Title", "Close", "Tabs/General", "Tabs/Gamepad",
                                "General/Window/More", "Status"}},
  };
  for (Shape s : kShapes) {
    SCOPED_TRACE(name(s));
    Screen::setSize(s.w, s.h);
    for (const Panel& p : panels) {
      SCOPED_TRACE(p.panel);
      game.world.loadSceneNow(kMainScene);
      game.frames(1);
      game.world.findByPath(std::string("Canvas/Main Menu/") + p.opener)->getComponent<UIButton>()->click();
      game.frames(40);  // past the opening animation
      ASSERT_TRUE(game.world.findByPath(std::string("Canvas/") + p.panel)->activeSelf());
      for (const std::string& part : p.parts) expectOnScreen(std::string("Canvas/") + p.panel + "/" + part, s);
    }
    // The coin video's wait is told over the menu, on two lines at most.
    game.prefs.setInt("TimeADS", 60);
    game.world.loadSceneNow(kMainScene);
    game.frames(1);
    game.world.findByPath("Canvas/Main Menu/Free Coins")->getComponent<UIButton>()->click();
    game.frames(2);
    expectOnScreen("Canvas/InfoADS", s);
    game.prefs.setInt("TimeADS", 0);
  }
}

// The settings panel over the pause menu: the level's canvas keeps its
// height, so on a 4:3 screen the panel has less width than in the menu.
TEST_F(Screens, TheSettingsPanelOfThePauseMenuLiesInsideTheScreen) {
  game.load(R"({"name": "level1", "objects": [{"template": "LevelHUD"}]})");
  game.frames(1);
  game.world.findByPath("Information/Pause Menu")->setActive(true);
  game.world.findByPath("Information/Pause Menu/Panel/Settings")->getComponent<UIButton>()->click();
  game.frames(40);
  for (Shape s : kShapes) {
    SCOPED_TRACE(name(s));
    for (const char* part : {"Frame/Board", "Frame/Title", "Close", "Tabs/General", "Tabs/Gamepad", "General/Window/More"})
      expectOnScreen(std::string("Information/Settings/") + part, s);
    game.world.findByPath("Information/Settings/Tabs/Keyboard")->getComponent<UIButton>()->click();
    for (const char* part : {"Controls/Row9/Key", "Controls/Reset"}) expectOnScreen(std::string("Information/Settings/") + part, s);
    game.world.findByPath("Information/Settings/Tabs/General")->getComponent<UIButton>()->click();
  }
}

// The boss bar has its own place on the HUD: below the clock, clear of the
// life, power, heart, orb and coin rows and of the pause button, on every shape.
TEST_F(Screens, TheBossBarShowsOnlyForAWakeBossAndOverlapsNothingOnTheHud) {
  Input::setLastDevice(InputSource::Touch);
  game.load(R"({"name": "level1", "objects": [{"template": "LevelHUD"}, {"template": "TouchOverlay"},
      {"name": "Boss", "components": [{"type": "EnemysHealth", "TotalHealth": 1000, "CurrentHealth": 1000}]}]})");
  game.frames(1);
  GameObject* bar = game.world.findByPath("Information/Boss Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->findChild("Frame")->activeSelf()) << "no boss awake";
  auto* boss = game.find("Boss")->getComponent<EnemysHealth>();
  BossBar::follow(game.world, boss, "Crag Dragon");
  boss->ChangedHealth(-250);
  game.frames(1);
  EXPECT_TRUE(bar->findChild("Frame")->activeSelf());
  EXPECT_EQ(bar->findChild("Name")->getComponent<UIText>()->text, "Crag Dragon");
  EXPECT_FLOAT_EQ(bar->findChild("Fill")->localScale().x, 0.75f);

  const char* hud[] = {"Information/Life Frame", "Information/Power Frame", "Information/THeart",
                       "Information/TWishorbTotal", "Information/TCoins", "Information/TTime",
                       "Touch/Touch Overlay/Pause-Button"};
  for (Shape s : kShapes) {
    SCOPED_TRACE(name(s));
    Screen::setSize(s.w, s.h);
    for (const char* part : {"Information/Boss Bar/Frame", "Information/Boss Bar/Name"}) {
      expectOnScreen(part, s);
      Rect mine = rect(part);
      for (const char* other : hud) {
        Rect r = rect(other);
        const bool apart = mine.x >= r.x + r.w || r.x >= mine.x + mine.w || mine.y >= r.y + r.h || r.y >= mine.y + mine.h;
        EXPECT_TRUE(apart) << part << " covers " << other;
      }
    }
  }

  BossBar::release(game.world, boss);
  game.frames(1);
  EXPECT_FALSE(bar->findChild("Frame")->activeSelf()) << "asleep again";
  BossBar::follow(game.world, boss, "Crag Dragon");
  boss->ChangedHealth(-5000);
  game.frames(1);
  EXPECT_FALSE(bar->findChild("Frame")->activeSelf()) << "dead";
}

// Level 1 tells the goal as it starts, beside an orb count out of seven.
TEST_F(Screens, LevelOneTellsTheGoalForItsFirstSeconds) {
  game.world.loadSceneNow(std::string(WF_SOURCE_ASSETS) + "/scenes/level1.json");
  game.frames(2);
  GameObject* hint = game.world.findByPath("Information/Hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(hint->getComponent<UIText>()->text, "Find the seven wishorbs to open the portal");
  EXPECT_EQ(game.world.findByPath("Information/TWishorb")->getComponent<UIText>()->text, "00");
  EXPECT_EQ(game.world.findByPath("Information/TWishorbTotal")->getComponent<UIText>()->text, "/07");
  for (Shape s : kShapes) expectOnScreen("Information/Hint", s);
  game.seconds(5.5f);
  EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
}  // namespace wf::test
