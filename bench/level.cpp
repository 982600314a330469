// A real level drawn into a 1280x720 off-screen surface (the software
// renderer), a level's load with the first draw that decodes its images, and
// level 1 crowded with shots and walkers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/Prefs.h"
#include "src/level/BigOptimization.h"

namespace {

using namespace wf;

struct LevelRun {
  MemoryPrefs prefs;
  Engine engine;
  explicit LevelRun(const std::string& scene, int width = 1280, int height = 720) {
    Prefs::setCurrent(&prefs);
    Screen::setSize(width, height);
    engine.world.loadSceneNow(scene);
    for (int i = 0; i < 120; ++i) engine.frame(1.f / 60);  // past the level's opening
  }
  ~LevelRun() {
    engine.world.unloadAll();
    Prefs::setCurrent(nullptr);
  }
};

void DrawLevelFrame(benchmark::State& state, const char* scene) {
  LevelRun run(scene);
  OffscreenRenderer off(1280, 720);
  run.engine.render.renderFrame(run.engine.world, off.renderer());  // textures made once
  for (auto _ : state) {
    run.engine.render.renderFrame(run.engine.world, off.renderer());
    benchmark::DoNotOptimize(off.pixel(640, 360));  // flushes the queued drawing
  }
}
BENCHMARK_CAPTURE(DrawLevelFrame, level1, "level1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level2, "level2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level3, "level3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level5, "level5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level6, "level6")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level7, "level7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level9, "level9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level13, "level13")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level15, "level15")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level8, "level8")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level11, "level11")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level12, "level12")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level10, "level10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level16, "level16")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLevelFrame, level14, "level14")->Unit(benchmark::kMillisecond);

// The largest window a desktop offers.
void DrawLevelFrame1080(benchmark::State& state, const char* scene) {
  LevelRun run(scene, 1920, 1080);
  OffscreenRenderer off(1920, 1080);
  run.engine.render.renderFrame(run.engine.world, off.renderer());  // textures made once
  for (auto _ : state) {
    run.engine.render.renderFrame(run.engine.world, off.renderer());
    benchmark::DoNotOptimize(off.pixel(960, 540));  // flushes the queued drawing
  }
}
BENCHMARK_CAPTURE(DrawLevelFrame1080, level1, "level1")->Unit(benchmark::kMillisecond);

// The whole frame of a long level (updates, physics, animation and drawing)
// with the player at the start: with its region borders, which keep the far
// regions asleep, and without them, every region live.
void wakeEveryRegion(World& world) {
  for (GameObject* o : world.allObjects())
    if (auto* border = o->getComponent<BigOptimization>()) {
      border->setEnabled(false);
      if (border->Obj) border->Obj->setActive(true);
    }
}

// `draw`: the frame with its drawing, or the updates alone (the share that sleeping regions save).
void PlayLevel(benchmark::State& state, const char* scene, bool borders, bool draw) {
  LevelRun run(scene);
  if (!borders) {
    wakeEveryRegion(run.engine.world);
    for (int i = 0; i < 60; ++i) run.engine.frame(1.f / 60);  // the woken start
  }
  OffscreenRenderer off(1280, 720);
  run.engine.render.renderFrame(run.engine.world, off.renderer());  // textures made once
  for (auto _ : state) {
    run.engine.frame(1.f / 60);
    if (!draw) continue;
    run.engine.render.renderFrame(run.engine.world, off.renderer());
    benchmark::DoNotOptimize(off.pixel(640, 360));  // flushes the queued drawing
  }
}
BENCHMARK_CAPTURE(PlayLevel, level3_frame_borders, "level3", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, level3_frame_all_live, "level3", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, level5_frame_borders, "level5", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, level5_frame_all_live, "level5", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, level3_update_borders, "level3", true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayLevel, level3_update_all_live, "level3", false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayLevel, level5_update_borders, "level5", true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayLevel, level5_update_all_live, "level5", false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayLevel, level8_frame_all_live, "level8", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, level8_update_all_live, "level8", false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayLevel, level16_frame_borders, "level16", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, level16_update_all_live, "level16", false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayLevel, level14_frame_all_live, "level14", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayLevel, level14_update_all_live, "level14", false, false)->Unit(benchmark::kMicrosecond);

// Cold only in a fresh process: images decoded once stay cached. Run it alone
// (--benchmark_filter=LoadLevel) for the figure of a player's first load.
void LoadLevel(benchmark::State& state, const char* scene) {
  for (auto _ : state) {
    MemoryPrefs prefs;
    Prefs::setCurrent(&prefs);
    {
      Engine engine;
      Screen::setSize(1280, 720);
      engine.world.loadSceneNow(scene);
      engine.frame(1.f / 60);
      OffscreenRenderer off(1280, 720);
      engine.render.renderFrame(engine.world, off.renderer());
      benchmark::DoNotOptimize(off.pixel(640, 360));  // flushes the queued drawing
      engine.world.unloadAll();
    }
    Prefs::setCurrent(nullptr);
  }
}
BENCHMARK_CAPTURE(LoadLevel, level1, "level1")->Unit(benchmark::kMillisecond)->Iterations(1);


// Stress scenes on level 1: many shots in flight (the fighter's energy ball,
// with its glow particles) and many patrolling walkers, at the sizes a busy
// level reaches and far past them.

// `count` energy balls flying across `area`, half of them each way; the ones
// whose time is up are sent again, so the count holds frame after frame.
struct Volley {
  World& world;
  Rect area;
  std::vector<Ref<GameObject>> shots;
  int sent = 0;
  Volley(World& w, Rect a, int count) : world(w), area(a), shots(size_t(count)) {}
  void refill() {
    for (Ref<GameObject>& shot : shots) {
      if (shot) continue;
      // Spread over the area's rows and its width, the same places every run.
      int i = sent++;
      Vec2 at{area.x + float(i * 7919 % 97) / 97.f * area.w, area.y + float(i * 104729 % 89) / 89.f * area.h};
      shot = world.spawn("NovaBall", at, 0);
      if (auto* body = shot->getComponent<Body>()) body->setVelocity({i % 2 ? -6.f : 6.f, 0});
    }
  }
};

// The frame drawn with `shots` in view, their glows grown to their full count.
void DrawShots(benchmark::State& state) {
  LevelRun run("level1");
  Camera* camera = Camera::main(run.engine.world);
  Rect view = camera ? camera->visibleWorld() : Rect{-9.6f, -5.4f, 19.2f, 10.8f};
  // The upper half of the view, clear of the ground and the fighter.
  Volley volley(run.engine.world, {view.x + 1, view.y + view.h * 0.55f, view.w * 0.6f, view.h * 0.4f},
                int(state.range(0)));
  volley.refill();
  for (int i = 0; i < 30; ++i) run.engine.frame(1.f / 60);
  volley.refill();
  OffscreenRenderer off(1280, 720);
  run.engine.render.renderFrame(run.engine.world, off.renderer());  // textures made once
  for (auto _ : state) {
    run.engine.render.renderFrame(run.engine.world, off.renderer());
    benchmark::DoNotOptimize(off.pixel(640, 360));  // flushes the queued drawing
  }
  state.counters["quads"] = double(off.renderer().drawnQuads());
}
BENCHMARK(DrawShots)->ArgName("shots")->Arg(0)->Arg(70)->Arg(210)->Unit(benchmark::kMillisecond);

// The whole frame without drawing with `shots` in flight high above the level,
// where they meet nothing but each other.
void SimulateShots(benchmark::State& state) {
  LevelRun run("level1");
  Volley volley(run.engine.world, {0, 60, 40, 10}, int(state.range(0)));
  for (int i = 0; i < 60; ++i) {
    volley.refill();
    run.engine.frame(1.f / 60);
  }
  for (auto _ : state) {
    volley.refill();
    run.engine.frame(1.f / 60);
  }
  state.counters["sent"] = double(volley.sent);
  state.counters["pairs"] = double(run.engine.physics.pairCount());
}
BENCHMARK(SimulateShots)->ArgName("shots")->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// The whole frame without drawing with `walkers` patrol grunts walking
// between their turn markers on a long floor high above the level.
void SimulateWalkers(benchmark::State& state) {
  LevelRun run("level1");
  World& world = run.engine.world;
  const int count = int(state.range(0));
  const float spacing = 8;
  GameObject* floor = world.createObject("Bench Floor");
  floor->setLayer(Layers::index("Ground"));
  floor->setPosition({spacing * float(count) / 2, 59.5f});
  floor->addComponent<BoxCollider>()->setSize({spacing * float(count) + 20, 1});
  for (int i = 0; i < count; ++i) world.spawn("Grunt", {float(i) * spacing + 4, 60.2f}, 0);
  for (int i = 0; i < 120; ++i) run.engine.frame(1.f / 60);  // landed and walking
  for (auto _ : state) run.engine.frame(1.f / 60);
  state.counters["pairs"] = double(run.engine.physics.pairCount());
}
BENCHMARK(SimulateWalkers)->ArgName("walkers")->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
