/*
 * Opens the share dialog and pays coins once focus returns. Shares() arms isShared, the focus hook
 * set in awake() pays through PlusCoins() and disarms it, and HideInfo() takes the message away a
 * second later.
 */
#include "src/ads/Shared.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/ui/Store.h"

namespace wf {

namespace {
// The message in PlusCoins() spells this amount out, so change both together.
constexpr int kShareReward = 3000;
}  // namespace

void Shared::awake() {
  if (GameObject* plus = world().find("Info Plus")) info = plus->getComponent<UIText>();
  // The reward waits for the return from the share dialog, and only while this menu lives.
  Ref<Shared> self(this);
  focus_ = Platform::current().lifecycle().onFocusRegained([self] {
    Shared* s = self.get();
    if (!s || !s->isShared) return;
    s->PlusCoins();
    s->isShared = false;
  });
}

void Shared::Shares() {
  Platform& platform = Platform::current();
  platform.share().shareText(platform.app().appName, platform.app().shareMessage());
  if (!Library::IsShare()) isShared = true;
}

void Shared::PlusCoins() {
  // Paid before the store check: without a store the coins still count, but no message or refresh
  // follows.
  Library::SetCoins(kShareReward);
  if (!store) return;
  if (info) {
    info->text = "You get 3000 coins !";
    info->gameObject().setActive(true);
  }
  store->UpdateTotalCoins();
  store->StateCharacters();
  startRoutine(HideInfo());
}

Routine Shared::HideInfo() {
  co_await wait(1);
  if (store && info) info->gameObject().setActive(false);
}

}  // namespace wf

using wf::Shared;

WF_COMPONENT(Shared) {
  WF_FIELDS(store, info, isShared);
  WF_METHODS(Shares, PlusCoins);
}
