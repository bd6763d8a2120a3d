// The same tween and trigger workloads through our engine and through Debian's
// tweeny, Box2D and Bullet, then a table of the peers' time over ours (above 1:
// ours is faster). Built only when the three are installed (scripts/bench does).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <btBulletCollisionCommon.h>
#include <tweeny/tweeny.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchLayouts.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace {

using bench::Layout;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond); }

// --- tweens: n position tweens (three numbers each), and n value tweens with an update callback ---

void BM_MoveTweens_Ours(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  engine::Tween::Init(n);
  for (int i = 0; i < n; ++i) {
    auto& g = world.CreateObject("o");
    engine::Tween::Move(g, {float(i), 5, 0}, 2.0f).SetLoopPingPong();
  }
  world.StepFrames(2);
  for (auto _ : state) world.Step(kFrame);
}

void BM_MoveTweens_Tweeny(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<tweeny::tween<float, float, float>> tweens;
  std::vector<engine::Vector3> positions(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f).to(float(i), 5.0f, 0.0f).during(2000));
  for (auto _ : state) {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
      auto& t = tweens[i];
      const auto v = t.step(16);
      positions[i] = {v[0], v[1], v[2]};
      if (t.progress() >= 1.0f) t.backward();
      if (t.progress() <= 0.0f) t.forward();
    }
    benchmark::DoNotOptimize(positions.data());
  }
}

void BM_ValueTweens_Ours(benchmark::State& state) {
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
}

void BM_ValueTweens_Tweeny(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  float sink = 0;
  std::vector<tweeny::tween<float>> tweens;
  for (int i = 0; i < n; ++i) {
    tweens.push_back(tweeny::from(0.0f).to(1.0f).during(2000));
    tweens.back().onStep([&sink](float v) {
      sink += v;
      return false;
    });
  }
  for (auto _ : state)
    for (auto& t : tweens) {
      t.step(16);
      if (t.progress() >= 1.0f) t.backward();
      if (t.progress() <= 0.0f) t.forward();
    }
  benchmark::DoNotOptimize(sink);
}

// --- triggers: the boxes of a layout, every tenth a moving trigger; one fixed step each ---
//
// Each peer is set up as its users set it up for this, and finds the same pairs:
// the "pairs" counter is the mean of the pairs touching after each of the
// kPairSteps steps (about one period of the movers) before the timed ones, the
// same steps for all.

constexpr int kPairSteps = 105;

// The mean pair count of kPairSteps calls of `step`, which returns the pairs touching after it.
template <typename Step>
double MeanPairs(Step&& step) {
  double sum = 0;
  for (int i = 0; i < kPairSteps; ++i) sum += step();
  return sum / kPairSteps;
}

void BM_Triggers_Ours(benchmark::State& state, Layout layout) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  bench::BuildColliders(world, n, layout);
  world.StepFrames(2, kStep);
  const auto& physics = world.Get<engine::PhysicsSystem>();
  const double pairs = MeanPairs([&] {
    world.Step(kStep);
    return double(physics.activePairCount());
  });
  for (auto _ : state) world.Step(kStep);
  state.counters["pairs"] = pairs;
}

// Box2D reports sensor overlaps only with a dynamic body on one side: the movers
// are dynamic sensors. They are placed by hand (SetTransform), which does not
// wake a body, so they may not sleep: asleep, their contacts would be left as
// they were. Box2D's polygons carry a skin of b2_polygonRadius, so the boxes are
// made that much smaller to touch where ours do.
struct Box2DCounter : b2ContactListener {
  int touching = 0;
  void BeginContact(b2Contact*) override { ++touching; }
  void EndContact(b2Contact*) override { --touching; }
};

void BM_Triggers_Box2D(benchmark::State& state, Layout layout) {
  const int n = static_cast<int>(state.range(0));
  b2World world(b2Vec2(0, 0));
  Box2DCounter counter;
  world.SetContactListener(&counter);
  b2PolygonShape square;
  square.SetAsBox(0.5f - b2_polygonRadius, 0.5f - b2_polygonRadius);
  struct Mover {
    b2Body* body;
    b2Vec2 home;
  };
  std::vector<Mover> movers;
  for (int i = 0; i < n; ++i) {
    const engine::Vector3 at = bench::BoxPosition(i, n, layout);
    b2BodyDef def;
    def.type = bench::IsMover(i) ? b2_dynamicBody : b2_staticBody;
    def.position.Set(at.x, at.y);
    def.gravityScale = 0;
    def.allowSleep = !bench::IsMover(i);
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &square;
    fixture.isSensor = bench::IsMover(i);
    fixture.density = 1;
    body->CreateFixture(&fixture);
    if (bench::IsMover(i)) movers.push_back({body, def.position});
  }
  int step = 0;
  auto advance = [&] {
    ++step;
    for (auto& m : movers) m.body->SetTransform(m.home + b2Vec2(bench::MoverOffset(step), 0), 0);
    world.Step(kStep, 8, 3);
  };
  advance();
  advance();
  const double pairs = MeanPairs([&] {
    advance();
    return double(counter.touching);
  });
  for (auto _ : state) advance();
  state.counters["pairs"] = pairs;
}

// Bullet as a trigger world is used: the statics asleep and only active objects'
// bounding boxes updated each step (so the moved ones are), the pairs read from
// the manifolds.
void BM_Triggers_Bullet(benchmark::State& state, Layout layout) {
  const int n = static_cast<int>(state.range(0));
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);
  world.setForceUpdateAllAabbs(false);
  btBoxShape cube(btVector3(0.5f, 0.5f, 0.5f));
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  struct Mover {
    btCollisionObject* object;
    btVector3 home;
  };
  std::vector<Mover> movers;
  for (int i = 0; i < n; ++i) {
    const engine::Vector3 at = bench::BoxPosition(i, n, layout);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&cube);
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(btVector3(at.x, at.y, at.z));
    object->setWorldTransform(pose);
    if (bench::IsMover(i)) {
      object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      object->setActivationState(DISABLE_DEACTIVATION);
      world.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      movers.push_back({object.get(), pose.getOrigin()});
    } else {
      object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      object->setActivationState(ISLAND_SLEEPING);
    }
    objects.push_back(std::move(object));
  }
  int step = 0;
  int touching = 0;
  auto advance = [&] {
    ++step;
    for (auto& m : movers) {
      btTransform pose = m.object->getWorldTransform();
      pose.setOrigin(m.home + btVector3(bench::MoverOffset(step), 0, 0));
      m.object->setWorldTransform(pose);
    }
    world.performDiscreteCollisionDetection();
    // A manifold keeps points a little apart too (within its breaking threshold):
    // only a point inside counts as touching, as trigger code checks it.
    touching = 0;
    for (int k = 0; k < dispatcher.getNumManifolds(); ++k) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(k);
      bool inside = false;
      for (int c = 0; c < manifold->getNumContacts() && !inside; ++c)
        inside = manifold->getContactPoint(c).getDistance() < 0;
      touching += inside;
    }
  };
  advance();
  advance();
  const double pairs = MeanPairs([&] {
    advance();
    return double(touching);
  });
  for (auto _ : state) advance();
  state.counters["pairs"] = pairs;
  for (auto& object : objects) world.removeCollisionObject(object.get());
}

// Remembers each run's time and pair count (the median, when repeated), then
// prints the peers' time over ours, with the pairs each found.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Result {
    double time = 0;
    double pairs = -1;  // none: the workload counts no pairs
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const std::string name = r.run_name.str();
      Result result{r.GetAdjustedRealTime()};
      if (auto it = r.counters.find("pairs"); it != r.counters.end()) result.pairs = it->second.value;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medians[name] = result;
      else if (r.run_type == Run::RT_Iteration)
        results[name] = result;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, result] : medians) results[name] = result;
    std::printf("\n%-32s %12s %12s %8s %10s %10s\n", "workload (peer time / ours)", "ours", "peer", "ratio",
                "pairs ours", "pairs peer");
    for (const auto& [name, ours] : results) {
      const auto cut = name.find("_Ours");
      if (cut == std::string::npos) continue;
      for (const char* peer : {"_Tweeny", "_Box2D", "_Bullet"}) {
        const std::string other = name.substr(0, cut) + peer + name.substr(cut + 5);
        auto it = results.find(other);
        if (it == results.end()) continue;
        std::printf("%-32s %10.1fus %10.1fus %8.2f", other.c_str(), ours.time, it->second.time,
                    it->second.time / ours.time);
        if (ours.pairs >= 0) std::printf(" %10.1f %10.1f", ours.pairs, it->second.pairs);
        std::printf("\n");
      }
    }
  }
  std::map<std::string, Result> results, medians;
};

}  // namespace

BENCHMARK(BM_MoveTweens_Ours)->Apply(Sizes);
BENCHMARK(BM_MoveTweens_Tweeny)->Apply(Sizes);
BENCHMARK(BM_ValueTweens_Ours)->Apply(Sizes);
BENCHMARK(BM_ValueTweens_Tweeny)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Triggers_Ours, grid, Layout::Grid)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Triggers_Box2D, grid, Layout::Grid)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Triggers_Bullet, grid, Layout::Grid)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Triggers_Ours, column, Layout::Column)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Triggers_Box2D, column, Layout::Column)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Triggers_Bullet, column, Layout::Column)->Apply(Sizes);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
