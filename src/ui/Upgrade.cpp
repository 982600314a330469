/*
 * Shows the selected fighter's star level and runs a paid attempt to raise it. BtUpgrade asks
 * through the message box, which on acceptance sends OnUpgrade(false); that takes the coins and
 * starts a chain of timed steps. fixedUpdate swings the icon in the middle of the chain, and
 * HandledUpgrade at its end draws the result and stores a success. attempting_ is set from payment
 * to the draw and holds both buttons off. Levels are stored from 1, while the tables and
 * GetIndexStar count from 0.
 */
#include "src/ui/Upgrade.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/ui/Warning.h"

namespace wf {

namespace {
constexpr float kSwing = 10;             // degrees either side
constexpr float kSwingTolerance = 0.1f;  // degrees: a target counts as reached
// How many swing targets, counting both sides, are reached before the second step starts.
constexpr int kSwingTargets = 11;

template <class T>
T* found(GameObject& root, const std::string& path) {
  GameObject* o = root.findChild(path);
  return o ? o->getComponent<T>() : nullptr;
}

// Entries outside the table read as 0, which means a rate of 0 percent or a price of 0.
int at(const std::vector<int>& table, int i) { return i >= 0 && i < int(table.size()) ? table[size_t(i)] : 0; }

void play(AudioSource* sound) {
  if (sound) sound->play();
}
}  // namespace

void Upgrade::awake() {
  GameObject& me = gameObject();
  anim.reset(getComponent<Animator>());
  star.reset(found<UIImage>(me, "1/Star"));
  StarAnim.reset(found<Animator>(me, "1/Star"));
  icon.reset(found<UIImage>(me, "ICon"));
  IconAnim.reset(found<Animator>(me, "ICon"));
  Coins.reset(found<UIText>(me, "1/Coins"));
  panel.reset(me.findChild("Panel"));
  PanelAnim.reset(found<Animator>(me, "Panel"));
  text.reset(found<UIText>(me, "Text"));
  if (GameObject* button = me.findChild("1/Upgrade"))
    if (GameObject* label = button->child(0)) TextUpgrade.reset(label->getComponent<UIText>());
  TextInfo.reset(found<UIText>(me, "1/Info"));
  Damages.reset(me.findChild("2/Damages/Bar"));
  Critical.reset(me.findChild("2/Critical/Bar"));
  UpgradeButton.reset(found<UIButton>(me, "1/Upgrade"));
  CancelButton.reset(found<UIButton>(me, "1/Cancel"));
  // UpdateAll does nothing until this is set, so a call that comes before awake draws nothing half
  // found.
  found_ = true;
}

void Upgrade::start() { UpdateAll(); }

// Empty when the selected number has no entry in Names.
std::string Upgrade::selectedName() const {
  const int i = Library::GetCharacter();
  return i >= 0 && i < int(Names.size()) ? Names[size_t(i)] : std::string();
}

int Upgrade::GetIndexStar() const {
  const std::string name = selectedName();
  if (name.empty()) return 0;
  // StartPlayer with 0 reads the level; with a level it stores it. Level 3 gives index 2, and a
  // stored 0 gives -1, clamped to 0.
  return std::clamp(Library::StartPlayer(name, 0) - 1, 0, Library::kMaxStar - 1);
}

void Upgrade::UpdateAll() {
  if (!found_) return;
  showMessage(false);
  UpdateCoins();
  UpdateStar();
  UpdateIcon();
  UpdateButtonUpgrade();
  UpdateBars();
}

void Upgrade::UpdateCoins() {
  if (!Coins) return;
  char digits[16];
  // At least two digits: 5 coins show as "05$". The buffer holds any 32-bit int.
  std::snprintf(digits, sizeof digits, "%02d", Library::GetCoins());
  Coins->text = std::string(digits) + "$";
}

void Upgrade::UpdateStar() {
  const int i = GetIndexStar();
  if (star && i < int(Stars.size())) star->sprite = Stars[size_t(i)];
}

void Upgrade::UpdateIcon() {
  const int i = Library::GetCharacter();
  if (!icon || i < 0 || i >= int(Icons.size())) return;
  icon->sprite = Icons[size_t(i)];
  // The rect takes the sprite's own size, or fighters with pictures of other proportions would be
  // stretched.
  if (auto* rect = icon->getComponent<UIRect>(); rect && icon->sprite)
    rect->sizeDelta = {float(icon->sprite->w), float(icon->sprite->h)};
}

void Upgrade::UpdateButtonUpgrade() {
  const int i = GetIndexStar();
  if (i >= Library::kMaxStar - 1) {
    // At the top level only Cancel stays on, and during an attempt SetEnabledButtons turns even
    // that off.
    SetEnabledButtons(false, true);
    if (TextUpgrade) TextUpgrade->text = "Max Star";
    if (TextInfo) TextInfo->text = "you have reached the limit of the upgrade";
    return;
  }
  if (UpgradeButton && !attempting_) UpgradeButton->setInteractable(true);
  // The index is one below the current level and the offer one above it: index 0 is level 1 and
  // offers "Upgrade 2 star".
  if (TextUpgrade) TextUpgrade->text = "Upgrade " + std::to_string(i + 2) + " star";
  if (TextInfo) TextInfo->text = "Success rates of upgrading " + std::to_string(at(proportions, i)) + "%";
}

void Upgrade::UpdateBars() {
  const float i = float(GetIndexStar());
  // Each star adds 0.15 to the width. From index 0 to 4 the damage bar grows from 0.4 to 1 and the
  // critical bar from 0.2 to 0.8.
  if (Damages) Damages->setLocalScale({0.4f + 0.15f * i, 1});
  if (Critical) Critical->setLocalScale({0.2f + 0.15f * i, 1});
}

void Upgrade::BtUpgrade() {
  auto* box = warning ? warning->getComponent<Warning>() : nullptr;
  if (!box || !box->IsFree()) return;
  // Price and index are passed as 0 because the "Upgrade" command uses neither; OnUpgrade works
  // out the price again when it pays.
  box->Message(OnUpgrade(true), "Upgrade", 0, 0);
  warning->setActive(true);
  // Both stay off while the question is open; the box sends SetEnabledButtons when it has closed.
  SetEnabledButtons(false, false);
}

std::string Upgrade::OnUpgrade(bool get) {
  const int i = GetIndexStar();
  const int price = at(Olds, i);
  if (get) return "Upgrade rate of " + std::to_string(at(proportions, i)) + "%\nPrice " + std::to_string(price) + "$";
  // A fighter at the top has nothing left to buy.
  if (i >= Library::kMaxStar - 1 || attempting_) return {};
  if (Library::GetCoins() < price) {
    MessageBox("you don't have enough coins", 1);
    return {};
  }
  showMessage(false);
  // SetCoins takes a change to the purse, not a new total.
  Library::SetCoins(-price);
  UpdateCoins();
  // Set before the buttons are touched. The box runs this at its first ClosePage call and asks for
  // the buttons at its second, when the attempt is already under way.
  attempting_ = true;
  SetEnabledButtons(false, false);
  if (IconAnim) IconAnim->setEnabled(true);
  if (panel) panel->setActive(true);
  play(ChargeSound.get());
  invoke("AnimRotationICon", 1);
  return {};
}

// Only raises the flag; fixedUpdate does the swinging and calls Step2Upgrade itself.
void Upgrade::AnimRotationICon() { IsIconRotation = true; }

void Upgrade::fixedUpdate() {
  if (!icon) return;
  GameObject& o = icon->gameObject();
  if (!IsIconRotation) {
    o.setLocalRotation(0);
    return;
  }
  const float r = o.localRotation();
  // The easing below covers a share of the remaining way each step, so the target is approached
  // rather than hit, and near enough has to count.
  if (std::abs(r - NewPos) < kSwingTolerance) {
    if (++CountRotation == kSwingTargets) {
      IsIconRotation = false;
      Step2Upgrade();
    }
    const bool was = IsRotation;
    IsRotation = !IsRotation;
    NewPos = was ? kSwing : -kSwing;
  }
  // With a fixed step of 0.02 s, k is 0.6: from 0 towards 10 the icon goes to 6, then 8.4. The cap
  // at 1 keeps a long step from overshooting.
  const float k = std::min(1.f, 30 * world().time().fixedDeltaTime);
  o.setLocalRotation(r + (NewPos - r) * k);
}

void Upgrade::Step2Upgrade() {
  if (PanelAnim) PanelAnim->setEnabled(true);
  if (IconAnim) IconAnim->play("Step2");
  invoke("Step3Upgrade", 1);
}

void Upgrade::Step3Upgrade() {
  if (IconAnim) IconAnim->play("Step3");
  invoke("ClosePanel", 0.7f);
}

void Upgrade::ClosePanel() {
  if (IconAnim) {
    IconAnim->setEnabled(false);
    IconAnim->play("Icon");
  }
  if (PanelAnim) PanelAnim->setEnabled(false);
  NewPos = kSwing;
  // Without this reset the next attempt would count on from 11, never equal kSwingTargets again
  // and swing without end.
  CountRotation = 0;
  if (panel) panel->setActive(false);
  if (StarAnim) {
    StarAnim->setEnabled(true);
    StarAnim->play("Flash");
  }
  invoke("HandledUpgrade", 0.5f);
}

void Upgrade::HandledUpgrade() {
  if (StarAnim) StarAnim->setEnabled(false);
  // Cleared before SetEnabledButtons, which would otherwise force both buttons off.
  attempting_ = false;
  SetEnabledButtons(true, true);
  const int i = GetIndexStar();
  // A draw below the rate succeeds: at 30 percent 29 wins and 30 fails. The coins are gone either
  // way.
  if (Random::range(0, 100) >= at(proportions, i)) {
    play(FailSound.get());
    MessageBox("upgrade fails", 3);
    return;
  }
  // Index 1 is level 2, so 3 is stored.
  Library::StartPlayer(selectedName(), i + 2);
  UpdateStar();
  // Runs after the buttons were turned on, so that reaching the last star turns the upgrade button
  // off again.
  UpdateButtonUpgrade();
  UpdateBars();
  play(SuccessSound.get());
  MessageBox("successful upgrade", 3);
}

void Upgrade::SetEnabledButtons(bool b1, bool b2) {
  if (attempting_) b1 = b2 = false;
  if (UpgradeButton) {
    UpgradeButton->setInteractable(b1);
    if (b1)
      if (auto* a = UpgradeButton->getComponent<Animator>()) a->play(a->currentState());
  }
  if (CancelButton) {
    CancelButton->setInteractable(b2);
    if (b2)
      if (auto* a = CancelButton->getComponent<Animator>()) a->play(a->currentState());
  }
}

void Upgrade::showMessage(bool on) {
  if (text) text->gameObject().setActive(on);
}

void Upgrade::MessageBox(const std::string& message, float seconds) {
  if (text) text->text = message;
  showMessage(true);
  // Stops the timer of the message before. Otherwise a 3 s message shown 2 s after another 3 s one
  // would vanish after 1 s.
  stopRoutine(CloseMsgbox);
  CloseMsgbox = startRoutine(HideMessage(seconds));
}

Routine Upgrade::HideMessage(float seconds) {
  co_await wait(seconds);
  showMessage(false);
}

void Upgrade::Cancel() {
  showMessage(false);
  if (anim) anim->play("Cancel");
}

void Upgrade::CountPage() {
  if (++Count < 2) return;
  gameObject().setActive(false);
  Count = 0;
}

void Upgrade::ClearAllStar() {
  for (const std::string& name : Names) Library::StartPlayer(name, 1);
  UpdateAll();
}

}  // namespace wf

using wf::Upgrade;

WF_COMPONENT(Upgrade) {
  WF_FIELDS(Names, Icons, Stars, proportions, Olds, warning, ChargeSound, SuccessSound, FailSound,
            IsIconRotation, NewPos, IsRotation, CountRotation, Count);
  WF_METHODS(UpdateAll, BtUpgrade);
  // The message box sends one flag under these names, so they lead to the one-flag forms, not to
  // the methods of the same name.
  t.method("OnUpgrade", &Upgrade::OnUpgradeMessage)
      .method("SetEnabledButtons", &Upgrade::SetEnabledButtonsMessage);
  // invoke finds the timed steps by these names; renaming one means changing its string too.
  WF_METHODS(Cancel, CountPage, ClearAllStar, AnimRotationICon, Step2Upgrade, Step3Upgrade, ClosePanel,
             HandledUpgrade);
}
