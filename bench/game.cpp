// The cost of one game frame of level 1, with every system wired as the game wires it.
#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "engine/storage/Prefs.h"

namespace {

void LevelFrame(benchmark::State& state) {
  wf::MemoryPrefs prefs;
  wf::Prefs::setCurrent(&prefs);
  {
    wf::Engine engine;
    engine.world.loadSceneNow("level1");
    for (int i = 0; i < 60; ++i) engine.frame(1.f / 60);  // past the start-up frames
    for (auto _ : state) engine.frame(1.f / 60);
    state.counters["objects"] = double(engine.world.allObjects().size());
  }
  wf::Prefs::setCurrent(nullptr);
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
