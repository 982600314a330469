// The level's HUD, pause menu, lose menu and direction pad in a small level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "player/TestLevel.h"
#include "src/core/Library.h"
#include "src/ui/DPad.h"
#include "src/ui/Information.h"
#include "src/ui/Menus.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

// The player's test level with the touch controls, listed in a build list
// after a stand-in menu scene, so that restart and exit have somewhere to go.
class Hud : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::setLastDevice(InputSource::Touch);
    std::string scene = level(false);
    const std::string hud = R"({"template": "LevelHUD"})";
    // The level's text must contain the HUD entry exactly as written here; if it did not, find
    // would return npos and replace would throw.
    scene.replace(scene.find(hud), hud.size(), hud + R"(, {"template": "TouchOverlay"})");
    // The level is written to disk as well as loaded from memory, because restarting and loading
    // by name go through the build list's folder.
    game.dir.write("scenes/level1.json", scene);
    game.dir.write("scenes/Main Scene.json", R"({"name": "Main Scene", "objects": [{"name": "menu"}]})");
    game.world.setBuildList({"Main Scene", "level1"}, game.dir.path() / "scenes");
    game.load(scene);
    game.frames(2);
  }
  // These helpers look their object up on every call, so they still give the current one after a
  // scene has been reloaded. They dereference without a check, so the object must exist in the
  // active scene.
  Information& info() { return *game.find("Information")->getComponent<Information>(); }
  // A lookup by path also finds the menu while it is closed, which the tests rely on when they
  // check that it is inactive.
  GameObject& pauseMenu() { return *game.world.findByPath("Information/Pause Menu"); }
  GameObject& overlay() { return *game.world.findByPath("Touch/Touch Overlay"); }
  std::string text(const std::string& path) { return game.world.findByPath(path)->getComponent<UIText>()->text; }
  void click(const std::string& name) {
    GameObject* button = game.find(name);
    // A failed assertion only leaves this helper; the test that called it carries on.
    ASSERT_NE(button, nullptr) << name;
    button->getComponent<UIButton>()->click();
  }
  // Runs a frame so that the key press takes effect. It does not promise a pause: with no hearts
  // left the game keeps running.
  void pause() {
    game.tap(Key::Escape);
    game.frames(1);
  }
  GameWorld game;
};

TEST_F(Hud, TheLevelTimeReadsMinutesAndSecondsWithoutCuttingMinutes) {
  // 75 seconds are 1 * 60 + 15, shown as 01:15. The last case is past an hour: minutes are not
  // wrapped at 60 and may take three digits.
  for (auto [seconds, shown] : {std::pair{0, "00:00"}, {59, "00:59"}, {75, "01:15"}, {3599, "59:59"}, {6000, "100:00"}}) {
    info().MyTime = seconds;
    // Has to be set again in each round, because GetTime in the round before switched it off.
    info().IsCountTime = true;
    EXPECT_EQ(info().GetTime(), shown);
    EXPECT_FALSE(info().IsCountTime);  // reading it stops the timer
  }
}

TEST_F(Hud, TheTimerCountsGameSecondsOnTheHudAndStopsWhenRead) {
  game.seconds(3.1f);
  EXPECT_EQ(info().MyTime, 3);
  EXPECT_EQ(text("Information/TTime"), "00:03");
  EXPECT_EQ(info().GetTime(), "00:03");
  game.seconds(3);
  EXPECT_EQ(info().MyTime, 4);  // the tick under way still adds its second
  EXPECT_EQ(text("Information/TTime"), "00:03") << "the clock agrees with the time the level-cleared panel read";
}

TEST_F(Hud, TheBackKeyPausesGameTimeWhileTheMenuAndItsAnimationGoOn) {
  pause();
  EXPECT_EQ(game.world.timeScale(), 0);
  EXPECT_TRUE(pauseMenu().activeSelf());
  EXPECT_FALSE(overlay().activeSelf());
  Vec2 at = game.player().position();
  float timer = game.world.time().time;
  // The pointer stays valid through closing and reopening, since the menu is only switched
  // inactive and not destroyed.
  auto* menuAnim = pauseMenu().getComponent<Animator>();
  float glowFrom = menuAnim->clipTime();
  game.seconds(0.5f);
  EXPECT_EQ(game.player().position(), at);
  // Game time and the player stand still while the menu's clip moves on, so its animator must not
  // follow the time scale.
  EXPECT_EQ(game.world.time().time, timer);
  EXPECT_NE(menuAnim->clipTime(), glowFrom);

  // The key opens the menu but does not close it; only Resume brings the game back.
  game.tap(Key::Escape);  // again while paused: still paused
  game.frames(2);
  EXPECT_EQ(game.world.timeScale(), 0);
  EXPECT_TRUE(pauseMenu().activeSelf());

  click("Resume");
  EXPECT_EQ(game.world.timeScale(), 1);
  EXPECT_FALSE(pauseMenu().activeSelf());
  EXPECT_TRUE(overlay().activeSelf());
  EXPECT_TRUE(game.find("Pause-Button")->activeInHierarchy());
  // Checks that movement works again and not only that the time scale was restored.
  game.hold(Key::D);
  game.seconds(0.5f);
  EXPECT_GT(game.player().position().x, at.x + 1);

  // Each time it opens, the menu pops up before its glow goes round.
  EXPECT_EQ(menuAnim->currentState(), "Idle");
  // The animator was left in Idle, so this shows that reopening starts it again from Open, with
  // the panel still below full size in the first frame.
  pause();
  EXPECT_EQ(menuAnim->currentState(), "Open");
  EXPECT_LT(game.world.findByPath("Information/Pause Menu/Panel")->localScale().x, 1);
}

TEST_F(Hud, WithNoHeartsLeftTheBackKeyDoesNothing) {
  // Hearts are the only thing changed from the pause test, so they alone decide that the key is
  // ignored.
  Library::run().Myheart = 0;
  pause();
  EXPECT_EQ(game.world.timeScale(), 1);
  EXPECT_FALSE(pauseMenu().activeSelf());
  EXPECT_TRUE(overlay().activeSelf());
}

TEST_F(Hud, TheSoundSwitchIsStoredAndShown) {
  // Written before the menu opens, so the label and the volume have to be taken from the stored
  // value.
  Prefs::current().setInt("Sound", 0);
  pause();
  EXPECT_EQ(text("Information/Pause Menu/Panel/Sound/Label"), "Sound : OFF");
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_EQ(Library::GetSound(), 0);  // showing leaves it as it was
  click("Sound");
  EXPECT_EQ(text("Information/Pause Menu/Panel/Sound/Label"), "Sound : ON");
  // The fallback of -1 differs from both stored values, so a missing entry cannot pass for on or
  // off.
  EXPECT_EQ(Prefs::current().getInt("Sound", -1), 1);
  EXPECT_EQ(AudioListener::volume(), 1);
  click("Sound");
  EXPECT_EQ(text("Information/Pause Menu/Panel/Sound/Label"), "Sound : OFF");
  EXPECT_EQ(Prefs::current().getInt("Sound", -1), 0);
}

TEST_F(Hud, RestartReloadsTheLevelAtFullSpeedWithThreeHearts) {
  // One heart, a paused game and a moved player each differ from a fresh level, so every check
  // after the restart can fail if its part is not reset.
  Library::run().Myheart = 1;
  pause();
  game.player().setPosition({5, 2});
  click("Restart");
  // Gives the reload time to finish before the scene is examined.
  game.frames(2);
  EXPECT_EQ(game.world.activeScene().name, "level1");
  EXPECT_EQ(game.world.timeScale(), 1);
  EXPECT_EQ(Library::run().Myheart, 3);
  EXPECT_FALSE(pauseMenu().activeSelf());
  EXPECT_NEAR(game.player().position().x, 0, 0.1);
}

TEST_F(Hud, ExitGoesToTheMenuSceneWithThreeHearts) {
  Library::run().Myheart = 2;
  pause();
  click("Exit");
  game.frames(1);
  EXPECT_EQ(game.world.activeScene().name, "Main Scene");
  // The pause had set the scale to 0; if Exit left it there, the menu scene would start frozen.
  EXPECT_EQ(game.world.timeScale(), 1);
  EXPECT_EQ(Library::run().Myheart, 3);
}

// The lose menu's buttons restart and go home through the pause menu's code.
TEST_F(Hud, TheLoseMenuRestartsAndGoesHome) {
  for (auto [button, scene] : {std::pair{"Restart", "level1"}, {"Home", "Main Scene"}}) {
    // Each round starts from a newly loaded level, so the button pressed in one round cannot
    // affect the next.
    game.world.loadSceneNow("level1");
    game.frames(2);
    Library::run().Myheart = 0;
    game.world.findByPath("Information/Lose Menu")->setActive(true);
    click(button);
    game.frames(1);
    EXPECT_EQ(game.world.activeScene().name, scene) << button;
    EXPECT_EQ(Library::run().Myheart, 3) << button;
  }
}

TEST_F(Hud, TheCoinIconBouncesOnlyWhenTheCoinsChange) {
  auto* bounce = game.find("ICoins")->getComponent<Animator>();
  // The stored total and the HUD's count are separate: the total may start at any number and grows
  // by 7, while the label starts at 00 for this level.
  int coins = Library::GetCoins();
  // Adding zero refreshes the label but must not set off the bounce.
  info().UpdataCoins(0);
  game.frames(1);
  EXPECT_EQ(text("Information/TCoins"), "00");
  EXPECT_EQ(bounce->currentState(), "Idle");
  info().UpdataCoins(7);
  game.frames(2);
  EXPECT_EQ(Library::GetCoins(), coins + 7);
  EXPECT_EQ(text("Information/TCoins"), "07");
  EXPECT_EQ(bounce->currentState(), "Plus");
  EXPECT_GT(game.find("ICoins")->localScale().x, 1);
  // Long enough for the bounce to end, after which the icon has to be back at its exact size.
  game.seconds(0.5f);
  EXPECT_EQ(bounce->currentState(), "Idle");
  EXPECT_FLOAT_EQ(game.find("ICoins")->localScale().x, 1);
}

TEST_F(Hud, ThePadShowsTheHeldDirectionLeftFirst) {
  auto* pad = game.find("DPad")->getComponent<DPad>();
  auto* image = game.find("DPad")->getComponent<UIImage>();
  auto* anim = game.find("DPad")->getComponent<Animator>();
  // On foot the pad is a bar: up and down neither show nor light it.
  EXPECT_EQ(image->sprite.name(), "ui/DPadBar");
  EXPECT_FALSE(game.world.findByPath("Touch/Touch Overlay/DPad/Up")->activeSelf());
  EXPECT_TRUE(pad->IsDefault);
  // The index is 0 for nothing shown, 1 for left and 2 for right. With A and D both held left
  // wins, and W with D gives right because W is ignored on foot.
  const struct {
    std::vector<Key> held;
    const char* sprite;
    int index;
  } cases[] = {{{Key::A}, "ui/DPadBarLeft", 1}, {{Key::D}, "ui/DPadBarRight", 2}, {{Key::W}, "ui/DPadBar", 0},
               {{Key::S}, "ui/DPadBar", 0}, {{Key::A, Key::D}, "ui/DPadBarLeft", 1},
               {{Key::W, Key::D}, "ui/DPadBarRight", 2}, {{}, "ui/DPadBar", 0}};
  for (const auto& c : cases) {
    for (Key k : c.held) game.hold(k);
    game.frames(1);
    EXPECT_EQ(image->sprite.name(), c.sprite);
    EXPECT_EQ(pad->index, c.index);
    EXPECT_EQ(pad->IsDefault, c.index == 0);
    // The state names read the other way round from what one might expect: "Dpad Down" is the
    // resting state and "Dpad Up" the one for a held direction.
    EXPECT_EQ(anim->currentState(), c.index == 0 ? "Dpad Down" : "Dpad Up");
    // Released and followed by a frame, so that no key carries over into the next case.
    for (Key k : c.held) game.hold(k, false);
    game.frames(1);
  }
}

// A finger on the pad's arms holds their keys, slides from one to the next,
// and the pad shows it; the touch pause button pauses.
TEST_F(Hud, FingersOnThePadAndThePauseButton) {
  auto center = [&](const std::string& path) {
    // The layout is brought up to date first, because the screen rectangle is read straight
    // afterwards.
    game.ui.layout(game.world, Screen::width(), Screen::height());
    Rect r = game.world.findByPath("Touch/Touch Overlay/" + path)->getComponent<UIRect>()->screenRect();
    return Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  auto finger = [&](Uint32 type, Vec2 px) {
    SDL_Event e{};
    e.type = type;
    // The same touch and finger ids in every event make press, slide and release belong to one
    // finger.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    // SDL gives finger positions as fractions of the window from 0 to 1, so pixels are divided by
    // the screen size.
    e.tfinger.x = px.x / Screen::width();
    e.tfinger.y = px.y / Screen::height();
    game.ui.handleEvent(game.world, e);
  };
  auto* image = game.find("DPad")->getComponent<UIImage>();
  finger(SDL_FINGERDOWN, center("DPad/Left"));
  game.frames(1);
  EXPECT_TRUE(Input::held(Key::A));
  EXPECT_EQ(image->sprite.name(), "ui/DPadBarLeft");
  // Sliding across without lifting must release the left key as well as press the right one.
  finger(SDL_FINGERMOTION, center("DPad/Right"));
  game.frames(1);
  EXPECT_FALSE(Input::held(Key::A));
  EXPECT_TRUE(Input::held(Key::D));
  EXPECT_EQ(image->sprite.name(), "ui/DPadBarRight");
  finger(SDL_FINGERUP, center("DPad/Right"));
  game.frames(1);
  EXPECT_EQ(image->sprite.name(), "ui/DPadBar");

  finger(SDL_FINGERDOWN, center("Pause-Button"));
  game.frames(1);
  EXPECT_EQ(game.world.timeScale(), 0);
  EXPECT_TRUE(pauseMenu().activeSelf());
}

TEST_F(Hud, ThePadHidesWithThePauseButtonsIcon) {
  auto* image = game.find("DPad")->getComponent<UIImage>();
  // Only the icon's image is disabled and its object stays active; the pad picks the change up
  // within a frame, in both directions.
  game.world.findByPath("Touch/Touch Overlay/Pause-Button/Icon")->getComponent<UIImage>()->setEnabled(false);
  game.frames(1);
  EXPECT_FALSE(image->enabled());
  game.world.findByPath("Touch/Touch Overlay/Pause-Button/Icon")->getComponent<UIImage>()->setEnabled(true);
  game.frames(1);
  EXPECT_TRUE(image->enabled());
}

// What other parts of the game find by name is there, in the state they expect.
TEST_F(Hud, TheElementsOthersFindByNameAreThere) {
  for (const char* name : {"THeart", "TWishorb", "TCoins", "Load", "Tload"})
    EXPECT_NE(game.find(name), nullptr) << name;
  for (const char* name : {"IHeart", "IWishorb", "ICoins"}) {
    auto* a = game.find(name)->getComponent<Animator>();
    ASSERT_NE(a, nullptr) << name;
    // The parameter has to exist under this exact name on all three icons, as it is what others
    // look for.
    EXPECT_TRUE(a->hasParameter("Plus")) << name;
  }
  EXPECT_EQ(text("Information/TWishorb"), "00");
  EXPECT_NE(game.world.findByPath("Information/Lose Menu/Continue"), nullptr);
  // The loading overlay waits: its animation and text start when a level loads.
  auto* load = game.find("Load");
  EXPECT_FALSE(load->getComponent<Animator>()->enabled());
  EXPECT_FALSE(game.find("Tload")->getComponent<UIText>()->enabled());
  EXPECT_EQ(load->getComponent<UIImage>()->color.a, 0);
  // Enabling the animator is enough to fade the overlay in: from alpha 0 it passes 0.9 within a
  // second and then stays in Pulse.
  load->getComponent<Animator>()->setEnabled(true);
  game.seconds(1);
  EXPECT_GT(load->getComponent<UIImage>()->color.a, 0.9f);
  EXPECT_EQ(load->getComponent<Animator>()->currentState(), "Pulse");
}

}  // namespace
}  // namespace wf::test
