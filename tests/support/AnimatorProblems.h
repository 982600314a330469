#pragma once
// Every test fails on a problem the animator reports (a parameter or state
// misspelled in code, an event no component takes): the game only warns and
// plays on, so a test is where such a name gets caught. A test that means to
// cause problems holds an ExpectedAnimatorProblems while it does. A run of the
// game executable (runGame) fails the test on the warnings it prints alike.
#include <string>
#include <vector>

namespace wf::test {

class ExpectedAnimatorProblems {
 public:
  ExpectedAnimatorProblems();
  ~ExpectedAnimatorProblems();
  ExpectedAnimatorProblems(const ExpectedAnimatorProblems&) = delete;
  ExpectedAnimatorProblems& operator=(const ExpectedAnimatorProblems&) = delete;

  // The problems reported while this was held.
  const std::vector<std::string>& seen() const { return seen_; }

  // A problem reported in this process or by a run of the game: the test
  // fails unless it is expected.
  static void report(const std::string& problem);

 private:
  static ExpectedAnimatorProblems*& innermost();
  static const bool handlerInstalled_;
  std::vector<std::string> seen_;
  ExpectedAnimatorProblems* outer_;
};

}  // namespace wf::test
