// Cost of one physics step of a busy level: 500 dynamic bodies resting on the
// ground, with 200 circle probes and 50 box casts made per step (as ground,
// wall and strike tests of characters are).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace {

struct Level {
  explicit Level(bool allowSleep) : physics(settings(allowSleep)) {
    world.addSystem(&physics);
    wf::GameObject* ground = world.createObject("Ground");
    ground->setLayer(wf::Layers::index("Ground"));
    ground->setPosition({0, -0.5f});
    ground->addComponent<wf::BoxCollider>()->setSize({1200, 1});
    for (int i = 0; i < 500; ++i) {
      wf::GameObject* o = world.createObject("body" + std::to_string(i));
      o->setLayer(wf::Layers::index("Enemy"));
      o->setPosition({float(i) * 2 - 500, 0.45f});
      if (i % 2) o->addComponent<wf::BoxCollider>()->setSize({0.8f, 0.9f});
      else o->addComponent<wf::CircleCollider>()->setRadius(0.45f);
      o->addComponent<wf::Body>()->setConstraints(wf::Constraints::FreezeRotation);
      bodies.push_back(o);
    }
    for (int i = 0; i < 120; ++i) world.tick(0.02f);  // settle
  }
  static wf::PhysicsSettings settings(bool allowSleep) {
    wf::PhysicsSettings s;
    s.allowSleep = allowSleep;
    return s;
  }

  // One step, then the probes and casts the characters would make.
  size_t step() {
    world.tick(0.02f);
    return queries();
  }
  size_t queries() {
    size_t found = 0;
    for (int i = 0; i < 200; ++i) {
      wf::Vec2 foot = bodies[size_t(i) * 2]->position() + wf::Vec2{0, -0.45f};
      found += wf::Physics::overlapCircle(foot, 0.1f, ground) != nullptr;
    }
    for (int i = 0; i < 50; ++i) {
      wf::Vec2 from = bodies[size_t(i) * 10 + 1]->position() + wf::Vec2{-2, 0};
      found += wf::Physics::boxCastAll(from, {0.6f, 0.6f}, 0, {1, 0}, 3, enemies).size();
    }
    return found;
  }

  wf::PhysicsSystem physics;
  wf::World world;
  std::vector<wf::GameObject*> bodies;
  wf::LayerMask ground = wf::Layers::mask({"Ground"});
  wf::LayerMask enemies = wf::Layers::mask({"Enemy"});
};

void StepWithQueries(benchmark::State& state, bool allowSleep) {
  Level level(allowSleep);
  size_t found = 0;
  for (auto _ : state) found += level.step();
  benchmark::DoNotOptimize(found);
  state.counters["pairs"] = double(level.physics.pairCount());
}

// Bodies that have come to rest sleep, as they would in a level.
void RestingBodies(benchmark::State& state) { StepWithQueries(state, true); }
BENCHMARK(RestingBodies)->Unit(benchmark::kMicrosecond);

// The worst case: nothing ever sleeps.
void AwakeBodies(benchmark::State& state) { StepWithQueries(state, false); }
BENCHMARK(AwakeBodies)->Unit(benchmark::kMicrosecond);

// The share of the 200 probes and 50 casts alone.
void QueriesAlone(benchmark::State& state) {
  Level level(true);
  size_t found = 0;
  for (auto _ : state) found += level.queries();
  benchmark::DoNotOptimize(found);
}
BENCHMARK(QueriesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
