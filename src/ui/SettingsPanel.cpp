/*
 * Shows the stored settings and changes them. A volume, size or switch is written to Library, put
 * to work in the engine, then shown by refresh, which reads the values again, so the panel keeps
 * no copy of them. A remap spans frames: Remap arms the capture, and update later stores the
 * control that came in or gives up. The page number also picks the device, so remapping and
 * resetting act on the page shown. Closing runs from Close through the animation to ClosePage.
 */
#include "src/ui/SettingsPanel.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Bindings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"

namespace wf {

namespace {
constexpr float kWait = 5;  // seconds a remap waits for its key or button

// Phones have no window to size.
constexpr bool kDesktop =
#if defined(__ANDROID__)
    false;
#else
    true;
#endif

// In the order of the page numbers, since ShowPage compares the index with page.
const char* kTabs[] = {"Tabs/General", "Tabs/Keyboard", "Tabs/Gamepad"};

bool backPressed() { return Input::pressed(Key::Back) || Input::pressed(Key::Escape); }
}  // namespace

void SettingsPanel::ApplyStored(World& world) {
  // Volumes are stored in tenths: 7 plays at 0.7. The touch size and opacity below are
  // percentages: 80 becomes 0.8.
  AudioListener::setGroupVolume(AudioGroup::Music, float(Library::GetSetting(Library::kMusic)) / 10.f);
  AudioListener::setGroupVolume(AudioGroup::Effects, float(Library::GetSetting(Library::kEffects)) / 10.f);
  // Hidden under the pause menu, the overlay is found by its path.
  GameObject* overlay = world.find("Touch Overlay");
  if (!overlay) overlay = world.findByPath("Touch/Touch Overlay");
  if (overlay)
    if (auto* touch = overlay->getComponent<TouchControls>()) {
      touch->size = float(Library::GetSetting(Library::kTouchSize)) / 100.f;
      touch->opacity = float(Library::GetSetting(Library::kTouchOpacity)) / 100.f;
      touch->leftHanded = Library::GetSetting(Library::kLeftHanded) == 1;
    }
  Library::ApplyBindings();
  if (kDesktop) {
    // The window setting is an index into the size table, whose entries hold width, then height.
    const int* size = Library::kWindowSizes[Library::GetSetting(Library::kWindow)];
    DisplayMode mode{Library::GetSetting(Library::kFullScreen) == 1, size[0], size[1]};
    AppLifecycle& app = Platform::current().lifecycle();
    // Asked once, and again only when changed: a window the player resized by hand stays so.
    if (app.displayAsked() != mode) app.requestDisplay(mode);
  }
}

// The page shown last is kept. Clearing closing_ matters most: left true from the previous
// closing, it would make Close return at once and Remap refuse every press.
void SettingsPanel::onEnable() {
  closing_ = false;
  Count = 0;
  waitingFor = -1;
  ShowPage(page);
  status("");
}

// Hiding the panel stops update, so the engine's capture must be cancelled here or it would go on
// waiting. waitingFor is cleared by the next onEnable.
void SettingsPanel::onDisable() { endWait(); }

void SettingsPanel::update() {
  if (waitingFor >= 0) {
    // Looked at before the time limit, so a control that arrives in the last frame still counts.
    if (auto control = InputCapture::take()) {
      const InputAction& a = InputBindings::actions().at(size_t(waitingFor));
      const std::string name = InputBindings::controlName(device(), *control);
      // A returned name means another action holds the control; then nothing is stored. Only an
      // accepted control reaches Library.
      if (auto holder = InputBindings::rebind(waitingFor, device(), *control)) {
        status(name + " is taken by " + *holder);
      } else {
        Library::SetBinding(device(), waitingFor, *control);
        status(a.name + ": " + name);
      }
      // Cleared before refresh, which would otherwise go on showing "press a key" in this row.
      waitingFor = -1;
      refresh();
      // Leaves before the back check below, so the press just captured cannot close the panel as
      // well.
      return;
    }
    // Unscaled time keeps the countdown running even when the game's time scale is zero.
    waitLeft -= world().time().unscaledDeltaTime;
    // Escape on the keyboard ends the engine's wait by itself.
    if (waitLeft <= 0 || backPressed() || !InputCapture::waiting()) {
      const InputAction& a = InputBindings::actions().at(size_t(waitingFor));
      endWait();
      status(a.name + " keeps " + InputBindings::controlName(device(), InputBindings::control(waitingFor, device())));
      waitingFor = -1;
      refresh();
    }
    // While a wait runs, the back key ends at most the wait; closing the panel takes another
    // press.
    return;
  }
  if (backPressed()) Back();
}

void SettingsPanel::endWait() {
  if (InputCapture::waiting()) InputCapture::cancel();
}

// Out of range numbers are clamped: 7 shows page 2. Pages 1 and 2 share the "Controls" object, and
// refresh fills it for the device of the page.
void SettingsPanel::ShowPage(int shown) {
  page = std::clamp(shown, 0, 2);
  if (GameObject* general = gameObject().findChild("General")) general->setActive(page == 0);
  if (GameObject* controls = gameObject().findChild("Controls")) controls->setActive(page != 0);
  for (int i = 0; i < 3; ++i)
    if (GameObject* tab = gameObject().findChild(kTabs[i]))
      if (auto* img = tab->getComponent<UIImage>()) img->sprite = i == page ? tabOn : tabOff;
  // page has changed by now and device() with it. A wait left running would bind the control it
  // catches to the new page's device.
  if (waitingFor >= 0) {
    endWait();
    waitingFor = -1;
  }
  status("");
  refresh();
}

// A missing child or text is skipped, so a layout may leave rows out.
void SettingsPanel::setText(const std::string& path, const std::string& text) {
  if (GameObject* o = gameObject().findChild(path))
    if (auto* t = o->getComponent<UIText>()) t->text = text;
}

void SettingsPanel::setToggle(const std::string& path, bool on) {
  setText(path + "/Value", on ? "ON" : "OFF");
  if (GameObject* o = gameObject().findChild(path + "/Switch"))
    if (auto* img = o->getComponent<UIImage>()) img->sprite = on ? toggleOn : toggleOff;
}

void SettingsPanel::status(const std::string& text) { setText("Status", text); }

void SettingsPanel::refresh() {
  setToggle("General/Sound", Library::GetSound() == 1);
  setText("General/Music/Value", std::to_string(Library::GetSetting(Library::kMusic)));
  setText("General/Effects/Value", std::to_string(Library::GetSetting(Library::kEffects)));
  setText("General/Size/Value", std::to_string(Library::GetSetting(Library::kTouchSize)) + "%");
  setText("General/Opacity/Value", std::to_string(Library::GetSetting(Library::kTouchOpacity)) + "%");
  setToggle("General/Hand", Library::GetSetting(Library::kLeftHanded) == 1);
  for (const char* row : {"General/Screen", "General/Window"})
    if (GameObject* o = gameObject().findChild(row)) o->setActive(kDesktop);
  setToggle("General/Screen", Library::GetSetting(Library::kFullScreen) == 1);
  const int* size = Library::kWindowSizes[Library::GetSetting(Library::kWindow)];
  setText("General/Window/Value", std::to_string(size[0]) + " x " + std::to_string(size[1]));
  const auto& actions = InputBindings::actions();
  // Runs until a row is missing, so the rows must be numbered from Row0 without gaps. With 8 rows
  // and 6 actions, Row6 and Row7 are hidden; actions beyond the last row are not listed.
  for (size_t i = 0;; ++i) {
    GameObject* row = gameObject().findChild("Controls/Row" + std::to_string(i));
    if (!row) break;
    row->setActive(i < actions.size());
    if (i >= actions.size()) continue;
    setText("Controls/Row" + std::to_string(i) + "/Label", actions[i].name);
    std::string key = int(i) == waitingFor
                          ? (device() == InputSource::Gamepad ? "press a button" : "press a key")
                          : InputBindings::controlName(device(), InputBindings::control(int(i), device()));
    setText("Controls/Row" + std::to_string(i) + "/Key/Label", key);
  }
}

namespace {
// by counts steps, not units: with a step of 10, a value of 50 and by = -1, 40 is handed to
// SetSetting.
void change(const Library::Setting& s, int by) { Library::SetSetting(s, Library::GetSetting(s) + by * s.step); }
}  // namespace

void SettingsPanel::Sound() {
  // The sound switch of the pause menu, the same stored key.
  Library::SetSound(Library::GetSound() == 1 ? 0 : 1);
  // The switch is 0 or 1 and serves directly as the overall volume; the music and effects group
  // volumes stay as they are, so switching on again brings back the same mix.
  AudioListener::setVolume(float(Library::GetSound()));
  refresh();
}

// Stored first, because ApplyStored takes its values from Library and not from arguments. The
// other steppers keep the same order.
void SettingsPanel::Music(int by) {
  change(Library::kMusic, by);
  ApplyStored(world());
  refresh();
}

void SettingsPanel::Effects(int by) {
  change(Library::kEffects, by);
  ApplyStored(world());
  refresh();
}

void SettingsPanel::TouchSize(int by) {
  change(Library::kTouchSize, by);
  ApplyStored(world());
  refresh();
}

void SettingsPanel::TouchOpacity(int by) {
  change(Library::kTouchOpacity, by);
  ApplyStored(world());
  refresh();
}

void SettingsPanel::LeftHanded() {
  // Subtracting from 1 flips the switch, which relies on the stored value being 0 or 1.
  Library::SetSetting(Library::kLeftHanded, 1 - Library::GetSetting(Library::kLeftHanded));
  ApplyStored(world());
  refresh();
}

void SettingsPanel::FullScreen() {
  Library::SetSetting(Library::kFullScreen, 1 - Library::GetSetting(Library::kFullScreen));
  ApplyStored(world());
  refresh();
}

void SettingsPanel::WindowSize(int by) {
  // Round the list: the last size steps to the first.
  const Library::Setting& s = Library::kWindow;
  int n = s.hi - s.lo + 1;
  // The added n keeps a backward step from going negative. With lo 0 and n 4, by = -1 at 0 gives
  // (-1 % 4 + 4) % 4 = 3, and by = 1 at 3 gives 0.
  Library::SetSetting(s, s.lo + ((Library::GetSetting(s) - s.lo + by) % n + n) % n);
  ApplyStored(world());
  refresh();
}

// Ignored on the general page, which has no controls, and while the panel closes. Pressing another
// row during a wait moves the wait to that action with the full time again.
void SettingsPanel::Remap(int action) {
  if (page == 0 || action < 0 || action >= int(InputBindings::actions().size()) || closing_) return;
  waitingFor = action;
  waitLeft = kWait;
  InputCapture::arm(device());
  const bool pad = device() == InputSource::Gamepad;
  // The 5 s in this text is written out, so it has to change together with kWait.
  status(std::string("Press the new ") + (pad ? "button" : "key") + " for " + InputBindings::actions()[size_t(action)].name +
         (pad ? " (none for 5 s keeps it)" : " (Escape keeps it)"));
  refresh();
}

void SettingsPanel::ResetControls() {
  if (page == 0) return;
  // Clears the stored controls of this page's device only; ApplyBindings then brings the input map
  // in line with the store.
  Library::ResetBindings(device());
  Library::ApplyBindings();
  status(std::string(device() == InputSource::Gamepad ? "Gamepad" : "Keyboard") + " controls as they came");
  refresh();
}

// Only runs the time out, leaving the cleaning up and the status line to update.
void SettingsPanel::Back() {
  if (waitingFor >= 0) {
    waitLeft = 0;  // the next frame gives up the wait
    return;
  }
  Close();
}

// closing_ lets the trigger be set once per opening. Without an Animator no closing animation
// would call ClosePage, so the panel is hidden at once.
void SettingsPanel::Close() {
  if (closing_) return;
  closing_ = true;
  if (!ani) ani.reset(getComponent<Animator>());
  if (ani) ani->setTrigger("Close");
  else gameObject().setActive(false);
}

void SettingsPanel::ClosePage() {
  if (++Count < 2) return;
  Count = 0;
  gameObject().setActive(false);
}

}  // namespace wf

using wf::SettingsPanel;

WF_COMPONENT(SettingsPanel) {
  WF_FIELDS(page, waitingFor, waitLeft, Count, ani, tabOn, tabOff, toggleOn, toggleOff);
  WF_METHODS(ShowPage, Sound, Music, Effects, TouchSize, TouchOpacity, LeftHanded, FullScreen, WindowSize, Remap,
             ResetControls, Back, Close, ClosePage);
}
