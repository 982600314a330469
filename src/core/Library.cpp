/*
 * Reads and writes progress through the stored settings and keeps the values of the current run in
 * RunValues. Each getter supplies the default for a key that was never written. Hearts span both
 * places: Myheart lasts for the run while PlusHeart is stored, so changes to the total go through
 * setHeart, which divides them.
 */
#include "src/core/Library.h"

#include <algorithm>
#include <climits>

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
  // Adding as long long keeps the sum exact before clamping: 2147483600 + 100 gives 2147483647.
  return int(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}
}  // namespace

Library::RunValues& Library::run() { return runState<RunValues>(); }

int Library::LevelsHeld() { return levelsHeldUpTo(run().totalLevel); }

// Takes its limit as a parameter because RunValues calls it while being initialised, when run()
// cannot be asked yet. Counting ends at the first gap: with levels 1, 2 and 4 present it returns
// 2.
int Library::levelsHeldUpTo(int most) {
  int held = 0;
  while (held < most && Assets::exists("scenes/level" + std::to_string(held + 1) + ".json")) ++held;
  return held;
}

int Library::GetCoins() { return store().getInt("Coins", 0); }
void Library::SetCoins(int newCoins) { store().setInt("Coins", clampedSum(GetCoins(), newCoins)); }

int Library::GetLevel() { return store().getInt("level", 1); }
void Library::SetLevel(int level) {
  if (level <= run().totalLevel) store().setInt("level", level);
}

// The key is the bare number, "7" for level 7, so no other setting may use a plain number as its
// key.
int Library::GetStar(int level) { return store().getInt(std::to_string(level), 0); }
void Library::SetStar(int level, int star) { store().setInt(std::to_string(level), star); }

int Library::GetSound() { return store().getInt("Sound", 1); }
void Library::SetSound(int set) { store().setInt("Sound", set); }

int Library::GetCharacter() { return store().getInt("Character", 0); }
void Library::SetCharacter(int index) { store().setInt("Character", index); }

// The index is part of the key, as in "Character3"; "Character" alone holds the selected one.
int Library::Getowned(int index) { return store().getInt("Character" + std::to_string(index), 0); }
void Library::Setowned(int index) { store().setInt("Character" + std::to_string(index), 1); }

int Library::StartPlayer(const std::string& name, int newstar) {
  const std::string key = "StarPlayer_" + name;
  if (newstar != 0) store().setInt(key, newstar);
  return store().getInt(key, 1);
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
  long long current = (long long)run().Myheart + banked;
  // With Myheart 3 and 2 banked, setting 4 leaves 1 banked and Myheart 3; setting 1 empties the
  // bank and leaves Myheart 1.
  if (value < current) {
    banked -= int(std::min<long long>(banked, current - value));
    setPlusHeart(banked);
  }
  // Myheart takes the rest, so that heart() returns the value: setting 6 with 2 banked stores 4.
  run().Myheart = clampedSum(value, -(long long)banked);
}

int Library::PlusHeart() { return store().getInt("PlusHeart", 0); }
void Library::setPlusHeart(int value) { store().setInt("PlusHeart", value); }

void Library::RevivalPlayer(GameObject* player) {
  setHeart(heart() - 1);
  if (heart() <= 0) {
    // Brings a total that fell below zero back to exactly 0.
    setHeart(0);
    if (player) player->setActive(false);
  } else if (player) {
    player->setPosition(run().SavePosition);
  }
}

bool Library::IsShare() {
  if (store().getInt("share", 0) == 1) return true;
  store().setInt("share", 1);
  return false;
}

Color Library::HexColor(const std::string& color) {
  try {
    return parseColorJson(Json(color));
  } catch (const FieldError&) {
    return Color{1, 1, 1, 1};
  }
}

}  // namespace wf
