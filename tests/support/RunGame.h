#pragma once
// Runs the game executable (WF_EXE, set by CTest) with a command line.
#include <string>

namespace wf::test {

struct GameRun {
  int code = -1;  // the exit code; -1 when it could not run
  std::string output;  // stdout and stderr together
};

GameRun runGame(const std::string& args);

}  // namespace wf::test
