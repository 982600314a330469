#include "src/ui/Buttons.h"

#include "engine/scene/World.h"
#include "src/ui/Warning.h"

namespace wf {

bool Buttons::IsAction() const {
  for (const Ref<GameObject>* panel : {&playSelect, &Warning, &Credit})
    if (*panel && (*panel)->activeSelf()) return false;
  return true;
}

void Buttons::OnPlay() {
  if (IsAction() && playSelect) playSelect->setActive(true);
}

void Buttons::OnCredit() {
  if (IsAction() && Credit) Credit->setActive(true);
}

void Buttons::OnExit() {
  if (!IsAction() || !Warning) return;
  Warning->setActive(true);
  if (auto* box = Warning->getComponent<wf::Warning>()) box->Message("Do you really want to quit ?", "quit", 0, 0);
}

}  // namespace wf

using wf::Buttons;

WF_COMPONENT(Buttons) {
  t.field("playSelect", &Buttons::playSelect).field("Warning", &Buttons::Warning).field("Credit", &Buttons::Credit);
  t.method("OnPlay", &Buttons::OnPlay).method("OnCredit", &Buttons::OnCredit).method("OnExit", &Buttons::OnExit);
}
