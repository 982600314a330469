/*
 * Tracks which run is current and numbers the kinds of value process-wide, so a kind has the same
 * slot in every run.
 */
#include "engine/scene/RunState.h"

namespace wf {

namespace {
RunState* currentState = nullptr;
std::atomic<std::size_t> slotCount{0};
}  // namespace

RunState::~RunState() {
  // Values torn down below then find the process's run as current.
  if (currentState == this) currentState = nullptr;
  while (!made_.empty()) made_.pop_back();
}

RunState& RunState::current() {
  if (currentState) return *currentState;
  static RunState process;
  return process;
}

void RunState::setCurrent(RunState* state) { currentState = state; }

std::size_t RunState::nextSlot() { return slotCount++; }

}  // namespace wf
