// Wishorb Fighters: the game in a window, or headless for tests and bug reports.
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif
#include <exception>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/scene/Assets.h"
#include "engine/scene/LoadError.h"

#if defined(__EMSCRIPTEN__)
namespace {
// The page (tools/web/page/) hears how a run ended: its exit code and, for a
// run that failed, why.
EM_JS(void, wf_page_ended, (int code, const char* why), {
  if (Module.wfEnded) Module.wfEnded(code, UTF8ToString(why));
});

wf::Session* pageSession = nullptr;  // the run the page plays, while it lasts

// In the page the game outlives main: the browser's frames drive it.
int runInPage(const wf::Options& options) {
  // The game's files are packed in the page's data at /assets (tools/web/pack.py).
  wf::Assets::addRoot("/assets");
  try {
    auto* session = pageSession = new wf::Session(options);
    session->runInBrowser([session](int code, const std::string& why) {
      pageSession = nullptr;
      delete session;
      wf_page_ended(code, why.c_str());
    });
  } catch (const wf::LoadError& e) {
    std::string why = std::string("load error: ") + e.what();
    std::fprintf(stderr, "%s\n", why.c_str());
    wf_page_ended(1, why.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::string why = std::string("error: ") + e.what();
    std::fprintf(stderr, "%s\n", why.c_str());
    wf_page_ended(1, why.c_str());
    return 1;
  }
  return 0;
}
}  // namespace

// What the page's test reads (tools/web/test/): the world as --dump writes
// it ("" once the run is over), and where a finger presses a button, as
// "x y" in the canvas's pixels ("" when none could now). Strings stay valid
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wf_dump() {
  static std::string text;
  text = pageSession ? pageSession->dumpText() : "";
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* wf_press_point(const char* path) {
  static std::string text;
  text.clear();
  if (pageSession)
    if (auto at = pageSession->pressPoint(path)) text = std::to_string(at->x) + " " + std::to_string(at->y);
  return text.c_str();
}
#endif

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
#if defined(__EMSCRIPTEN__)
  return runInPage(options);
#endif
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
