/*
 * Shows the Menu object and takes it off again by way of its animation. CloseGUI only fires the
 * "Close" trigger; ClosePage does the hiding and resets Count, so the next closing counts from
 * zero.
 */
#include "src/ui/Credit.h"

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"

namespace wf {

void Credit::ShowGUI() {
  if (Menu) Menu->setActive(true);
}

void Credit::CloseGUI() {
  if (!ani && Menu) ani.reset(Menu->getComponent<Animator>());
  if (ani) ani->setTrigger("Close");
}

void Credit::ClosePage() {
  if (++Count < 2) return;
  if (Menu) Menu->setActive(false);
  Count = 0;
}

}  // namespace wf

using wf::Credit;

WF_COMPONENT(Credit) {
  WF_FIELDS(Menu, ani, Count);
  WF_METHODS(ShowGUI, CloseGUI, ClosePage);
}
