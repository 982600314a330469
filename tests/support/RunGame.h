#pragma once
// Runs the game executable (WF_EXE, set by CTest) with a command line.
#include <string>

namespace wf::test {

struct GameRun {
  int code = -1;  // the exit code; -1 when it could not run
  std::string output;  // stdout and stderr together
};

// `wrapper` goes before the executable (xvfb-run, env ...).
GameRun runGame(const std::string& args, const std::string& wrapper = "");

}  // namespace wf::test
