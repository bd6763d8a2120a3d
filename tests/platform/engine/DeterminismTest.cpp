/*
 * Runs a small random simulation twice and compares a hash of the final state, so that equal seeds
 * must lead to equal worlds. Wanderers draw their steps, waits and spark lifetimes from the shared
 * generator, which means that a change in the order of calls also changes the numbers each one
 * gets.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"

using namespace engine;

namespace {

// Wanders by random steps, spawns and destroys objects from a routine.
struct Wanderer : Component {
  Vector3 velocity{0};
  void Start() override { StartCoroutine(Spawner()); }
  void Update() override {
    velocity +=
        Vector3(Random::Shared().Range(-1.0f, 1.0f), 0, Random::Shared().Range(-1.0f, 1.0f)) * Time::deltaTime();
    transform().Translate(velocity * Time::deltaTime(), true);
  }
  Routine Spawner() {
    while (true) {
      co_await WaitSeconds{Random::Shared().Range(0.05f, 0.3f)};
      auto& child = world().CreateObject("spark", &transform());
      child.transform().SetLocalPosition({Random::Shared().Value(), 0, 0});
      world().Destroy(&child, Random::Shared().Range(0.1f, 0.5f));
    }
  }
};

std::uint64_t HashState(const World& world) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, std::size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    // Each byte is mixed in by xor and then multiplication, so the order of the bytes matters as
    // well as their values.
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  for (auto& o : world.AllObjects()) {
    if (!o->IsAlive()) continue;
    const Vector3 p = o->transform().position();
    // Hashes the raw bytes of the floats, with no tolerance: a difference in the last bit counts.
    mix(&p, sizeof p);
    mix(o->name().data(), o->name().size());
  }
  const long long frames = world.Time().frameCount;
  mix(&frames, sizeof frames);
  return h;
}

std::uint64_t RunScene(std::uint64_t seed) {
  World world(WorldOptions{seed});
  for (int i = 0; i < 20; ++i) world.CreateObject("wanderer").AddComponent<Wanderer>();
  world.StepSeconds(5.0, 1.0f / 60.0f);
  return HashState(world);
}

}  // namespace

TEST(Determinism, TheSameSeedGivesTheSameWorldBitForBit) {
  EXPECT_EQ(RunScene(7), RunScene(7));
  // Guards against a hash or simulation that ignores the seed, which would pass the check above.
  EXPECT_NE(RunScene(7), RunScene(8));
}
