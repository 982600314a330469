/*
 * Sends each reported problem to the innermost expectation held, or fails the running test when
 * there is none. Nested expectations are linked through outer_, so they must end in the reverse
 * order of their making, as scoped locals do.
 */
#include "support/AnimatorProblems.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"

namespace wf::test {

ExpectedAnimatorProblems*& ExpectedAnimatorProblems::innermost() {
  static ExpectedAnimatorProblems* held = nullptr;
  return held;
}

void ExpectedAnimatorProblems::report(const std::string& problem) {
  if (ExpectedAnimatorProblems* e = innermost()) e->seen_.push_back(problem);
  else ADD_FAILURE() << "the animator reported a problem: " << problem;
}

// Initialized for its side effect: the handler is installed during static initialization, without
// any test asking for it.
const bool ExpectedAnimatorProblems::handlerInstalled_ = [] {
  Animator::setProblemHandler(&ExpectedAnimatorProblems::report);
  return true;
}();

ExpectedAnimatorProblems::ExpectedAnimatorProblems() : outer_(innermost()) { innermost() = this; }

ExpectedAnimatorProblems::~ExpectedAnimatorProblems() { innermost() = outer_; }

}  // namespace wf::test
