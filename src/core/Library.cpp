/*
 * Reads and writes the saved progress, settings and control moves in one key-value store, beside
 * the values that last for a single run. What is read is checked against its range, and a bad
 * value is reported once per key without being repaired in the store. Hearts span both sides:
 * heart and setHeart combine the run's Myheart with the banked PlusHeart. ApplyBindings starts
 * from the input map's own controls and lays the stored moves over them.
 */
#include "src/core/Library.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "engine/input/Bindings.h"
#include "engine/platform/Notices.h"
#include "engine/scene/Assets.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RunState.h"
#include "engine/storage/Prefs.h"

namespace wf {

namespace {
Prefs& store() { return Prefs::current(); }

// Sums of stored values stop at the ends of an int instead of wrapping.
int clampedSum(long long a, long long b) {
  // The sum is made in long long, where two ints can't overflow: a full purse of 2147483647 plus
  // 50 stays at 2147483647.
  return int(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

struct ToldKeys {
  std::set<std::string> keys;
};

// A store edited by hand or damaged is never trusted: a value out of range is
// read as the nearest one in it (or as `outside`) and left stored as it is.
// Told once per key and run.
int read(const std::string& key, int defaultValue, int lo, int hi, std::optional<int> outside = {}) {
  int value = store().getInt(key, defaultValue);
  if (value >= lo && value <= hi) return value;
  // Without `outside` the nearest end is taken: 9 stars on a level read as 3. GetCharacter passes
  // 0, so a stored fighter 7 reads as 0 and not as 4, the last of the roster.
  int inside = outside.value_or(std::clamp(value, lo, hi));
  if (runState<ToldKeys>().keys.insert(key).second)
    platformLog("the stored \"" + key + "\" is " + std::to_string(value) + ", outside " + std::to_string(lo) + " to " +
                std::to_string(hi) + ": read as " + std::to_string(inside));
  return inside;
}
}  // namespace

Library::RunValues& Library::run() { return runState<RunValues>(); }

int Library::LevelsHeld() { return levelsHeldUpTo(run().totalLevel); }

// Takes its bound as a parameter because RunValues calls it while being built; asking run() for
// totalLevel here would re-enter that construction. Counting stops at the first gap: with levels
// 1, 2 and 4 present it returns 2.
int Library::levelsHeldUpTo(int most) {
  int held = 0;
  while (held < most && Assets::exists("scenes/level" + std::to_string(held + 1) + ".json")) ++held;
  return held;
}

int Library::GetCoins() { return read("Coins", 0, 0, INT_MAX); }
// Adds to the purse as GetCoins reads it, so a negative stored value counts as 0 before the amount
// is added.
void Library::SetCoins(int newCoins) { store().setInt("Coins", clampedSum(GetCoins(), newCoins)); }

int Library::GetLevel() { return read("level", 1, 1, run().totalLevel); }
void Library::SetLevel(int level) {
  if (level <= run().totalLevel) store().setInt("level", level);
}

int Library::GetStar(int level) { return read(std::to_string(level), 0, 0, kMaxLevelStars); }
void Library::SetStar(int level, int star) { store().setInt(std::to_string(level), star); }

int Library::GetSound() { return read("Sound", 1, 0, 1); }
void Library::SetSound(int set) { store().setInt("Sound", set); }

int Library::GetCharacter() { return read("Character", 0, 0, kRosterSize - 1, 0); }
void Library::SetCharacter(int index) { store().setInt("Character", index); }

// Shares its prefix with the chosen fighter: "Character" alone holds the choice, "Character2"
// whether fighter 2 is owned.
int Library::Getowned(int index) { return read("Character" + std::to_string(index), 0, 0, 1); }
void Library::Setowned(int index) { store().setInt("Character" + std::to_string(index), 1); }

int Library::StartPlayer(const std::string& name, int newstar) {
  const std::string key = "StarPlayer_" + name;
  // 0 means a plain query and leaves the store alone. Another value is stored as given but
  // returned within range: 7 comes back as 5.
  if (newstar != 0) store().setInt(key, newstar);
  return read(key, 1, 1, kMaxStar);
}

int Library::heart() { return clampedSum(run().Myheart, PlusHeart()); }

// Banked hearts are spent first when hearts are lost; whatever is written
// reads back as written (a pickup adds a heart even while some are banked).
void Library::setHeart(int value) {
  int banked = PlusHeart();
  if (banked <= 0) {
    run().Myheart = value;
    return;
  }
  // With 3 hearts in play and 2 banked the total is 5. Setting 4 takes one from the bank and
  // leaves 3 and 1; setting 1 empties the bank and leaves 1 in play; setting 6 keeps the bank and
  // makes 4 and 2.
  long long current = (long long)run().Myheart + banked;
  if (value < current) {
    banked -= int(std::min<long long>(banked, current - value));
    setPlusHeart(banked);
  }
  run().Myheart = clampedSum(value, -(long long)banked);
}

int Library::PlusHeart() { return read("PlusHeart", 0, 0, INT_MAX); }
void Library::setPlusHeart(int value) { store().setInt("PlusHeart", value); }

void Library::RevivalPlayer(GameObject* player) {
  setHeart(heart() - 1);
  if (heart() <= 0) {
    // The total is read again after the loss. Spending from 0 would leave -1, so it is brought
    // back to 0 before the player is switched off.
    setHeart(0);
    if (player) player->setActive(false);
  } else if (player) {
    player->setPosition(run().SavePosition);
  }
}

bool Library::IsShare() {
  // The query itself records the share, so a call made just to look uses up the one false answer.
  if (read("share", 0, 0, 1) == 1) return true;
  store().setInt("share", 1);
  return false;
}

int Library::GetTimeADS() { return read("TimeADS", 0, 0, kCoinWait); }
void Library::SetTimeADS(int seconds) { store().setInt("TimeADS", seconds); }

int Library::GetSetting(const Setting& setting) {
  int value = store().getInt(setting.key, setting.byDefault);
  // Falls back to the default, unlike read, which goes to the nearest end: a touch size of 500
  // gives 100, not 140.
  if (value >= setting.lo && value <= setting.hi) return value;
  if (runState<ToldKeys>().keys.insert(setting.key).second)
    platformLog(std::string("the stored \"") + setting.key + "\" is " + std::to_string(value) + ", outside " +
                std::to_string(setting.lo) + " to " + std::to_string(setting.hi) + ": read as its default " +
                std::to_string(setting.byDefault));
  return setting.byDefault;
}

void Library::SetSetting(const Setting& setting, int value) {
  store().setInt(setting.key, std::clamp(value, setting.lo, setting.hi));
}

namespace {
// The file's own control is stored as this.
constexpr int kFileOwn = -1;

std::string bindingKey(InputSource device, int action) {
  const InputAction& a = InputBindings::actions().at(size_t(action));
  return device == InputSource::Gamepad ? std::string("Gamepad.") + Input::nameOf(a.button)
                                        : std::string("Keyboard.") + Input::nameOf(a.key);
}

void tellOnce(const std::string& key, const std::string& line) {
  if (runState<ToldKeys>().keys.insert(key).second) platformLog(line);
}
}  // namespace

std::optional<int> Library::GetBinding(InputSource device, int action) {
  const std::string key = bindingKey(device, action);
  // A key never written and one that was reset both give kFileOwn, so neither is reported as a bad
  // control.
  int value = store().getInt(key, kFileOwn);
  if (value == kFileOwn) return std::nullopt;
  if (InputBindings::validControl(device, value)) return value;
  tellOnce(key, "the stored \"" + key + "\" is " + std::to_string(value) + ", which no " +
                    (device == InputSource::Gamepad ? "gamepad button" : "key") + " is: read as the default");
  return std::nullopt;
}

void Library::SetBinding(InputSource device, int action, int control) {
  // Choosing the default control stores kFileOwn instead of its number, so the action goes on
  // following the file if its default changes there.
  store().setInt(bindingKey(device, action), control == InputBindings::defaultControl(action, device) ? kFileOwn : control);
}

void Library::ResetBindings(InputSource device) {
  Prefs::Together all(store());
  // Only keys already stored are rewritten; an action never moved gains no entry.
  for (size_t i = 0; i < InputBindings::actions().size(); ++i)
    if (store().hasKey(bindingKey(device, int(i)))) store().setInt(bindingKey(device, int(i)), kFileOwn);
}

void Library::ApplyBindings() {
  // Starting from the file's controls keeps a second call from building on the moves of the first,
  // and lets a reset take effect.
  InputBindings::reset();
  for (InputSource device : {InputSource::Keyboard, InputSource::Gamepad})
    for (size_t i = 0; i < InputBindings::actions().size(); ++i) {
      auto control = GetBinding(device, int(i));
      if (!control) continue;
      // rebind answers with the holder's name when the control is taken. The move is then reported
      // but stays stored, so it is tried again at the next call.
      if (auto holder = InputBindings::rebind(int(i), device, *control)) {
        const std::string key = bindingKey(device, int(i));
        tellOnce(key, "the stored \"" + key + "\" is " + InputBindings::controlName(device, *control) +
                          ", which " + *holder + " uses: read as the default");
      }
    }
}

Color Library::HexColor(const std::string& color) {
  try {
    return parseColorJson(Json(color));
  } catch (const FieldError&) {
    return Color{1, 1, 1, 1};
  }
}

}  // namespace wf
