/*
 * Registers the fields and methods of the two test components by name, so scene data and named
 * calls can reach them, and holds the shared call log.
 */
#include "engine/scene/Probe.h"

namespace wf::test {

std::vector<std::string>& probeLog() {
  // Built on the first call, so it is ready whatever the order of static initialisation.
  static std::vector<std::string> log;
  return log;
}

}  // namespace wf::test

using wf::test::Probe;
using wf::test::Ticker;

WF_COMPONENT(Probe) {
  t.field("health", &Probe::health)
      .field("speed", &Probe::speed)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("offset", &Probe::offset)
      .field("costs", &Probe::costs)
      .field("target", &Probe::target)
      .field("spawnable", &Probe::spawnable)
      .field("onUse", &Probe::onUse)
      .method("Hello", &Probe::Hello)
      .method("Add", &Probe::Add);
}

WF_COMPONENT(Ticker) { t.field("updates", &Ticker::updates); }
