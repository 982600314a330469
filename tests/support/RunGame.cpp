#include "support/RunGame.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace wf::test {

GameRun runGame(const std::string& args, const std::string& wrapper) {
  const char* exe = std::getenv("WF_EXE");
  if (!exe) return {-1, "WF_EXE is not set"};
  std::string command = wrapper + (wrapper.empty() ? "'" : " '") + exe + "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot start " + command};
  GameRun run;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace wf::test
