#pragma once
// The menu's share button: the phone's share dialog with the store link.
// The first share ever pays 3000 coins when the player comes back.
#include "engine/platform/AppLifecycle.h"
#include "engine/scene/Component.h"

namespace wf {

class Store;
class UIText;

class Shared : public Component {
 public:
  // The character store, refreshed after a reward (the coin video's too).
  Ref<Store> store;
  Ref<UIText> info;  // "Info Plus": the reward message
  bool isShared = false;

  void awake() override;

  void Shares();
  void PlusCoins();

 private:
  Routine HideInfo();
  FocusHook focus_;
};

}  // namespace wf
