// How the engine's cost grows with the scene: 100, 1,000 and 10,000 objects of
// each kind. Tweens on objects four levels deep, colliders in a grid and in one
// aligned column, the step with a fixed number of movers among growing statics,
// ray casts and overlaps among up to 100,000, component look-ups, destruction.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/BenchLayouts.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond); }

// A chain of `depth` objects under a root; returns the deepest.
engine::GameObject& Deep(engine::World& world, int depth, engine::Vector3 at) {
  engine::GameObject* g = &world.CreateObject("root");
  g->transform().SetPosition(at);
  for (int d = 1; d < depth; ++d) {
    g = &world.CreateObject("child", &g->transform());
    g->transform().SetLocalPosition({0.1f, 0, 0});
  }
  return *g;
}

void BM_MoveTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  engine::Tween::Init(n);
  for (int i = 0; i < n; ++i) {
    auto& g = Deep(world, 4, {float(i % 100), 0, float(i / 100)});
    engine::Tween::Move(g, {float(i % 100), 5, float(i / 100)}, 2.0f).SetLoopPingPong();
  }
  world.StepFrames(2);
  for (auto _ : state) world.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MoveTweens)->Apply(Sizes);

void BM_ValueTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  engine::Tween::Init(n);
  auto& owner = world.CreateObject("owner");
  float sink = 0;
  for (int i = 0; i < n; ++i)
    engine::Tween::Value(owner, 0.0f, 1.0f, 2.0f).SetOnUpdate([&sink](float v) { sink += v; }).SetLoopPingPong();
  world.StepFrames(2);
  for (auto _ : state) world.Step(kFrame);
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ValueTweens)->Apply(Sizes);

using bench::BuildColliders;
using bench::Layout;

void BM_PhysicsStep(benchmark::State& state, Layout layout) {
  engine::World world;
  BuildColliders(world, static_cast<int>(state.range(0)), layout);
  world.StepFrames(2);
  auto& physics = world.Get<engine::PhysicsSystem>();
  for (auto _ : state) {
    // One fixed step with its FixedUpdates: a frame of exactly the fixed delta.
    world.Step(world.Time().fixedDeltaTime);
  }
  state.counters["pairs"] = static_cast<double>(physics.activePairCount());
}
BENCHMARK_CAPTURE(BM_PhysicsStep, grid, Layout::Grid)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_PhysicsStep, column, Layout::Column)->Apply(Sizes);

// 100 movers among n - 100 statics: the step should grow with the movers only.
void BM_PhysicsStepFixedMovers(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  BuildColliders(world, n, Layout::Grid, n / 100);
  world.StepFrames(2);
  auto& physics = world.Get<engine::PhysicsSystem>();
  for (auto _ : state) world.Step(world.Time().fixedDeltaTime);
  state.counters["pairs"] = static_cast<double>(physics.activePairCount());
}
BENCHMARK(BM_PhysicsStepFixedMovers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void QuerySizes(benchmark::internal::Benchmark* b) {
  b->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

// Queries between steps, in the grid of n colliders (every tenth a mover).
void BM_Raycast(benchmark::State& state) {
  engine::World world;
  BuildColliders(world, static_cast<int>(state.range(0)), Layout::Grid);
  world.StepFrames(2);
  int hits = 0, i = 0;
  for (auto _ : state) {
    const float x = 1.2f * float(i++ % 50);
    hits += engine::Physics::Raycast(engine::Ray{{x, 3.6f, -10.0f}, {0, 0, 1}}) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast)->Apply(QuerySizes);

void BM_OverlapSphere(benchmark::State& state) {
  engine::World world;
  BuildColliders(world, static_cast<int>(state.range(0)), Layout::Grid);
  world.StepFrames(2);
  std::size_t found = 0;
  int i = 0;
  for (auto _ : state) {
    const float x = 1.2f * float(i % 50) + 0.6f, y = 1.2f * float(i / 50 % 5);
    ++i;
    found += engine::Physics::OverlapSphere({x, y, 0}, 0.7f).size();
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapSphere)->Apply(QuerySizes);

struct Marker : engine::Component {};
struct Other : engine::Component {};

// GetComponent over objects of a few components each, the common game query.
void BM_GetComponent(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < n; ++i) {
    auto& g = world.CreateObject("o");
    g.AddComponent<Other>();
    g.AddComponent<engine::BoxCollider>();
    g.AddComponent<Marker>();
    objects.push_back(&g);
  }
  std::size_t found = 0;
  for (auto _ : state)
    for (auto* g : objects) found += g->GetComponent<Marker>() != nullptr;
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GetComponent)->Apply(Sizes);

// A tree of n objects (ten children under each node) destroyed at the end of a frame.
void BM_DestroyTree(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    world->CreateObject("bystander").AddComponent<Other>();
    std::vector<engine::Transform*> nodes{&world->CreateObject("root").transform()};
    for (int i = 1; i < n; ++i) {
      auto& g = world->CreateObject("node", nodes[static_cast<std::size_t>((i - 1) / 10)]);
      g.AddComponent<Other>();
      nodes.push_back(&g.transform());
    }
    world->Step(kFrame);
    state.ResumeTiming();
    world->Destroy(&nodes[0]->gameObject());
    world->Step(kFrame);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DestroyTree)->Apply(Sizes);

}  // namespace
