// A real level drawn into a 1280x720 off-screen surface (the software
// renderer), and a level's load with the first draw that decodes its images.
#include <benchmark/benchmark.h>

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
  explicit LevelRun(const std::string& scene) {
    Prefs::setCurrent(&prefs);
    Screen::setSize(1280, 720);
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

}  // namespace
