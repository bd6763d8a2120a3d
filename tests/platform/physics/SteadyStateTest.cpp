// A physics step of an unchanging scene allocates nothing: the working sets
// keep their storage from step to step.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/platform/physics/PhysicsTestSupport.h"

#if !defined(__SANITIZE_ADDRESS__)
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counts every allocation of this test binary; the sanitizer build keeps its own.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

using namespace engine;
using namespace physics_test;

// Counts contacts without allocating.
class Counter : public Component {
 public:
  int triggers = 0, collisions = 0;
  void OnTriggerStay(Collider&) override { ++triggers; }
  void OnCollisionStay(const Collision& c) override { collisions += c.contactCount(); }
};

TEST(SteadyStateTest, SteppingTheSameOverlapsAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "allocation counting is off under the sanitizers";
#else
  World world;
  auto& physics = world.Get<PhysicsSystem>();
  physics.SetGravity(kZero);
  Counter* counter = nullptr;
  // A row of kinematic triggers overlapping their neighbours, and resting
  // dynamic boxes pressed on a floor.
  for (int i = 0; i < 150; ++i) {
    GameObject& go = MakeObject(world, "t", {i * 0.8f, 0, 0});
    AddSphere(go, 0.5f, true);
    AddKinematic(go);
    if (i == 0) counter = &go.AddComponent<Counter>();
  }
  GameObject& floor = MakeObject(world, "floor", {0, -10, 0});
  AddBox(floor, {200, 1, 200});
  for (int i = 0; i < 50; ++i) {
    GameObject& go = MakeObject(world, "b", {i * 2.0f, -9.2f, 0});
    AddBox(go, {1, 1, 1});
    go.AddComponent<Rigidbody>().velocity = {0, -1, 0};
  }
  for (int i = 0; i < 5; ++i) physics.Simulate(kDt);
  ASSERT_GT(physics.activePairCount(), 190u);

  const long before = g_allocations.load();
  ASSERT_GT(before, 0) << "the counter sees allocations at all";
  for (int i = 0; i < 20; ++i) physics.Simulate(kDt);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(counter->triggers, 4 + 20) << "one neighbour, staying each step after the first";
#endif
}

}  // namespace
