#pragma once
// The saved progress in the stored settings, and the few values that live
// only while the app runs (hearts of this play, respawn point, orbs of this
// level, critical odds, level bounds). Static only; nothing creates it.
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Math.h"

namespace wf {

class GameObject;

class Library {
 public:
  // The ranges of the stored values: a value read outside its range is used
  // as the nearest one inside (a fighter out of the roster as the free one).
  static constexpr int kRosterSize = 5;
  static constexpr int kMaxStar = 5;
  static constexpr int kMaxLevelStars = 3;
  static constexpr int kCoinWait = 60;

  // The levels this build holds without a gap from level 1 (at most totalLevel),
  // so that no portal or menu leads to a missing scene.
  static int LevelsHeld();
  static int levelsHeldUpTo(int most);

  // Run-time values: each run of the app starts from these, and keeps them across scene loads.
  struct RunValues {
    int totalLevel = 20;
    // The highest level that this build lets the player enter.
    int currentLevel = levelsHeldUpTo(totalLevel);
    int TotalWishorb = 0;
    int lucky = 10;
    Vec2 SavePosition{0, 0};
    int Myheart = 3;
  };
  static RunValues& run();

  static int GetCoins();
  // Adds a signed amount: negative pays. Callers check the purse first.
  static void SetCoins(int newCoins);
  static int GetLevel();
  // Ignores a level above totalLevel.
  static void SetLevel(int level);
  static int GetStar(int level);
  static void SetStar(int level, int star);
  static int GetSound();
  static void SetSound(int set);
  static int GetCharacter();
  static void SetCharacter(int index);
  static int Getowned(int index);
  static void Setowned(int index);
  // Stores the star level when newstar is not 0; returns the stored one (1 when never set).
  static int StartPlayer(const std::string& name, int newstar);

  // Hearts shown to the player: this play's hearts plus the banked ones.
  static int heart();
  static void setHeart(int value);
  static int PlusHeart();
  static void setPlusHeart(int value);

  // Spends a heart; with none left the player is switched off, otherwise it
  // goes back to the respawn point.
  static void RevivalPlayer(GameObject* player);
  // False the first time of all (and records the share), true ever after.
  static bool IsShare();
  // Seconds until the coin video may be offered again.
  static int GetTimeADS();
  static void SetTimeADS(int seconds);
  // "#RRGGBBAA"; anything else gives opaque white.
  static Color HexColor(const std::string& color);

  // The player's settings, kept with the progress in keys of their own
  // ("Settings.*", "Keyboard.*", "Gamepad.*": no key above has a dot). A
  // stored value outside its range reads as the default, with a line.
  struct Setting {
    const char* key;
    int byDefault, lo, hi, step;
  };
  static constexpr Setting kMusic{"Settings.Music", 10, 0, 10, 1};
  static constexpr Setting kEffects{"Settings.Effects", 10, 0, 10, 1};
  static constexpr Setting kTouchSize{"Settings.TouchSize", 100, 60, 140, 10};      // percent
  static constexpr Setting kTouchOpacity{"Settings.TouchOpacity", 100, 30, 100, 10};  // percent
  static constexpr Setting kLeftHanded{"Settings.LeftHanded", 0, 0, 1, 1};
  static constexpr Setting kFullScreen{"Settings.FullScreen", 0, 0, 1, 1};
  static constexpr Setting kWindow{"Settings.Window", 1, 0, 3, 1};  // kWindowSizes
  static constexpr int kWindowSizes[][2] = {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
  static int GetSetting(const Setting& setting);
  // Kept inside the range.
  static void SetSetting(const Setting& setting, int value);

  // The key (Keyboard) or button (Gamepad) stored for an action of the input
  // map, by its position there; none when the file's own is used. A stored
  // control no device has reads as none, with a line.
  static std::optional<int> GetBinding(InputSource device, int action);
  static void SetBinding(InputSource device, int action, int control);
  // Every action of the device back to the file's.
  static void ResetBindings(InputSource device);
  // Gives the engine the stored moves (at each scene's start). A stored move
  // onto a control another action holds is left out, with a line.
  static void ApplyBindings();
};

}  // namespace wf
