#include "app/Session.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>

#include "engine/input/Clickable.h"
#include "engine/platform/WindowEvents.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Dump.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"
#include "engine/storage/SqlitePrefs.h"
#include "engine/tiled/TiledMap.h"

namespace wf {

namespace {
constexpr float kHeadlessFrame = 1.f / 60.f;
}

Session::Session(const Options& options) : options_(options) {
  Random::seed(options_.seed);
  // Headless runs start from a fresh store unless told which one to use; the
  // game in a window keeps the player's own.
  if (!options_.prefsPath.empty()) prefs_ = openPrefs(options_.prefsPath);
  else if (options_.headless) prefs_ = std::make_unique<MemoryPrefs>();
  else prefs_ = openPrefs(defaultPrefsPath());
  Prefs::setCurrent(prefs_.get());
  for (const auto& [key, value] : options_.sets) prefs_->setInt(key, value);

  // Headless runs get scripted ads (--ads) and record shares and links.
  AppSettings settings = loadAppSettings();
  if (options_.headless) {
    platform_ = Platform::headless(settings, options_.ads);
    if (!platform_) throw UsageError("--ads: no ad script named \"" + options_.ads + "\"");
  } else {
    platform_ = Platform::desktop(settings);
  }
  Platform::setCurrent(platform_.get());
  registerTiledMaps();

  Json build = readJsonFile(Assets::path("scenes/build.json"));
  world_.setBuildList(build.at("scenes").get<std::vector<std::string>>(), Assets::path("scenes"));
  startScene_ = options_.scene.empty() ? build.value("start", "") : options_.scene;
  world_.addSystem(&input_);
  world_.addSystem(&physics_);
  world_.addSystem(&audio_);
  world_.addSystem(&anim_);
  world_.addSystem(&render_);
  world_.addSystem(&ui_);
  world_.addSystem(&overlay_);
  render_.addPass(&ui_, 100);
  render_.addPass(&overlay_, 200);  // canvases over the world
  if (!options_.inputFile.empty()) script_ = readInputScript(options_.inputFile);
  if (auto device = Input::deviceNamed(options_.device)) Input::setLastDevice(*device);
}

Session::~Session() {
  world_.unloadAll();
  Prefs::setCurrent(nullptr);
  Platform::setCurrent(nullptr);
}

void Session::loadStartScene() {
  if (!startScene_.empty()) world_.loadSceneNow(startScene_);
}

void Session::applyInput(long frame, std::vector<InputEvent>& taps) {
  for (const auto& t : taps) Input::setDown(InputSource::Script, t.key, false);
  taps.clear();
  for (; nextEvent_ < script_.size() && script_[nextEvent_].frame <= frame; ++nextEvent_) {
    const InputEvent& e = script_[nextEvent_];
    switch (e.action) {
      case InputEvent::Action::Down: Input::setDown(InputSource::Script, e.key, true); break;
      case InputEvent::Action::Up: Input::setDown(InputSource::Script, e.key, false); break;
      case InputEvent::Action::Tap:
        Input::setDown(InputSource::Script, e.key, true);
        taps.push_back(e);
        break;
      case InputEvent::Action::Click: {
        GameObject* target = world_.find(e.target);
        Clickable* button = nullptr;
        if (target)
          for (const auto& c : target->components())
            if ((button = dynamic_cast<Clickable*>(c.get()))) break;
        if (!button)
          throw std::runtime_error(options_.inputFile + ":" + std::to_string(e.line) + ": no active button named \"" +
                                   e.target + "\" at frame " + std::to_string(frame));
        if (button->interactable()) button->click();
        break;
      }
    }
  }
}

int Session::runHeadless() {
  loadStartScene();
  std::vector<InputEvent> taps;
  // A game that quits (the menu's exit question) ends the run early, as the app would close.
  for (long frame = 0; frame < *options_.frames && !platform_->lifecycle().quitRequested(); ++frame) {
    applyInput(frame, taps);
    platform_->tick(kHeadlessFrame);
    world_.tick(kHeadlessFrame);
  }
  return finish();
}

int Session::runWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start the window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // without it the game still plays on keys and touch
  SDL_Window* window = SDL_CreateWindow(platform_->app().appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                        720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!window || !renderer) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  audio_.setBackend(openAudioDevice());
  render_.setWindowRenderer(renderer);
  int code = 0;
  try {
    WindowEvents events(world_, ui_, window);
    loadStartScene();
    std::vector<InputEvent> taps;
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    for (long frame = 0; running && (!options_.frames || frame < *options_.frames); ++frame) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) running = false;
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          platform_->lifecycle().focusRegained();
        // While an ad covers the game only the ad answers.
        if (!overlay_.handleEvent(ev)) events.handle(ev);  // Escape is the game's pause key; closing the window quits
      }
      applyInput(frame, taps);
      Uint64 now = SDL_GetPerformanceCounter();
      float dt = float(double(now - last) / double(SDL_GetPerformanceFrequency()));
      last = now;
      platform_->tick(dt);
      world_.tick(dt > 0.1f ? 0.1f : dt);
      if (platform_->lifecycle().quitRequested()) running = false;
      SDL_RenderPresent(renderer);  // the frame was drawn by the render system
    }
    code = finish();
  } catch (...) {
    audio_.setBackend(std::make_unique<HeadlessAudio>());
    render_.setWindowRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    throw;
  }
  audio_.setBackend(std::make_unique<HeadlessAudio>());
  render_.setWindowRenderer(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

int Session::finish() {
  int code = 0;
  if (!options_.screenshotFile.empty()) {
    bool written = false;
    for (System* s : world_.systems()) written = written || s->screenshot(options_.screenshotFile);
    if (!written) {
      std::fprintf(stderr, "--screenshot: drawing is not built yet, so there is no picture to write\n");
      code = 1;
    }
  }
  if (!options_.dumpFile.empty()) {
    std::ofstream out(options_.dumpFile);
    out << dumpWorld(world_).dump(2) << "\n";
    if (!out) {
      std::fprintf(stderr, "--dump: cannot write %s\n", options_.dumpFile.c_str());
      code = 1;
    }
  }
  return code;
}

}  // namespace wf
