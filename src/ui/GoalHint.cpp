/*
 * Writes Text on the HUD's hint label, shows it and hides it after Seconds; a scene without that
 * label is left alone.
 */
#include "src/ui/GoalHint.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"

namespace wf {

void GoalHint::start() {
  GameObject* info = world().find("Information");
  GameObject* hint = info ? info->findChild("Hint") : nullptr;
  if (!hint) return;
  if (auto* text = hint->getComponent<UIText>()) text->text = Text;
  hint->setActive(true);
  startRoutine(HideLater(hint));
}

Routine GoalHint::HideLater(GameObject* hint) {
  // The label may be gone when the wait ends, which the Ref can tell and the plain pointer cannot.
  Ref<GameObject> shown = hint;
  co_await wait(Seconds);
  if (shown) shown->setActive(false);
}

}  // namespace wf

using wf::GoalHint;

WF_COMPONENT(GoalHint) { WF_FIELDS(Text, Seconds); }
