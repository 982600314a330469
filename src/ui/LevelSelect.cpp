/*
 * Draws a page of ten level buttons and loads the level chosen there. TOTAL_BUTTON ties it
 * together: Next and Back move it by ten, and the pictures, labels and clicks work out their level
 * numbers from it. A click only stores the level, sets IsPlay and triggers the closing animation;
 * ClosePage then hides the panel and loads the scene. OnClose takes the same way out without
 * setting IsPlay, so nothing loads.
 */
#include "src/ui/LevelSelect.h"

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"

namespace wf {

namespace {
constexpr int kButtons = 10;
}  // namespace

void LevelSelect::start() {
  ani.reset(getComponent<Animator>());
  SetLevelInfomation();
  if (!infoUpdate) infoUpdate.reset(gameObject().findChild("infoupdate"));
}

void LevelSelect::SetLevelInfomation() {
  current_level = Library::GetLevel();
  for (int i = 1; i <= kButtons; ++i) {
    // The order of the children matters: the buttons are children 1 to 10 of the panel, each with
    // its label as child 0 and its lock as child 1.
    GameObject* button = gameObject().child(i);
    if (!button) continue;
    // On page 2 TOTAL_BUTTON is 20, so button 3 stands for level 13.
    const int n = TOTAL_BUTTON + i - kButtons;
    GameObject* lock = button->child(1);
    // The same ten buttons serve every page, so the lock and the colour left by the last page are
    // reset first.
    if (lock) lock->setActive(false);
    const int stars = Library::GetStar(n);
    auto* image = button->getComponent<UIImage>();
    if (!image) continue;
    image->color = Library::HexColor("#FFFFFFFF");
    if (stars == 3) image->sprite = Level3Star;
    else if (stars == 2) image->sprite = Level2Star;
    else if (stars == 1) image->sprite = Level1Star;
    else {
      // The level to play next is lit; only those past it show the lock (a
      // level below it without stars still plays, so it shows none), and
      // so does a level this build does not hold.
      const bool held = n <= Library::run().currentLevel;
      // With current_level 5 in a build of 20 levels, a starless 5 is tinted, 6 gets the lock, and
      // a starless 4 gets neither.
      if (n == current_level && held) image->color = Library::HexColor("#A3FF10FF");
      else if ((n > current_level || !held) && lock) lock->setActive(true);
      image->sprite = levellock;
    }
    // The number does not show through the lock.
    if (GameObject* label = button->child(0)) label->setActive(!lock || !lock->activeSelf());
  }
}

void LevelSelect::OnPlayLevel(int button) {
  const int n = button + TOTAL_BUTTON - kButtons;
  // A level not yet unlocked ignores the click; one that is unlocked but past the build's last
  // level shows the notice instead.
  if (n > current_level) return;
  if (n > Library::run().currentLevel) {
    ShowInfoUpdate();
    return;
  }
  level = n;
  if (ani) ani->setTrigger("Close");
  IsPlay = true;
}

void LevelSelect::showNotice(bool on) {
  if (!infoUpdate) return;
  if (auto* text = infoUpdate->getComponent<UIText>()) text->setEnabled(on);
}

void LevelSelect::ShowInfoUpdate() {
  showNotice(true);
  // A second click restarts the second of waiting; otherwise the first timer would hide the notice
  // too early.
  stopRoutine(Wait);
  Wait = startRoutine(HideInfoUpdate());
}

Routine LevelSelect::HideInfoUpdate() {
  co_await wait(1);
  showNotice(false);
}

void LevelSelect::OnClose() {
  if (ani) ani->setTrigger("Close");
}

void LevelSelect::ClosePage() {
  if (++Count < 2) return;
  gameObject().setActive(false);
  // A notice still on is cleared, so the panel does not open with it next time.
  showNotice(false);
  Count = 0;
  if (!IsPlay) return;
  if (loading) loading->setActive(true);
  world().loadScene("level" + std::to_string(level));
}

void LevelSelect::setPicture(const std::string& child, const Sprite& sprite) {
  if (GameObject* o = gameObject().findChild(child))
    if (auto* image = o->getComponent<UIImage>()) image->sprite = sprite;
}

void LevelSelect::Next() {
  if (CURRENT_PAGE < TOTAL_PAGE) {
    ++CURRENT_PAGE;
    TOTAL_BUTTON += kButtons;
    setPicture("Next", inext);
    setPicture("Back", iback1);
    // This reads TOTAL_BUTTON, so it has to follow the change of page.
    SetLevelInfomation();
  } else {
    ShowInfoUpdate();
  }
  // This comes after the branch, which has just set "Next" to its lit picture. Going from page 1
  // to 2 of 2 sets inext and then inext1.
  if (CURRENT_PAGE == TOTAL_PAGE) setPicture("Next", inext1);
  HandlePage();
}

void LevelSelect::Back() {
  if (CURRENT_PAGE > 1) {
    --CURRENT_PAGE;
    TOTAL_BUTTON -= kButtons;
    setPicture("Back", iback1);
    setPicture("Next", inext);
    SetLevelInfomation();
  }
  // As in Next, reaching the first page overrides the lit picture set above.
  if (CURRENT_PAGE == 1) setPicture("Back", iback);
  HandlePage();
}

void LevelSelect::HandlePage() {
  for (size_t k = 0; k < pages.size(); ++k) {
    if (!pages[k]) continue;
    auto* image = pages[k]->getComponent<UIImage>();
    if (!image) continue;
    // pages counts from 0 and CURRENT_PAGE from 1, so page 2 marks pages[1].
    image->sprite = CURRENT_PAGE == int(k) + 1 ? pageshow : pagehide;
    // The mark takes its sprite's own size, so the two pictures may differ in size without being
    // stretched.
    if (auto* rect = pages[k]->getComponent<UIRect>(); rect && image->sprite)
      rect->sizeDelta = {float(image->sprite->w), float(image->sprite->h)};
  }
  for (int i = 1; i <= kButtons; ++i)
    if (GameObject* button = gameObject().child(i))
      if (GameObject* label = button->child(0))
        if (auto* text = label->getComponent<UIText>()) text->text = std::to_string(TOTAL_BUTTON + i - kButtons);
}

}  // namespace wf

using wf::LevelSelect;

WF_COMPONENT(LevelSelect) {
  WF_FIELDS(TOTAL_PAGE, CURRENT_PAGE, TOTAL_BUTTON, current_level, level, IsPlay, Count, ani, infoUpdate,
            iback, iback1, inext, inext1, pagehide, pageshow, pages, Level1Star, Level2Star, Level3Star,
            levellock, loading);
  WF_METHODS(OnPlayLevel, Next, Back, OnClose, ClosePage, SetLevelInfomation, HandlePage, ShowInfoUpdate);
}
