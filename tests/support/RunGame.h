#pragma once
// Runs the game executable (WF_EXE, set by CTest) with a command line.
#include <string>

namespace wf::test {

struct GameRun {
  int code = -1;  // the exit code; -1 when it could not run
  std::string output;  // stdout and stderr together
};

// `wrapper` goes before the executable (xvfb-run, env ...). A warning the run
// prints fails the test (see AnimatorProblems.h).
GameRun runGame(const std::string& args, const std::string& wrapper = "");

// The wrapper for a real X display on Xvfb of its own (tests run side by
// side); the renderer there is the software one, so the loop paces itself.
std::string xvfb();
bool hasXvfb();

}  // namespace wf::test
