// Frame cost of the scene core, and spawning and removing template copies.
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {

class Spinner : public wf::Component {
 public:
  float angle = 0;
  float speed = 90;
  void update() override { angle += speed * world().time().deltaTime; }
};

}  // namespace

WF_COMPONENT(Spinner) { t.field("angle", &Spinner::angle).field("speed", &Spinner::speed); }

namespace {

// 10,000 components with a frame update, on 1,000 objects; the figure is per component.
void FrameWithUpdates(benchmark::State& state) {
  wf::World world;
  for (int i = 0; i < 1000; ++i) {
    wf::GameObject* o = world.createObject("o" + std::to_string(i));
    for (int c = 0; c < 10; ++c) o->addComponent<Spinner>();
  }
  world.tick(1.f / 60);
  for (auto _ : state) world.tick(1.f / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["ns_per_component"] =
      benchmark::Counter(double(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
}
BENCHMARK(FrameWithUpdates)->Unit(benchmark::kMicrosecond);

// Spawning and removing copies of a 10-object template; the figure is per object.
void SpawnAndRemove(benchmark::State& state) {
  wf::Template t;
  t.name = "Squad";
  t.root.name = "Squad";
  t.root.components.push_back({wf::componentTypeOf<Spinner>(), true, {}});
  for (int i = 0; i < 9; ++i) {
    wf::ObjectDesc child;
    child.name = "member" + std::to_string(i);
    child.position = {float(i), 0};
    child.components.push_back({wf::componentTypeOf<Spinner>(), true,
                                {{wf::componentTypeOf<Spinner>()->field("speed"), nlohmann::json(45.0)}}});
    t.root.children.push_back(child);
  }
  const wf::Template& tmpl = wf::Templates::add(t);
  wf::World world;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) world.destroy(world.spawn(tmpl, {0, 0}, 0));
    world.tick(1.f / 60);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(SpawnAndRemove)->Unit(benchmark::kMicrosecond);

}  // namespace
