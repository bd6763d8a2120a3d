/*
 * Runs coroutines on a component and checks the frame in which each step happens. A test starts a
 * routine through the host, advances the world with Step, and compares the log, whose entries have
 * the form step@frame. The frame count is 0 before the first Step, so whatever runs inside the
 * start call is logged at 0. The fixture's world, host and log are shared by all steps of a test,
 * including the routines themselves.
 */
#include "platform/engine/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/World.h"

using namespace engine;

namespace {

struct Host : Component {};

// Lets a test decide when the operation completes.
struct ManualOperation : AsyncOperation {
  void Finish() { Complete(); }
};

class RoutineTest : public ::testing::Test {
 public:
  World world;
  // The world must be declared before this member, because members are initialised in declaration
  // order and the host is created from it.
  Host& host = world.CreateObject("host").AddComponent<Host>();
  std::vector<std::string> log;

  // Records the frame at which each step of a routine ran.
  void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(world.Time().frameCount)); }
};

}  // namespace

TEST_F(RoutineTest, CodeBeforeTheFirstWaitRunsInsideTheStartCall) {
  // The coroutine frame refers to the lambda object for its captures, so the lambda must stay in
  // scope until the routine has ended.
  auto r = [&]() -> Routine {
    Mark("begin");
    co_await NextFrame{};
    Mark("next");
  };
  host.StartCoroutine(r());
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0"}));
  world.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "next@1"}));
}

TEST_F(RoutineTest, WaitsResumeAtTheirFrames) {
  struct Case {
    const char* name;
    // The fixture comes in as a parameter, because these lambdas are written inside a table and
    // capture nothing.
    std::function<Routine(RoutineTest&)> routine;
    float dt;
    float timeScale;
    long long expectedFrame;  // -1: never within 20 frames
  };
  const Case cases[] = {
      {"frames 3",
       [](RoutineTest& t) -> Routine {
         co_await WaitFrames{3};
         t.Mark("x");
       },
       0.1f, 1, 3},
      {"seconds 0.25 at 0.1",
       [](RoutineTest& t) -> Routine {
         // Elapsed time goes 0.1, 0.2, 0.3, so 0.25 is first passed in the third frame.
         co_await WaitSeconds{0.25f};
         t.Mark("x");
       },
       0.1f, 1, 3},
      {"seconds 0 waits a frame",
       [](RoutineTest& t) -> Routine {
         co_await WaitSeconds{0};
         t.Mark("x");
       },
       0.1f, 1, 1},
      {"scaled seconds never at scale 0",
       [](RoutineTest& t) -> Routine {
         co_await WaitSeconds{0.1f};
         t.Mark("x");
       },
       0.1f, 0, -1},
      {"real seconds at scale 0",
       [](RoutineTest& t) -> Routine {
         // Real time ignores the time scale, so this wait ends even though scaled time stands
         // still.
         co_await WaitRealSeconds{0.3f};
         t.Mark("x");
       },
       0.1f, 0, 3},
      {"until 4 frames on",
       [](RoutineTest& t) -> Routine {
         const long long until = t.world.Time().frameCount + 4;
         // The predicate takes the target frame by value and is asked again until it holds, here
         // four frames after the start.
         co_await WaitUntil{[&t, until] { return t.world.Time().frameCount >= until; }};
         t.Mark("x");
       },
       0.1f, 1, 4},
      {"end of frame in the same frame",
       [](RoutineTest& t) -> Routine {
         // The routine starts between steps, so the next end of frame belongs to the first Step.
         co_await WaitEndOfFrame{};
         t.Mark("x");
       },
       0.1f, 1, 1},
      {"fixed step",
       [](RoutineTest& t) -> Routine {
         co_await WaitFixedStep{};
         t.Mark("x");
       },
       0.02f, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    world.Time().timeScale = c.timeScale;
    // The cases share one world whose frame count keeps growing, so expected frames are relative
    // to this one.
    const long long start = world.Time().frameCount;
    host.StartCoroutine(c.routine(*this));
    for (int i = 0; i < 20 && log.empty(); ++i) world.Step(c.dt);
    if (c.expectedFrame < 0) {
      EXPECT_TRUE(log.empty());
      // A wait left pending here would go on once a later case sets the scale back to 1, and would
      // write to that case's log.
      host.StopAllCoroutines();
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0], "x@" + std::to_string(start + c.expectedFrame));
    }
  }
}

TEST_F(RoutineTest, NestedRoutinesRunInPlaceAndTheCallerGoesOnWhenTheyEnd) {
  auto inner = [&]() -> Routine {
    Mark("inner-begin");
    co_await NextFrame{};
    Mark("inner-end");
  };
  auto instant = [&]() -> Routine {
    Mark("instant");
    co_return;
  };
  auto outer = [&]() -> Routine {
    // This routine never waits, so the caller goes on to the next one within the same start call,
    // still in frame 0.
    co_await instant();
    co_await inner();
    Mark("outer-end");
  };
  host.StartCoroutine(outer());
  world.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"instant@0", "inner-begin@0", "inner-end@1", "outer-end@1"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirHostAndDoNotStartOnAnInactiveOne) {
  auto forever = [&]() -> Routine {
    while (true) {
      Mark("tick");
      co_await NextFrame{};
    }
  };
  host.StartCoroutine(forever());
  world.Step(0.1f);
  host.gameObject().SetActive(false);
  world.Step(0.1f);
  // One tick came from the start call and one from the first Step. The Step after deactivation
  // added none.
  EXPECT_EQ(log.size(), 2u);
  // Starting on an inactive host does not even run the code before the first wait, so the log
  // stays at two.
  EXPECT_FALSE(host.StartCoroutine(forever()).IsRunning());
  EXPECT_EQ(log.size(), 2u);
  host.gameObject().SetActive(true);
  auto handle = host.StartCoroutine(forever());
  EXPECT_TRUE(handle.IsRunning());
  world.Destroy(&host.gameObject());
  world.Step(0.1f);  // the routine's frame still runs; the host goes at its end
  world.Step(0.1f);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndLocalsAreReleased) {
  auto token = std::make_shared<int>(0);
  RoutineHandle self;
  auto r = [&](std::shared_ptr<int> held) -> Routine {
    (void)held;
    // The handle is assigned only after the start call returns. This wait makes sure it is set
    // before the routine uses it to stop itself.
    co_await NextFrame{};
    host.StopCoroutine(self);
    Mark("after-stop");  // still runs until the next wait
    co_await NextFrame{};
    Mark("never");
  };
  self = host.StartCoroutine(r(token));
  // One reference is the test's own and the other is the parameter kept in the coroutine frame.
  // The count falls back to 1 once that frame is destroyed.
  EXPECT_EQ(token.use_count(), 2);
  world.StepFrames(3, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"after-stop@1"}));
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, AwaitingAnOperationResumesOnceItIsDone) {
  ManualOperation op;
  auto r = [&]() -> Routine {
    co_await op;
    Mark("loaded");
  };
  host.StartCoroutine(r());
  world.StepFrames(3, 0.1f);
  EXPECT_TRUE(log.empty());
  op.Finish();
  world.Step(0.1f);
  // Three frames passed before completion, and the routine resumed in the fourth Step, not inside
  // Finish.
  EXPECT_EQ(log, (std::vector<std::string>{"loaded@4"}));
}
