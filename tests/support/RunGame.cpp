/*
 * Runs the game through the shell, collecting its output and exit code, and passes its printed
 * warnings to the same check that in-process animator problems go through.
 */
#include "support/RunGame.h"

#include "support/AnimatorProblems.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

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
  // A run ended by a signal has no exit status and gives -1, as a failed start does.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::string mark = "warning: ";
  // Only a mark that begins a line counts. On a last line with no newline, substr stops at the end
  // of the output.
  for (size_t at = 0; (at = run.output.find(mark, at)) != std::string::npos; at += mark.size())
    if (at == 0 || run.output[at - 1] == '\n')
      ExpectedAnimatorProblems::report(run.output.substr(at + mark.size(), run.output.find('\n', at) - at - mark.size()));
  return run;
}

std::string xvfb() {
  static int n = 0;
  // Each process gets a block of four displays: pid 1000 gives 200 + 200 * 4 = 1000, so its calls
  // cycle through 1000 to 1003.
  int display = 200 + int(getpid() % 400) * 4 + n++ % 4;
  return "xvfb-run -n " + std::to_string(display) + " -s '-screen 0 1280x720x24' env SDL_VIDEODRIVER=x11";
}

bool hasXvfb() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

}  // namespace wf::test
