#include "app/Session.h"

#include <SDL.h>
#include <SDL_opengl.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/input/Bindings.h"
#include "engine/input/Clickable.h"
#include "engine/platform/Notices.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Dump.h"
#include "engine/runtime/WindowEvents.h"
#include "engine/scene/LoadError.h"
#include "engine/storage/SqlitePrefs.h"
#include "engine/ui/UIRect.h"

namespace wf {

namespace {
constexpr float kGameFrame = 1.f / 60.f;
// After a slow frame the game catches up by this many frames at most, then lets time go.
constexpr int kMaxCatchUp = 4;
// The gamepad a script's "pad:" presses come from.
constexpr SDL_JoystickID kScriptPad = 1000;
}  // namespace

// Writes how the run began and every input with its frame, in the --input
// format, so that a headless run of the file reaches the same state.
class Session::Recording {
 public:
  Recording(const std::string& file, std::uint32_t seed, const Prefs& prefs) : file_(file), out_(file) {
    if (!out_) throw std::runtime_error("--record: cannot write " + file);
    out_ << "# a recorded run of Wishorb Fighters: wishorb --headless --input " << file << " --frames N\n";
    out_ << "seed " << seed << "\n";
    for (const auto& [key, value] : prefs.all()) out_ << "set " << key << "=" << value << "\n";
    out_.flush();
  }

  // The keys that changed since the last game frame, from every source at once.
  void keys(long frame) {
    for (int k = 0; k < int(Key::Count); ++k) {
      Key key = Key(k);
      bool now = Input::heldNow(key);
      bool& was = held_[size_t(k)];
      if (was && Input::goingUp(key)) line(frame, "up", key), was = false;
      if (!was && (Input::goingDown(key) || now)) line(frame, "down", key), was = true;
      if (was && !now) line(frame, "up", key), was = false;
    }
  }

  // `forced`: a force-click of the script being replayed, which no finger made.
  void click(long frame, const std::string& path, bool forced = false) {
    out_ << frame << (forced ? " force-click " : " click ") << path << "\n";
    out_.flush();
  }

  // A key or button that a settings page took as an action's new one: the
  // replay presses the same one of the device.
  void taken(long frame, InputSource device, int control) {
    if (device == InputSource::Gamepad)
      out_ << frame << " tap pad:" << SDL_GameControllerGetStringForButton(SDL_GameControllerButton(control)) << "\n";
    else
      out_ << frame << " tap key:" << SDL_GetKeyName(SDL_Keycode(control)) << "\n";
    out_.flush();
  }

  void notice(long frame, const NoticeReply& reply) {
    out_ << frame << " notice " << noticeArgument(reply) << "\n";
    out_.flush();
  }

 private:
  void line(long frame, const char* action, Key key) {
    out_ << frame << " " << action << " " << Input::nameOf(key) << "\n";
    out_.flush();  // a crash still leaves the run so far
  }
  std::string file_;
  std::ofstream out_;
  std::array<bool, size_t(Key::Count)> held_{};
};

Session::Session(const Options& options) : options_(options) {
  if (!options_.inputFile.empty()) script_ = readInputScript(options_.inputFile);
  devices_.useGamepad(kScriptPad);
  // Headless runs start from a fresh store unless told which one to use; the
  // game in a window keeps the player's own.
  if (!options_.prefsPath.empty()) prefs_ = openPrefs(options_.prefsPath);
  else if (options_.headless) prefs_ = std::make_unique<MemoryPrefs>();
  else prefs_ = openPrefs(defaultPrefsPath());
  Prefs::setCurrent(prefs_.get());
  for (const auto& [key, value] : script_.sets) prefs_->setInt(key, value);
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

  // A replay takes the notice from its script; a recording keeps what the reader brings.
  bool replaysNotice = std::any_of(script_.events.begin(), script_.events.end(),
                                   [](const InputEvent& e) { return e.action == InputEvent::Action::Notice; });
  if (replaysNotice || !options_.recordFile.empty()) {
    std::unique_ptr<NoticeSource> reader = platform_->replaceNotice(nullptr);
    auto notice = std::make_unique<FrameNoticeSource>(replaysNotice ? nullptr : std::move(reader));
    notice_ = notice.get();
    platform_->replaceNotice(std::move(notice));
  }

  std::uint32_t seed = options_.seed.value_or(script_.seed.value_or(1));
  engine_ = std::make_unique<Engine>(seed);
  if (!options_.recordFile.empty()) {
    recording_ = std::make_unique<Recording>(options_.recordFile, seed, *prefs_);
    engine_->world.runState<PointerClicks>().listener = [this](const GameObject& button) {
      recording_->click(frame_, button.path());
    };
    engine_->world.runState<InputCapture::Listener>().taken = [this](InputSource device, int control) {
      recording_->taken(frame_, device, control);
    };
  }
  if (auto device = Input::deviceNamed(options_.device)) Input::setLastDevice(*device);
  if (options_.size) engine_->render.setScreenshotSize(options_.size->first, options_.size->second);
}

Session::~Session() {
  engine_.reset();  // the world's objects go while the store and the platform are there
  Prefs::setCurrent(nullptr);
  Platform::setCurrent(nullptr);
}

void Session::loadStartScene() {
  std::string scene = options_.scene.empty() ? engine_->startScene() : options_.scene;
  if (!scene.empty()) engine_->world.loadSceneNow(scene);
}

void Session::press(const InputEvent& e, bool down) {
  if (!e.control) {
    Input::setDown(InputSource::Script, e.key, down);
    return;
  }
  SDL_Event ev{};
  if (e.control->first == InputSource::Keyboard) {
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.keysym.sym = SDL_Keycode(e.control->second);
  } else {
    ev.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    ev.cbutton.which = kScriptPad;
    ev.cbutton.button = Uint8(e.control->second);
  }
  devices_.handle(ev);
}

void Session::applyInput() {
  for (const auto& t : taps_) press(t, false);
  taps_.clear();
  if (notice_)
    if (auto reply = notice_->passReadReply(); reply && recording_) recording_->notice(frame_, *reply);
  const auto& events = script_.events;
  for (; nextEvent_ < events.size() && events[nextEvent_].frame <= frame_; ++nextEvent_) {
    const InputEvent& e = events[nextEvent_];
    switch (e.action) {
      case InputEvent::Action::Down: press(e, true); break;
      case InputEvent::Action::Up: press(e, false); break;
      case InputEvent::Action::Tap:
        press(e, true);
        taps_.push_back(e);
        break;
      case InputEvent::Action::Click:
      case InputEvent::Action::ForceClick: click(e); break;
      case InputEvent::Action::Notice:
        notice_->arrive(e.notice);
        if (recording_) recording_->notice(frame_, e.notice);
        break;
    }
  }
}

void Session::click(const InputEvent& e) {
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(options_.inputFile + ":" + std::to_string(e.line) + ": " + why + " at frame " +
                             std::to_string(frame_));
  };
  GameObject* target = engine_->world.find(e.target);
  Component* button = buttonOf(target);
  if (!button) fail("no active button named \"" + e.target + "\"");
  auto& clickable = dynamic_cast<Clickable&>(*button);
  if (!clickable.interactable()) return;
  bool forced = e.action == InputEvent::Action::ForceClick;
  if (!forced)
    if (auto why = whyNotPressable(*target, *button)) fail("a finger cannot press \"" + e.target + "\": " + *why);
  if (recording_) recording_->click(frame_, e.target, forced);
  clickable.click();
}

Component* Session::buttonOf(GameObject* object) {
  if (object)
    for (const auto& c : object->components())
      if (dynamic_cast<Clickable*>(c.get())) return c.get();
  return nullptr;
}

std::optional<Vec2> Session::pressPoint(const std::string& path) {
  GameObject* target = engine_->world.find(path);
  Component* button = buttonOf(target);
  if (!button || whyNotPressable(*target, *button)) return std::nullopt;
  const UIRect* rect = nullptr;
  for (const GameObject* o = target; o && !rect; o = o->parent()) rect = o->getComponent<UIRect>();
  Rect r = rect->screenRect();
  return Vec2{r.x + r.w / 2, r.y + r.h / 2};
}

std::string Session::dumpText() {
  return dumpWorld(engine_->world).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> Session::whyNotPressable(const GameObject& object, const Component& button) {
  if (engine_->overlay.blocking()) return "an ad covers the game";
  // A canvas child without a rectangle of its own fills its parent's.
  const UIRect* rect = nullptr;
  for (const GameObject* o = &object; o && !rect; o = o->parent()) rect = o->getComponent<UIRect>();
  if (!rect) return "it is on no canvas";
  World& world = engine_->world;
  int width = Screen::width(), height = Screen::height();
  engine_->ui.layout(world, width, height);
  Rect r = rect->screenRect();
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  std::string at = "its centre (" + std::to_string(int(std::floor(centre.x))) + ", " +
                   std::to_string(int(std::floor(centre.y))) + ")";
  if (r.w <= 0 || r.h <= 0) return "it has no size on the screen";
  if (centre.x < 0 || centre.y < 0 || centre.x >= width || centre.y >= height)
    return at + " is off the " + std::to_string(width) + "x" + std::to_string(height) + " screen";
  UISystem::Hit hit = engine_->ui.hitAt(world, centre);
  if (hit.handler == &button) return std::nullopt;
  if (!hit.object) return "nothing takes a press at " + at;
  return "\"" + hit.object->path() + "\" covers " + at;
}

void Session::gameFrame(bool draw) {
  applyInput();
  if (recording_) recording_->keys(frame_);
  if (draw) engine_->frame(kGameFrame);
  else engine_->advance(kGameFrame);
  ++frame_;
}

int Session::runHeadless() {
  loadStartScene();
  // A game that quits (the menu's exit question) ends the run early, as the app would close.
  while (frame_ < *options_.frames && !platform_->lifecycle().quitRequested()) {
    gameFrame(true);
    if (engine_->world.takeFailedLoad()) return 1;  // the world said why on stderr
  }
  return finish();
}

namespace {
// The window's pieces, each released by its owner on every way out.
struct Video {
  bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  Video() {
    if (ok) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // without it the game still plays on keys and touch
  }
  ~Video() {
    if (ok) SDL_Quit();
  }
};
struct Window {
  SDL_Window* window;
#if defined(__EMSCRIPTEN__)
  // The page's canvas fills the screen, in the screen's own pixels.
  static constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
  static constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE;
#endif
  Window(const char* title) : window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, kFlags)) {}
  ~Window() {
    if (window) SDL_DestroyWindow(window);
  }
};
// GL drawn by the CPU (Mesa's llvmpipe and its kin, as on a desktop without a
// graphics driver or under Xvfb) costs several times SDL's own software
// renderer for the same picture, and loading it costs memory and start-up time.
bool noGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().starts_with("card")) return false;
  return !std::filesystem::exists("/dev/nvidia0", ec);
#else
  return false;
#endif
}

bool drawsGlOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  if (!name) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(name, cpu)) return true;
  return false;
}

struct WindowRenderer {
  SDL_Renderer* renderer = nullptr;
  explicit WindowRenderer(SDL_Window* w) {
    if (!w) return;
    // The software renderer presents through the window system's own
    // framebuffer; by default SDL puts a GL texture behind it, which on a CPU
    // GL costs more than the drawing. SDL_FRAMEBUFFER_ACCELERATION still wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // A renderer asked for by name (SDL_RENDER_DRIVER) is kept whatever it costs.
    bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!chosen && noGraphicsDevice()) {
      renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
      return;
    }
    renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !chosen && drawsGlOnTheCpu(renderer)) {
      SDL_DestroyRenderer(renderer);
      renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  ~WindowRenderer() {
    if (renderer) SDL_DestroyRenderer(renderer);
  }
};
// The engine borrows the renderer and the audio device while the window is up.
struct Lent {
  Engine& engine;
  Lent(Engine& e, SDL_Renderer* renderer) : engine(e) {
    engine.audio.setBackend(openAudioDevice());
    engine.render.setWindowRenderer(renderer);
  }
  ~Lent() {
    engine.render.setWindowRenderer(nullptr);
    engine.audio.setBackend(std::make_unique<HeadlessAudio>());
  }
};

// Paces the drawing where the display does not (no vsync, or a rate asked for).
class Pacer {
 public:
  Pacer(SDL_Renderer* renderer, SDL_Window* window, std::optional<int> rate) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
    SDL_DisplayMode mode{};
    int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
#if defined(__EMSCRIPTEN__)
    (void)rate, (void)vsync;  // the browser's frames pace the page
#else
    sleeps_ = rate || !vsync;
#endif
    period_ = 1.0 / double(rate.value_or(hz));
    next_ = now() + period_;
  }
  // After a present: waits out the rest of the display's period.
  void wait() {
    if (!sleeps_) return;
    double t = now();
    if (t < next_) {
      // A sleep to the microsecond: SDL_Delay counts whole milliseconds, and
      // spinning out the rest of one costs a few percent of a core.
      std::this_thread::sleep_for(std::chrono::duration<double>(next_ - t));
      next_ += period_;
    } else {
      next_ = t + period_;  // late: start again from now rather than rush
    }
  }
  static double now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

 private:
  bool sleeps_ = false;
  double period_ = 1.0 / 60;
  double next_ = 0;
};
}  // namespace

// The window and its loop, one display frame a step: the native build loops
// over the steps, the browser calls one each frame it draws.
class Session::WindowRun {
 public:
  explicit WindowRun(Session& session)
      : session_(session),
        window_(session.platform_->app().appName.c_str()),
        renderer_(window_.window) {
    if (!video_.ok) {
      std::fprintf(stderr, "cannot start the window: %s\n", SDL_GetError());
      return;
    }
    if (!window_.window || !renderer_.renderer) {
      std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
      return;
    }
    lent_.emplace(*session.engine_, renderer_.renderer);
    events_.emplace(session.engine_->world, session.engine_->ui, window_.window);
    session.loadStartScene();
    pacer_.emplace(renderer_.renderer, window_.window, session.options_.refreshRate);
    last_ = Pacer::now();
    ok_ = true;
  }
  bool ok() const { return ok_; }

  // One display frame; false once the run is over.
  bool step() {
    Engine& engine = *session_.engine_;
    World& world = engine.world;
    const Options& options = session_.options_;
    auto framesLeft = [&] { return !options.frames || session_.frame_ < *options.frames; };
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) running_ = false;
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        session_.platform_->lifecycle().focusRegained();
      // While an ad covers the game only the ad answers.
      if (!engine.overlay.handleEvent(ev)) events_->handle(ev);  // Escape is the game's pause key; closing the window quits
    }
    double now = Pacer::now();
    owed_ = std::min(owed_ + (now - last_), double(kMaxCatchUp) * kGameFrame);
    last_ = now;
    // Whole game frames only, as headless; a faster display draws a frame again.
    while (running_ && owed_ >= kGameFrame && framesLeft()) {
      owed_ -= kGameFrame;
      session_.gameFrame(false);
      if (auto mode = session_.platform_->lifecycle().takeDisplayRequest()) events_->show(*mode);
      if (auto failed = world.takeFailedLoad()) ScreenMessages::post("The scene could not load: " + *failed);
      if (session_.platform_->lifecycle().quitRequested()) running_ = false;
    }
    world.draw();
    SDL_RenderPresent(renderer_.renderer);
    pacer_->wait();
    return running_ && framesLeft();
  }

 private:
  Session& session_;
  Video video_;
  Window window_;
  WindowRenderer renderer_;
  std::optional<Lent> lent_;
  std::optional<WindowEvents> events_;
  std::optional<Pacer> pacer_;
  bool ok_ = false;
  bool running_ = true;
  double owed_ = kGameFrame;  // real time not yet played: the first frame runs at once
  double last_ = 0;
};

int Session::runWindow() {
  WindowRun run(*this);
  if (!run.ok()) return 1;
  while (run.step()) {
  }
  return finish();
}

#if defined(__EMSCRIPTEN__)
namespace {
struct BrowserRun {
  Session* session;
  std::unique_ptr<Session::WindowRun> run;
  std::function<void(int, const std::string&)> ended;
};

void browserFrame(void* arg) {
  auto* b = static_cast<BrowserRun*>(arg);
  int code = -1;
  std::string error;
  try {
    if (!b->run->step()) code = b->session->finish();
  } catch (const LoadError& e) {
    code = 1, error = std::string("load error: ") + e.what();
  } catch (const std::exception& e) {
    code = 1, error = std::string("error: ") + e.what();
  }
  if (code < 0) return;
  emscripten_cancel_main_loop();
  if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
  b->run.reset();
  auto ended = std::move(b->ended);
  delete b;
  ended(code, error);
}
}  // namespace

void Session::runInBrowser(std::function<void(int, const std::string&)> ended) {
  auto run = std::make_unique<WindowRun>(*this);
  if (!run->ok()) return ended(1, "the game's canvas could not be opened");
  // The browser's frames drive the loop (no rate: each frame it draws), which
  // plays the same whole game frames of 1/60 s as a native window.
  emscripten_set_main_loop_arg(browserFrame, new BrowserRun{this, std::move(run), std::move(ended)}, 0, false);
}
#endif

int Session::finish() {
  int code = 0;
  if (!options_.screenshotFile.empty()) {
    bool written = false;
    for (System* s : engine_->world.systems()) written = written || s->screenshot(options_.screenshotFile);
    if (!written) {
      std::fprintf(stderr, "--screenshot: drawing is not built yet, so there is no picture to write\n");
      code = 1;
    }
  }
  if (!options_.dumpFile.empty()) {
    std::ofstream out(options_.dumpFile);
    // Texts from the network (the notice) may hold any bytes: bad ones are written as U+FFFD.
    out << dumpWorld(engine_->world).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    if (!out) {
      std::fprintf(stderr, "--dump: cannot write %s\n", options_.dumpFile.c_str());
      code = 1;
    }
  }
  return code;
}

}  // namespace wf
