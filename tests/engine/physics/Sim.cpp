/*
 * Keeps the one list, shared by the whole process, to which each Recorder adds lines such as "3
 * Ball enter Zone".
 */
#include "engine/physics/Sim.h"

namespace wf::test {

std::vector<std::string>& physicsLog() {
  static std::vector<std::string> log;
  return log;
}

void Recorder::log(const char* what, Collider& other) {
  physicsLog().push_back(std::to_string(world().time().frameCount) + " " + gameObject().name() + " " + what + " " +
                         other.gameObject().name());
}

}  // namespace wf::test

using wf::test::Recorder;
WF_COMPONENT(Recorder) {}
