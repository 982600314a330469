/*
 * Opens the menu's panels and answers the back key. The six panel references are the state all of
 * it rests on: IsAction looks through them, and each button handler opens its own panel only when
 * none is active. update closes an open panel through the component on it, so that its own closing
 * steps run, and with nothing open it goes to OnExit.
 */
#include "src/ui/Buttons.h"

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "src/core/Library.h"
#include "src/ui/Credit.h"
#include "src/ui/LevelSelect.h"
#include "src/ui/SettingsPanel.h"
#include "src/ui/Store.h"
#include "src/ui/Upgrade.h"
#include "src/ui/Warning.h"

namespace wf {

// The stored sound switch, whatever the scene before left: a level's last
// death mutes the game until its revival.
void Buttons::start() {
  AudioListener::setVolume(float(Library::GetSound()));
  SettingsPanel::ApplyStored(world());
}

void Buttons::update() {
  // Escape, or the gamepad's back button.
  if (!Input::pressed(Key::Escape) && !Input::pressed(Key::Back)) return;
  // Without this return, a panel open beneath the settings would close on the same key press.
  if (settings && settings->activeSelf()) return;
  if (IsAction()) {
    // OnExit opens the Warning panel, so the return keeps this same press from closing it again
    // below.
    OnExit();
    return;
  }
  // The panel on top closes as its own close button would.
  if (Warning && Warning->activeSelf()) {
    // The members Warning, Store and Credit hide the classes of the same names here, so the types
    // need the wf:: prefix. The chain handles one panel for each press.
    if (auto* box = Warning->getComponent<wf::Warning>()) box->OnClose();
  } else if (upgrade && upgrade->activeSelf()) {
    // Not while an attempt runs: its result is still to come.
    if (auto* panel = upgrade->getComponent<wf::Upgrade>(); panel && panel->CancelButton && panel->CancelButton->interactable())
      panel->Cancel();
  } else if (Store && Store->activeSelf()) {
    if (auto* store = Store->getComponent<wf::Store>()) store->Close();
  } else if (Credit && Credit->activeSelf()) {
    if (auto* credits = Credit->getComponent<wf::Credit>()) credits->CloseGUI();
  } else if (playSelect && playSelect->activeSelf()) {
    if (auto* select = playSelect->getComponent<LevelSelect>()) select->OnClose();
  }
}

// A panel reference left empty counts as closed, so a menu without that panel still works.
bool Buttons::IsAction() const {
  for (const Ref<GameObject>* panel : {&playSelect, &Store, &Warning, &Credit, &upgrade, &settings})
    if (*panel && (*panel)->activeSelf()) return false;
  return true;
}

void Buttons::OnPlay() {
  if (IsAction() && playSelect) playSelect->setActive(true);
}

void Buttons::OnUpgrade() {
  if (!IsAction() || !upgrade) return;
  upgrade->setActive(true);
  // The panel is brought up to date on each opening, once it is active.
  if (auto* panel = upgrade->getComponent<wf::Upgrade>()) panel->UpdateAll();
}

void Buttons::OnStore() {
  if (IsAction() && Store) Store->setActive(true);
}

void Buttons::OnCredit() {
  if (IsAction() && Credit) Credit->setActive(true);
}

void Buttons::OnSettings() {
  if (IsAction() && settings) settings->setActive(true);
}

void Buttons::OnExit() {
  if (!IsAction() || !Warning) return;
  Warning->setActive(true);
  if (auto* box = Warning->getComponent<wf::Warning>()) box->Message("Do you really want to quit ?", "quit", 0, 0);
}

}  // namespace wf

using wf::Buttons;

WF_COMPONENT(Buttons) {
  WF_FIELDS(playSelect, Store, Warning, Credit, upgrade, settings);
  WF_METHODS(OnPlay, OnUpgrade, OnStore, OnCredit, OnSettings, OnExit);
}
