// One frame of a busy level: 1,000 active objects with per-frame updates, 800
// running tweens and 200 colliders (moving kinematic triggers among static boxes);
// and one of a level among many inactive templates and popups.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override {
    angle += 90.0f * engine::Time::deltaTime();
    transform().SetLocalEulerAngles({0, angle, 0});
  }
};

struct Mover : engine::Component {
  engine::Rigidbody* body = nullptr;
  float phase = 0;
  void FixedUpdate() override {
    phase += engine::Time::fixedDeltaTime();
    const engine::Vector3 p = transform().position();
    body->MovePosition({p.x, p.y, 10.0f * std::sin(phase)});
  }
};

// Per-frame work only at its start, as most popups and labels have.
struct Marker : engine::Component {
  int starts = 0;
  void Start() override { ++starts; }
};

std::unique_ptr<engine::World> BuildBusyWorld() {
  auto world = std::make_unique<engine::World>();
  engine::Tween::Init(800);
  for (int i = 0; i < 1000; ++i) {
    auto& go = world->CreateObject("object");
    go.transform().SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
    go.AddComponent<Spinner>();
    if (i < 800)
      engine::Tween::Move(go, {static_cast<float>(i % 40), 5, static_cast<float>(i / 40)}, 2.0f).SetLoopPingPong();
  }
  for (int i = 0; i < 200; ++i) {
    auto& go = world->CreateObject("collider");
    go.transform().SetPosition({static_cast<float>(i % 20) * 2.0f, 0, static_cast<float>(i / 20) * 2.0f});
    auto& box = go.AddComponent<engine::BoxCollider>();
    if (i % 4 == 0) {
      box.isTrigger = true;
      auto& body = go.AddComponent<engine::Rigidbody>();
      body.isKinematic = true;
      go.AddComponent<Mover>().body = &body;
    }
  }
  world->StepFrames(10, 1.0f / 60.0f);  // past start-up
  return world;
}

void BM_Frame(benchmark::State& state) {
  auto world = BuildBusyWorld();
  for (auto _ : state) world->Step(1.0f / 60.0f);
  state.SetLabel("1000 objects, 800 tweens, 200 colliders");
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// 10,000 objects of which 9,000 sit under inactive roots (templates, closed popups);
// every object has an updating component and one that only starts.
std::unique_ptr<engine::World> BuildMostlyInactiveWorld() {
  auto world = std::make_unique<engine::World>();
  for (int i = 0; i < 1000; ++i) {
    auto& go = world->CreateObject("active");
    go.AddComponent<Spinner>();
    go.AddComponent<Marker>();
  }
  for (int r = 0; r < 90; ++r) {
    auto& root = world->CreateObject("template");
    root.SetActive(false);
    for (int i = 0; i < 100; ++i) {
      auto& go = world->CreateObject("part", &root.transform());
      go.AddComponent<Spinner>();
      go.AddComponent<Marker>();
    }
  }
  world->StepFrames(10, 1.0f / 60.0f);
  return world;
}

void BM_FrameMostlyInactive(benchmark::State& state) {
  auto world = BuildMostlyInactiveWorld();
  for (auto _ : state) world->Step(1.0f / 60.0f);
  state.SetLabel("10000 objects, 90% inactive");
}
BENCHMARK(BM_FrameMostlyInactive)->Unit(benchmark::kMicrosecond);

}  // namespace
