// The runner's --dump of a big scene: every field of every component. The
// figure is per component and stays flat as one object's components of one
// type grow from 1,000 to 10,000 (each is named "Type (n)" in the dump).
#include <benchmark/benchmark.h>

#include "engine/runtime/Dump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

class Gauge : public wf::Component {
 public:
  float level = 0.5f;
  int marks = 3;
};

}  // namespace

WF_COMPONENT(Gauge) { t.field("level", &Gauge::level).field("marks", &Gauge::marks); }

namespace {

void DumpComponentsOfOneType(benchmark::State& state) {
  const int components = int(state.range(0));
  wf::World world;
  wf::GameObject* crowded = world.createObject("crowded");
  for (int i = 0; i < components; ++i) crowded->addComponent<Gauge>();
  // Beside it, a scene's worth of plain objects.
  for (int i = 0; i < 1000; ++i) world.createObject("o" + std::to_string(i))->addComponent<Gauge>();
  for (auto _ : state) benchmark::DoNotOptimize(wf::dumpWorld(world));
  state.counters["ns_per_component"] =
      benchmark::Counter(double(state.iterations()) * (components + 1000),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(DumpComponentsOfOneType)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
