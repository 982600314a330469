// The settings panel of the real menu scene: volumes, the touch layout, the
// screen and moved controls, stored with the progress.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Bindings.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Platform.h"
#include "engine/storage/SqlitePrefs.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/ui/SettingsPanel.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

// WF_SOURCE_ASSETS has to expand to a string literal or something else std::string can be built
// from; the scene is the real one, so the object paths used below have to match it.
const std::string kMainScene = std::string(WF_SOURCE_ASSETS) + "/scenes/Main Scene.json";
const char* kPanel = "Canvas/Settings";

// One run of the game on a store: the menu scene with the settings panel open.
class MenuRun {
 public:
  // The order matters: the platform and the store are made current first, so the stored values
  // land in the right store and are already there when the scene loads. With a null store, the
  // prefs that are current once `game` has been built stay in use. The store is not owned and must
  // outlive the run.
  explicit MenuRun(Prefs* store = nullptr, std::initializer_list<std::pair<const char*, int>> stored = {}) {
    platform = Platform::headless(AppSettings{});
    Platform::setCurrent(platform.get());
    if (store) Prefs::setCurrent(store);
    for (const auto& [key, value] : stored) Prefs::current().setInt(key, value);
    game.world.loadSceneNow(kMainScene);
    game.frames(1);
  }
  // Runs before the members are destroyed, so the current pointer is cleared while the platform
  // still exists.
  ~MenuRun() { Platform::setCurrent(nullptr); }
  GameObject& object(const std::string& path) {
    // Inactive objects are found too, which lets tests check that something is hidden. A wrong
    // path throws with its name instead of leaving a null to be dereferenced.
    GameObject* o = game.world.findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // Takes the full path, unlike text(). The ASSERT returns only from this helper, so after a
  // failed click the test itself carries on. The object must carry a UIButton, as the component is
  // used unchecked.
  void click(const std::string& path) {
    GameObject& o = object(path);
    ASSERT_TRUE(o.activeInHierarchy()) << path << " is not shown";
    o.getComponent<UIButton>()->click();
    game.frames(1);
  }
  void openSettings() {
    click("Canvas/Main Menu/Settings");
    game.frames(30);
  }
  std::string text(const std::string& path) { return object(std::string(kPanel) + "/" + path).getComponent<UIText>()->text; }
  // Presses the action's key button on the page and then the control, as the player would.
  void remap(int action, InputSource device, int control) {
    // The action's number is also its row number: Jump is 4, so its button is Controls/Row4/Key.
    // The click needs the button to be shown, so the caller picks the device's tab first.
    click(std::string(kPanel) + "/Controls/Row" + std::to_string(action) + "/Key");
    EXPECT_TRUE(InputCapture::waiting());
    // True means the waiting capture took the input, not that the control was moved: a key already
    // in use is offered here as well and is refused only in the status text.
    EXPECT_TRUE(InputCapture::offer(device, control));
    game.frames(1);
  }
  // Declared before `game`, so it is destroyed after it.
  std::unique_ptr<Platform> platform;
  GameWorld game;
};

int action(const char* name) { return InputBindings::actionNamed(name); }

// Tells whether pressing the key `sym` reaches the game as `code`. With Jump moved to Q,
// feeds(SDLK_q, Key::Space) is true, because the game goes on asking for Key::Space.
bool feeds(SDL_Keycode sym, Key code) {
  SdlInput sdl;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  sdl.handle(e);
  Input::beginFrame();
  bool held = Input::held(code);
  // Only the type changes, so the release carries the same keysym as the press. The beginFrame
  // after it takes the release in, and the next probe starts with the key up.
  e.type = SDL_KEYUP;
  sdl.handle(e);
  Input::beginFrame();
  return held;
}

// The inner block is the first session. Leaving it destroys the run and then its store, so the
// second session can know of the moves only through the file.
TEST(Settings, AMovedKeyIsStoredAndStillMovedAfterARestart) {
  TempDir dir;
  const auto file = dir.path() / "prefs.db";
  {
    auto store = SqlitePrefs::open(file);
    ASSERT_TRUE(store.prefs);
    MenuRun run(store.prefs.get());
    run.openSettings();
    run.click(std::string(kPanel) + "/Tabs/Keyboard");
    run.remap(action("Jump"), InputSource::Keyboard, SDLK_q);
    EXPECT_EQ(run.text("Controls/Row4/Key/Label"), "Q");
    EXPECT_EQ(run.text("Status"), "Jump: Q");
    EXPECT_TRUE(feeds(SDLK_q, Key::Space));
    run.click(std::string(kPanel) + "/Tabs/Gamepad");
    run.remap(action("Beam"), InputSource::Gamepad, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(run.text("Controls/Row8/Key/Label"), "Back");
    run.game.frames(1);  // the frame's end commits the writes
  }
  auto store = SqlitePrefs::open(file);
  ASSERT_TRUE(store.prefs);
  // The entry is named after the key the game asks for, and its value is the SDL keycode that now
  // feeds it.
  EXPECT_EQ(store.prefs->getInt("Keyboard.Space"), SDLK_q);
  MenuRun again(store.prefs.get());
  // Checked before the panel is opened: the stored move has to work without a visit to the
  // settings.
  EXPECT_TRUE(feeds(SDLK_q, Key::Space));
  EXPECT_FALSE(feeds(SDLK_SPACE, Key::Space));
  EXPECT_EQ(InputBindings::control(action("Beam"), InputSource::Gamepad), SDL_CONTROLLER_BUTTON_BACK);
  again.openSettings();
  again.click(std::string(kPanel) + "/Tabs/Keyboard");
  EXPECT_EQ(again.text("Controls/Row4/Key/Label"), "Q");
}

TEST(Settings, AKeyAnotherActionUsesIsRefusedByNameAndNothingIsStored) {
  MenuRun run;
  run.openSettings();
  run.click(std::string(kPanel) + "/Tabs/Keyboard");
  run.remap(action("Jump"), InputSource::Keyboard, SDLK_j);
  EXPECT_EQ(run.text("Status"), "J is taken by Combo strike");
  EXPECT_EQ(run.text("Controls/Row4/Key/Label"), "Space");
  // Looks for the key itself rather than its value, so even writing the default back would fail.
  EXPECT_FALSE(run.game.prefs.hasKey("Keyboard.Space"));
  EXPECT_TRUE(feeds(SDLK_SPACE, Key::Space));
  // Escape on the keyboard gives the wait up and keeps the key.
  run.click(std::string(kPanel) + "/Controls/Row4/Key");
  run.game.tap(Key::Back);
  run.game.frames(1);
  EXPECT_FALSE(InputCapture::waiting());
  EXPECT_EQ(run.text("Status"), "Jump keeps Space");
  EXPECT_TRUE(run.object(kPanel).activeSelf());  // the back key ended the wait, not the panel
}

TEST(Settings, ResetPutsTheShownDevicesControlsBack) {
  MenuRun run;
  run.openSettings();
  run.click(std::string(kPanel) + "/Tabs/Keyboard");
  run.remap(action("Jump"), InputSource::Keyboard, SDLK_q);
  run.click(std::string(kPanel) + "/Tabs/Gamepad");
  run.remap(action("Jump"), InputSource::Gamepad, SDL_CONTROLLER_BUTTON_BACK);
  // Reset acts on the device whose tab is shown, so the keyboard has to be in front again. The
  // gamepad's move must survive, which the last check confirms.
  run.click(std::string(kPanel) + "/Tabs/Keyboard");
  run.click(std::string(kPanel) + "/Controls/Reset");
  EXPECT_EQ(run.text("Controls/Row4/Key/Label"), "Space");
  EXPECT_TRUE(feeds(SDLK_SPACE, Key::Space));
  EXPECT_FALSE(feeds(SDLK_q, Key::Space));
  // After a reset the entry reads as -1, not as the keycode of Space.
  EXPECT_EQ(run.game.prefs.getInt("Keyboard.Space"), -1);
  EXPECT_EQ(InputBindings::control(action("Jump"), InputSource::Gamepad), SDL_CONTROLLER_BUTTON_BACK);
}

// Each case stores one bad value and expects three things: the panel shows the default, the store
// keeps the bad value, and stderr names the key. Music stored as 42 shows "10" and still reads 42
// afterwards.
TEST(Settings, AStoredValueOutOfRangeReadsAsItsDefaultWithALine) {
  struct Case { const char* key; int stored; const char* shown; const char* where; };
  const Case cases[] = {
      {"Settings.Music", 42, "10", "General/Music/Value"},
      {"Settings.Effects", -3, "10", "General/Effects/Value"},
      {"Settings.TouchSize", 5, "100%", "General/Size/Value"},
      {"Settings.TouchOpacity", 1000, "100%", "General/Opacity/Value"},
      {"Settings.LeftHanded", 7, "OFF", "General/Hand/Value"},
      {"Settings.FullScreen", -1, "OFF", "General/Screen/Value"},
      {"Settings.Window", 9, "1280 x 720", "General/Window/Value"},
      {"Keyboard.Space", 0x7fffffff, "Space", "Controls/Row4/Key/Label"},
      {"Gamepad.Button16", 99, "A", "Controls/Row4/Key/Label"},
      // A hand-edited store giving the strike Space, which the jump keeps.
      {"Keyboard.J", SDLK_SPACE, "J", "Controls/Row5/Key/Label"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ::testing::internal::CaptureStderr();
    std::string told;
    {
      MenuRun run(nullptr, {{c.key, c.stored}});  // a fresh run: each key is told once a run
      run.openSettings();
      // The General page is already up when the panel opens, so only the control cases need a tab.
      // Both devices share the same rows, and the key's prefix tells which tab to press.
      if (std::string(c.where).starts_with("Controls"))
        run.click(std::string(kPanel) + (std::string(c.key).starts_with("Gamepad") ? "/Tabs/Gamepad" : "/Tabs/Keyboard"));
      EXPECT_EQ(run.text(c.where), c.shown);
      EXPECT_EQ(run.game.prefs.getInt(c.key), c.stored);  // left as it is
    }
    told = ::testing::internal::GetCapturedStderr();
    // The quotes are part of the match, so a longer key that merely contains this one doesn't
    // count.
    EXPECT_THAT(told, HasSubstr(std::string("\"") + c.key + "\""));
    EXPECT_THAT(told, HasSubstr("default"));
  }
}

TEST(Settings, TheVolumesScaleTheirGroupsAndTheSoundSwitchStillMutesAll) {
  MenuRun run;
  run.openSettings();
  // Music starts at 10, so six presses leave 4 and a group volume of 0.4; one press takes the
  // effects from 10 to 9, or 0.9.
  for (int i = 0; i < 6; ++i) run.click(std::string(kPanel) + "/General/Music/Less");
  run.click(std::string(kPanel) + "/General/Effects/Less");
  EXPECT_EQ(run.text("General/Music/Value"), "4");
  EXPECT_EQ(run.game.prefs.getInt("Settings.Music"), 4);
  EXPECT_FLOAT_EQ(AudioListener::groupVolume(AudioGroup::Music), 0.4f);
  EXPECT_FLOAT_EQ(AudioListener::groupVolume(AudioGroup::Effects), 0.9f);
  auto* music = run.object("Music").getComponent<AudioSource>();
  run.game.frames(1);
  // The group volume is multiplied in when the gain is worked out, and the source's own volume is
  // left alone.
  EXPECT_NEAR(music->gain(), music->volume * 0.4f, 1e-4);
  run.click(std::string(kPanel) + "/General/Sound/Switch");
  run.game.frames(1);
  EXPECT_EQ(run.game.prefs.getInt("Sound"), 0);
  EXPECT_EQ(run.text("General/Sound/Value"), "OFF");
  EXPECT_EQ(music->gain(), 0);
  run.click(std::string(kPanel) + "/General/Sound/Switch");
  // Group volumes are set through static calls and don't belong to the run, so they are put back
  // to full for the tests that follow.
  AudioListener::setGroupVolume(AudioGroup::Music, 1);
  AudioListener::setGroupVolume(AudioGroup::Effects, 1);
}

TEST(Settings, TheScreenIsAskedOfTheWindowOnceAndAgainWhenChanged) {
  MenuRun run;
  // Read before the settings are opened: loading the menu is enough for the window to be asked for
  // the default mode.
  auto asked = Platform::current().lifecycle().displayAsked();
  ASSERT_TRUE(asked);
  EXPECT_EQ(*asked, (DisplayMode{false, 1280, 720}));
  run.openSettings();
  run.click(std::string(kPanel) + "/General/Window/More");
  run.click(std::string(kPanel) + "/General/Screen/Switch");
  // One step on from 1280 x 720 is 1600 x 900, and the last request carries both the new size and
  // the full screen switch.
  EXPECT_EQ(Platform::current().lifecycle().displayAsked(), (DisplayMode{true, 1600, 900}));
  EXPECT_EQ(run.text("General/Window/Value"), "1600 x 900");
  // The list goes round.
  for (int i = 0; i < 3; ++i) run.click(std::string(kPanel) + "/General/Window/More");
  // Three steps after the first make four in all, which end at the size they began with.
  EXPECT_EQ(run.text("General/Window/Value"), "1280 x 720");
}

TEST(Settings, TheTouchLayoutIsStoredAndUsedInTheLevelAlsoWhenChangedWhilePaused) {
  auto platform = Platform::headless(AppSettings{});
  Platform::setCurrent(platform.get());
  GameWorld game;
  // Stored as percentages before the level loads: 140 becomes a size of 1.4 and 50 an opacity of
  // 0.5.
  game.prefs.setInt("Settings.TouchSize", 140);
  game.prefs.setInt("Settings.TouchOpacity", 50);
  game.load(R"({"name": "level1", "objects": [{"template": "LevelHUD"}, {"template": "TouchOverlay"}]})");
  game.frames(1);
  auto* touch = game.world.findByPath("Touch/Touch Overlay")->getComponent<TouchControls>();
  EXPECT_FLOAT_EQ(touch->size, 1.4f);
  EXPECT_FLOAT_EQ(touch->opacity, 0.5f);
  EXPECT_FALSE(touch->leftHanded);
  game.tap(Key::Escape);  // the pause menu hides the controls
  game.world.findByPath("Information/Pause Menu/Panel/Settings")->getComponent<UIButton>()->click();
  game.frames(30);
  game.world.findByPath("Information/Settings/General/Hand/Switch")->getComponent<UIButton>()->click();
  game.world.findByPath("Information/Settings/General/Size/Less")->getComponent<UIButton>()->click();
  // No frame runs between the clicks and these checks, so the change must reach the controls
  // within the click, even while they are hidden. One step down takes the size from 140 to 130,
  // hence 1.3.
  EXPECT_TRUE(touch->leftHanded);
  EXPECT_FLOAT_EQ(touch->size, 1.3f);
  EXPECT_EQ(game.prefs.getInt("Settings.LeftHanded"), 1);
  Platform::setCurrent(nullptr);
}

TEST(Settings, TheBackKeyClosesThePanelAndTheMainMenuWaitsForIt) {
  MenuRun run;
  run.openSettings();
  // The click helper insists that Play is shown, so the button is still there behind the panel,
  // but pressing it must not open the level choice.
  run.click("Canvas/Main Menu/Play");
  EXPECT_FALSE(run.object("Canvas/Level Select").activeSelf());
  run.game.tap(Key::Escape);
  run.game.frames(20);
  EXPECT_FALSE(run.object(kPanel).activeSelf());
  EXPECT_FALSE(run.object("Canvas/Message Box").activeSelf());  // not also the quit question
}

}  // namespace
}  // namespace wf::test
