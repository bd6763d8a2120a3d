/*
 * Checks the wait, delay and interpolation routines by the exact step in which they end, and the
 * lifetime of the manager that hosts them. EndStep drives most of it: it starts a routine on the
 * shared CoroutineManager, advances a World at a fixed frame time, and reports the step in which
 * the routine finished. The start call counts as step 1, so a wait of n frames ends in step n + 1.
 * Each test makes its own World, because the manager instance belongs to the world and its scene.
 */
#include "core/utilities/CoroutineManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/utilities/CoroutineRunner.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using namespace engine;
using MiniGameSystem::Utilities::CoroutineManager;
using MiniGameSystem::Utilities::CoroutineRunner;

namespace {

// The flag is set only when the inner routine runs to its end, so a stopped routine leaves it
// false. It is held by reference and must outlive the routine.
Routine Observe(Routine inner, bool& done) {
  co_await std::move(inner);
  done = true;
}

// Runs a routine on the manager at a steady frame time and gives the step in
// which it ended: 1 is the start call, k the (k-1)th frame after it; none when
// it has not ended within `maxSteps`. `beforeStep(k)` runs just before step k.
std::optional<int> EndStep(World& world, float dt, std::function<Routine()> make, int maxSteps = 20,
                           std::function<void(int)> beforeStep = nullptr) {
  world.Step(dt);  // so the start call sees a frame time of dt
  bool done = false;
  if (beforeStep) beforeStep(1);
  CoroutineManager::Instance().StartCoroutine(Observe(make(), done));
  // StartCoroutine runs the routine up to its first suspension before returning, so a routine with
  // nothing to wait for is already done here.
  if (done) return 1;
  for (int step = 2; step <= maxSteps; ++step) {
    if (beforeStep) beforeStep(step);
    world.Step(dt);
    if (done) return step;
  }
  return std::nullopt;
}

struct WaitCase {
  const char* name;
  float duration;
  float timeScale;
  int predicateTrueFromStep;  // 0: no predicate
  // No value means the wait must still be running after the last step that EndStep tries.
  std::optional<int> endStep;
};

}  // namespace

TEST(CoroutineManager, WaitForSeconds) {
  // In the first case the start is step 1 and two frames of 0.25 s make up the 0.5 s, so it ends
  // in step 3. A zero duration still gives up one frame and ends in step 2, but a predicate that
  // is already true ends the wait within the start call.
  const WaitCase cases[] = {
      {"0.5 s at 0.25 s frames", 0.5f, 1.0f, 0, 3},
      {"zero still waits a frame", 0.0f, 1.0f, 0, 2},
      {"time scale 0 never ends", 0.5f, 0.0f, 0, std::nullopt},
      {"time scale 0 ends with the predicate", 0.5f, 0.0f, 6, 6},
      {"predicate true at once", 5.0f, 1.0f, 1, 1},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Time::SetTimeScale(c.timeScale);
    bool flag = false;
    std::function<bool()> predicate;
    // Without a predicate step, the function stays empty, so these cases also cover a wait that is
    // given no predicate.
    if (c.predicateTrueFromStep > 0) predicate = [&] { return flag; };
    auto end = EndStep(
        world, 0.25f, [&] { return CoroutineManager::WaitForSecondsCoroutine(c.duration, predicate); }, 20,
        [&](int step) { flag = c.predicateTrueFromStep > 0 && step >= c.predicateTrueFromStep; });
    EXPECT_EQ(end, c.endStep);
  }
}

// The delayed routines must run their action in the very step in which the wait ends, so both
// numbers are compared with the same expectation. Three frames after the start is step 4, and a
// count of 0 or -1 waits for nothing and acts in step 1.
TEST(CoroutineManager, DelayedAndFrameRoutinesRunTheirActionWhenTheWaitEnds) {
  struct Case {
    const char* name;
    std::function<Routine(std::function<void()>)> make;
    int actionStep;
  };
  const Case cases[] = {
      {"run delayed 0.5 s", [](auto a) { return CoroutineManager::RunDelayedCoroutine(0.5f, a); }, 3},
      {"run delayed 5 s, predicate true from the start",
       [](auto a) { return CoroutineManager::RunDelayedCoroutine(5.0f, a, [] { return true; }); }, 1},
      {"wait 3 frames",
       [](auto a) -> Routine {
         // The action is passed as a parameter, not captured, because a coroutine keeps its
         // parameters in its frame. Captures stay in the lambda object, which is gone once this
         // expression ends.
         return [](std::function<void()> act) -> Routine {
           co_await CoroutineManager::WaitForFramesCoroutine(3);
           act();
         }(a);
       },
       4},
      {"wait 0 frames",
       [](auto a) -> Routine {
         return [](std::function<void()> act) -> Routine {
           co_await CoroutineManager::WaitForFramesCoroutine(0);
           act();
         }(a);
       },
       1},
      {"run after 2 frames", [](auto a) { return CoroutineManager::RunDelayedInFramesCoroutine(a, 2); }, 3},
      {"run after -1 frames", [](auto a) { return CoroutineManager::RunDelayedInFramesCoroutine(a, -1); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    int step = 0, actionStep = 0;
    auto end = EndStep(
        world, 0.25f, [&] { return c.make([&] { actionStep = step; }); }, 30, [&](int k) { step = k; });
    EXPECT_EQ(actionStep, c.actionStep);
    EXPECT_EQ(end, c.actionStep);
  }
}

TEST(CoroutineManager, LerpCoroutine) {
  struct Case {
    const char* name;
    float duration;
    bool physics;
    int interruptFromStep;  // 0: never
    std::vector<float> values;
  };
  // Over 1 s, frames of 0.25 s give the start value 0 and four equal increments. In the physics
  // case the first increment is a whole 0.1 s frame, 0.1 / 0.2 = 0.5, and each later one is a 0.05
  // s step, 0.05 / 0.2 = 0.25.
  const Case cases[] = {
      {"1 s at 0.25 s frames", 1.0f, false, 0, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
      {"zero duration", 0.0f, false, 0, {1.0f}},
      {"interrupted: no final 1", 1.0f, false, 3, {0.0f, 0.25f}},
      // Started between frames of 0.1 s, then two 0.05 s physics steps a frame.
      {"physics steps", 0.2f, true, 0, {0.0f, 0.5f, 0.75f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world(WorldOptions{.fixedDeltaTime = 0.05f});
    const float dt = c.physics ? 0.1f : 0.25f;
    std::vector<float> values;
    int completed = 0;
    bool interrupt = false;
    EndStep(
        world, dt,
        [&] {
          return CoroutineManager::LerpCoroutine([&](float v) { values.push_back(v); },
                                                 [&] {
                                                   ++completed;
                                                   values.push_back(-1);  // marks the completion's place
                                                 },
                                                 [&] { return interrupt; }, c.duration, c.physics);
        },
        20, [&](int k) { interrupt = c.interruptFromStep > 0 && k >= c.interruptFromStep; });
    std::vector<float> expected = c.values;
    // The marker is expected last in every case. An interrupted run therefore still completes,
    // only without the closing value of 1.
    expected.push_back(-1);
    // A size mismatch has to end the test here, since the loop indexes both vectors by the length
    // of the first.
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;
    EXPECT_EQ(completed, 1);
  }
}

TEST(CoroutineManager, LerpWithoutActionLogsAndRunsNothing) {
  World world;
  LogCapture log;
  int completed = 0;
  CoroutineManager::Instance().StartCoroutine(CoroutineManager::LerpCoroutine(
      nullptr, [&] { ++completed; }, nullptr, 1.0f, false));
  // The two seconds outlast the requested 1 s, so a completion that was merely late would be
  // caught as well.
  world.StepSeconds(2.0, 0.25f);
  EXPECT_TRUE(log.Contains(LogType::Error, "LerpCoroutine --> lerpAction cannot be null!"));
  EXPECT_EQ(completed, 0);
}

TEST(CoroutineManager, InstanceIsCreatedOnceAndADuplicateDestroysItself) {
  World world;
  CoroutineManager& first = CoroutineManager::Instance();
  CoroutineManager& second = CoroutineManager::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.gameObject().name(), "CoroutineManager");

  GameObject& extra = world.CreateObject("Extra");
  extra.AddComponent<CoroutineManager>();
  // The weak handle turns false once the object is destroyed, which makes it possible to ask about
  // the object after the step.
  Weak<GameObject> extraHandle(extra);
  world.Step(0.02f);
  EXPECT_FALSE(extraHandle) << "the duplicate's object destroyed itself";
  EXPECT_EQ(&CoroutineManager::Instance(), &first);
  EXPECT_EQ(world.FindObjectsOfType<CoroutineManager>().size(), 1u);
}

TEST(CoroutineManager, RoutinesStopWithTheSceneAndTheNextRequestCreatesANewManager) {
  World world;
  Scene& first = world.ActiveScene();
  bool done = false;
  CoroutineManager& old = CoroutineManager::Instance();
  old.StartCoroutine(Observe(CoroutineManager::WaitForSecondsCoroutine(0.5f), done));
  Weak<CoroutineManager> oldHandle(&old);
  // The next scene is created before the first is unloaded, and it is the one the new manager ends
  // up in.
  world.CreateScene("Next");
  world.UnloadScene(first);
  // One second is twice the wait, so the flag can stay false only because the routine stopped with
  // its manager. The reference old is dangling from the unload on, which is why the check goes
  // through oldHandle.
  world.StepSeconds(1.0, 0.25f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(oldHandle);
  CoroutineManager& fresh = CoroutineManager::Instance();
  EXPECT_EQ(fresh.gameObject().scene(), &world.ActiveScene());
}

TEST(CoroutineManager, ANewWorldStartsWithoutAnInstance) {
  std::uint64_t firstId = 0;
  {
    World world;
    // The first world is destroyed at the end of this block. The id is kept, not the address,
    // because a new object could be given the same memory again.
    firstId = CoroutineManager::Instance().gameObject().InstanceId();
  }
  World world;
  CoroutineManager& fresh = CoroutineManager::Instance();
  EXPECT_NE(fresh.gameObject().InstanceId(), firstId);
  EXPECT_EQ(&fresh.world(), &world);
}

TEST(CoroutineRunner, HostsRoutines) {
  World world;
  auto& runner = world.CreateObject("Runner").AddComponent<CoroutineRunner>();
  int calls = 0;
  // The call count is still 0 after the start. The single frame that follows is the whole delay.
  runner.StartCoroutine(CoroutineManager::RunDelayedInFramesCoroutine([&] { ++calls; }, 1));
  world.Step(0.02f);
  EXPECT_EQ(calls, 1);
}
