// Wishorb Fighters: the game in a window, or headless for tests and bug reports.
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <exception>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/scene/Assets.h"
#include "engine/scene/LoadError.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Large blocks (pictures read from their files, textures) go back to the
  // system when freed. glibc would raise this bound after the first such free
  // and keep the later ones in its heap: ten megabytes and more held for nothing.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // Assets kept apart from the executable (a phone package, a designer's copy) are searched first.
  if (const char* folders = std::getenv("WISHORB_ASSETS")) wf::Assets::addRoots(folders);
  std::vector<std::string> args(argv + 1, argv + argc);
  wf::Options options;
  try {
    options = wf::parseOptions(args);
  } catch (const wf::UsageError& e) {
    std::fprintf(stderr, "%s\n%s", e.what(), wf::usageText());
    return 2;
  }
  if (options.help) {
    std::fputs(wf::usageText(), stdout);
    return 0;
  }
  try {
    wf::Session session(options);
    return options.headless ? session.runHeadless() : session.runWindow();
  } catch (const wf::LoadError& e) {
    std::fprintf(stderr, "load error: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
}
