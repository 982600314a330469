#include "src/enemies/Enmity12.h"

#include <vector>

#include "engine/scene/World.h"

namespace wf {

namespace {
constexpr float kSegmentEvery = 0.02f;
}  // namespace

void Enmity12::OnAttack(int index) {
  // A new call takes over from a row still switching on.
  stopRoutine(row_);
  row_ = startRoutine(SwitchRow(index != 0));
}

Routine Enmity12::SwitchRow(bool on) {
  if (bridge) bridge->setActive(on);
  if (!skill) co_return;
  // The segments as they are now: a change of children meanwhile leaves this pass alone.
  std::vector<Ref<GameObject>> segments(skill->children().begin(), skill->children().end());
  for (const Ref<GameObject>& segment : segments) {
    if (!segment) continue;
    segment->setActive(on);
    if (on) co_await wait(kSegmentEvery);
  }
}

}  // namespace wf

using wf::Enmity12;

WF_COMPONENT(Enmity12) {
  WF_FIELDS(skill, bridge);
  WF_METHODS(OnAttack);
}
