#pragma once
// The main menu of the menu scene: each button opens its panel, but only
// while no panel is open. The back key (Escape) closes the open panel, or
// else asks to quit, as a phone's back button does.
#include "engine/scene/Component.h"

namespace wf {

class Buttons : public Component {
 public:
  Ref<GameObject> playSelect, Store, Warning, Credit, upgrade;
  Ref<GameObject> settings;  // the settings panel; it takes the back key itself

  void start() override;
  void update() override;

  // No panel of the menu is open.
  bool IsAction() const;
  void OnPlay();
  void OnUpgrade();
  void OnStore();
  void OnCredit();
  void OnSettings();
  // Asks first; the message box quits.
  void OnExit();
};

}  // namespace wf
