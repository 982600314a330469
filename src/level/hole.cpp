/*
 * Closes a level when the player enters the portal. The result is saved first, then the panel is
 * filled from the hearts, the coins gained and the elapsed time. IsShow keeps later touches from
 * saving or showing it again. Leaving is a separate, timed routine that ends in loadLevel.
 */
#include "src/level/hole.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "src/ads/ADS.h"
#include "src/camera/MainCamera.h"
#include "src/core/Library.h"
#include "src/player/HealthManager.h"
#include "src/ui/Information.h"

namespace wf {

void hole::start() {
  Load = world().find("Load");
  Tload = world().find("Tload");
  ctf = world().find("Touch Overlay");
  obj = world().find("Information");
  // The panel is found by position: it must remain the last child of "Information".
  if (obj && obj->childCount() > 0) LevelCleared = obj->child(obj->childCount() - 1);
  if (GameObject* cam = world().findWithTag("MainCamera")) ads = cam->getComponent<ADS>();
}

void hole::onTriggerEnter(Collider& other) {
  if (IsShow || !other.gameObject().compareTag("Player")) return;
  int level = world().activeScene().buildIndex;
  int hearts = Library::heart();
  // Stars only go up: finishing with 2 hearts leaves a stored 3 alone, and 5 hearts are stored as
  // 3.
  if (Library::GetStar(level) < hearts) Library::SetStar(level, std::min(hearts, 3));
  // Replaying an early level doesn't lower the progress: with level 5 unlocked, clearing level 2
  // changes nothing.
  if (Library::GetLevel() < level + 1) Library::SetLevel(level + 1);
  ShowUILevelCleared();
}

void hole::ShowUILevelCleared() {
  IsShow = true;
  // The level is already won, so her health is locked while the panel is up.
  if (GameObject* player = world().find("Player"))
    if (auto* hm = player->getComponent<HealthManager>()) hm->lockHealth = true;
  if (ctf) ctf->setActive(false);
  if (!LevelCleared) return;
  LevelCleared->setActive(true);
  panel = LevelCleared->child(0);
  if (!panel) return;
  int hearts = Library::heart();
  // The panel's first three children are taken as the stars: with 2 hearts the first two turn
  // white and the third brown.
  for (int i = 0; i < 3; ++i)
    if (GameObject* star = panel->child(i))
      if (auto* image = star->getComponent<UIImage>())
        image->color = Library::HexColor(i < hearts ? "#FFFFFFFF" : "#9B6626FF");
  if (GameObject* coins = panel->child(panel->childCount() - 1))
    if (auto* text = coins->getComponent<UIText>()) {
      int start = 0;
      if (GameObject* cam = world().findWithTag("MainCamera"))
        if (auto* mc = cam->getComponent<MainCamera>()) start = mc->currentCoins;
      // Shows what this level brought in, not the whole purse: 120 coins now against a
      // currentCoins of 100 gives 20. Without a camera the start counts as 0 and the total is
      // shown.
      text->setFormatted("Coins : {0:00}", Library::GetCoins() - start);
    }
  if (GameObject* time = panel->findChild("Time"))
    if (auto* text = time->getComponent<UIText>())
      if (obj)
        if (auto* info = obj->getComponent<Information>()) text->text = "Time : " + info->GetTime();
}

Routine hole::load() {
  if (ctf) ctf->setActive(false);
  // The waits give the loading animation and then its text time to appear before the scene is
  // replaced.
  co_await wait(0.5f);
  if (Load)
    if (auto* ani = Load->getComponent<Animator>()) ani->setEnabled(true);
  co_await wait(1);
  if (Tload)
    if (auto* text = Tload->getComponent<UIText>()) text->setEnabled(true);
  // The next level begins with 3 hearts; the stars were worked out from the old number when the
  // portal was touched.
  Library::setHeart(3);
  loadLevel();
}

void hole::loadLevel() {
  if (ads) ads->ShowFullScreenAd();
  world().loadScene(scene);
}

}  // namespace wf

using wf::hole;

WF_COMPONENT(hole) {
  WF_FIELDS(scene, Load, Tload, LevelCleared, IsShow);
  WF_METHODS(ShowUILevelCleared, load, loadLevel);
}
