/*
 * Exercises tweens as game code does: start one through Tween, chain settings on its TweenDescr,
 * step the world by fixed amounts and look at what the callbacks reported. Tweens advance only
 * inside a step, after Update and before LateUpdate, so nothing happens at the call that starts
 * them. Handles name a tween by id, and once it has ended they must do nothing, even when its
 * place is in use again. Many tests change tweens from inside callbacks, where the order in which
 * the system walks its tweens decides the result.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenSystem.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  World world;
  GameObject& go = world.CreateObject("Target");
  GameObject& other = world.CreateObject("Other");

  void Steps(int n, float dt) { world.StepFrames(n, dt); }
};

// Records what a value tween reports.
struct Trace {
  std::vector<float> values;
  int completions = 0;
  int loops = 0;
  int starts = 0;
  // The returned function keeps a pointer to this Trace, so the Trace must stay in place for as
  // long as the tween can report.
  std::function<void(float)> OnUpdate() {
    return [this](float v) { values.push_back(v); };
  }
  std::function<void()> OnComplete() {
    return [this] { ++completions; };
  }
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
  // A failed ASSERT leaves this helper, so the loop cannot read past the shorter list; the calling
  // test itself goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "update " << i;
}

}  // namespace

// --- ids ---

TEST_F(TweenTest, IdsIncreaseAndEndedIdsMatchNothing) {
  // Three rounds of 300 tweens: ids must keep rising and never repeat across rounds, or a handle
  // from one round could match a tween of the next.
  std::set<TweenId> seen;
  TweenId last = 0;
  for (int round = 0; round < 3; ++round) {
    std::vector<TweenDescr> batch;
    for (int i = 0; i < 300; ++i) {
      TweenDescr d = Tween::Value(go, 0.0f, 1.0f, 0.1f);
      EXPECT_GT(d.Id(), last);
      last = d.Id();
      EXPECT_TRUE(seen.insert(d.Id()).second);
      batch.push_back(d);
    }
    world.Step(0.2f);  // all end; their slots go to the next round
    for (const TweenDescr& d : batch) {
      EXPECT_FALSE(Tween::IsTweening(d.Id()));
      EXPECT_FALSE(Tween::Descr(d.Id()));
      EXPECT_FALSE(d.IsAlive());
    }
  }
  EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, AStaleHandleDoesNotReachTheTweenThatTookItsSlot) {
  TweenDescr old = Tween::Value(go, 0.0f, 1.0f, 0.1f);
  world.Step(0.2f);
  Trace trace;
  TweenDescr fresh = Tween::Value(go, 0.0f, 10.0f, 1.0f).SetOnUpdate(trace.OnUpdate());
  // Setters on an ended tween can still be chained and change nothing. Had one of these calls
  // reached the new tween, it would be paused, cancelled or heading for -5 and would not report 5
  // at half its time.
  old.SetTime(100).SetTo(-5.0f).Pause();
  old.Cancel(true);
  Tween::Cancel(old.Id());
  // The owner is the right one for both tweens, so the id alone must keep this call off the new
  // tween.
  Tween::Cancel(go, old.Id(), true);
  world.Step(0.5f);
  ExpectValues(trace.values, {5.0f});
  EXPECT_TRUE(fresh.IsAlive());
  EXPECT_EQ(Tween::Descr(fresh.Id()), fresh);
}

TEST(TweenWorlds, AHandleFromAnEarlierWorldMatchesNothingInTheNext) {
  TweenDescr old;
  {
    World first;
    old = Tween::Value(first.CreateObject("a"), 0.0f, 1.0f, 10.0f);
  }
  World second;
  GameObject& go = second.CreateObject("b");
  float seen = -1;
  TweenDescr fresh = Tween::Value(go, 0.0f, 10.0f, 1.0f).SetOnUpdate([&](float v) { seen = v; });
  // Ids must differ even between worlds; a count starting again in each world would let the old
  // handle match the first tween here.
  EXPECT_NE(fresh.Id(), old.Id());
  EXPECT_FALSE(old.IsAlive());
  old.SetTo(-5.0f);
  old.Cancel();
  Tween::Cancel(old.Id());
  second.Step(0.5f);
  EXPECT_FLOAT_EQ(seen, 5.0f);
}

// --- cancel ---

TEST_F(TweenTest, CancelWithAndWithoutCompletion) {
  for (bool callOnComplete : {false, true}) {
    SCOPED_TRACE(callOnComplete ? "with completion" : "without completion");
    // Each round needs the same start: a quarter of the way from 0 to 4 is the 1 expected after
    // the cancel.
    go.transform().SetPosition(kZero);
    Trace trace;
    TweenDescr d = Tween::MoveX(go, 4.0f, 1.0f).SetOnComplete(trace.OnComplete());
    world.Step(0.25f);
    Tween::Cancel(d.Id(), callOnComplete);
    Tween::Cancel(d.Id(), callOnComplete);  // a second time: nothing left to cancel
    EXPECT_EQ(trace.completions, callOnComplete ? 1 : 0);
    EXPECT_FALSE(Tween::IsTweening(go));
    // Two more seconds, well past the original end, to show that neither movement nor completion
    // comes late.
    Steps(8, 0.25f);
    EXPECT_FLOAT_EQ(go.transform().position().x, 1.0f) << "cancel leaves the value where it was";
    EXPECT_EQ(trace.completions, callOnComplete ? 1 : 0);
  }
}

TEST_F(TweenTest, CancelByOwnerAndIdNeedsTheRightOwnerUnlessTheTweenHasNone) {
  Trace a, b;
  TweenDescr owned = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnComplete(a.OnComplete());
  TweenDescr ownerless = Tween::DelayedCall(1.0f, b.OnComplete());
  // The wrong owner leaves the tween running even with a valid id, whereas an ownerless tween
  // gives way to whichever owner is named.
  Tween::Cancel(other, owned.Id(), true);
  EXPECT_TRUE(owned.IsAlive());
  Tween::Cancel(other, ownerless.Id(), true);
  EXPECT_FALSE(ownerless.IsAlive());
  EXPECT_EQ(b.completions, 1);
  Tween::Cancel(go, owned.Id(), false);
  EXPECT_FALSE(owned.IsAlive());
  EXPECT_EQ(a.completions, 0);
}

TEST_F(TweenTest, CancelAllOfAnOwnerRunsCompletionsInStartOrderAndSparesOthers) {
  std::vector<std::string> log;
  Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnComplete([&] { log.push_back("first"); });
  // It would end long after the first on its own, so the log shows that completions follow the
  // order of starting, not the time left.
  Tween::DelayedCall(go, 5.0f, [&] { log.push_back("second"); });
  TweenDescr others = Tween::Value(other, 0.0f, 1.0f, 1.0f).SetOnComplete([&] { log.push_back("other"); });
  world.Step(0.1f);
  Tween::Cancel(go, true);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(Tween::IsTweening(go));
  EXPECT_TRUE(Tween::IsTweening(other));
  // Called without asking for completions, so the other owner's callback stays silent and the log
  // keeps its two entries.
  Tween::CancelAll();
  EXPECT_FALSE(others.IsAlive());
  EXPECT_EQ(log.size(), 2u);
}

// --- pause, duration ---

TEST_F(TweenTest, PauseKeepsProgressAndDelay) {
  Trace trace;
  TweenDescr d = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate(trace.OnUpdate());
  TweenDescr delayed = Tween::DelayedCall(go, 1.0f, trace.OnComplete());
  Steps(2, 0.25f);
  Tween::Pause(d.Id());
  // This pauses the value tween a second time. One Resume still sets it going again, so pauses do
  // not add up.
  Tween::Pause(go);  // the delayed call as well
  EXPECT_TRUE(d.IsPaused());
  Steps(8, 0.25f);
  EXPECT_TRUE(Tween::IsTweening(go));
  // Half a second had passed before the pause, and the two seconds stepped since have added
  // nothing.
  EXPECT_FLOAT_EQ(d.Fraction(), 0.5f);
  Tween::Resume(go);
  world.Step(0.25f);
  ExpectValues(trace.values, {0.25f, 0.5f, 0.75f});
  EXPECT_EQ(trace.completions, 0);
  world.Step(0.25f);
  EXPECT_EQ(trace.completions, 1);  // 1 s of unpaused time
  EXPECT_FALSE(delayed.IsAlive());
}

TEST_F(TweenTest, SetTimeKeepsTheFractionDone) {
  Trace trace;
  TweenDescr d = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate(trace.OnUpdate()).SetOnComplete(trace.OnComplete());
  world.Step(0.5f);
  // Half done stays half done: 0.5 of 1 s becomes 1.0 of 2 s. The following half second therefore
  // adds a quarter and gives 0.75, and the end comes when the remaining second is used up.
  d.SetTime(2.0f);
  EXPECT_FLOAT_EQ(d.Fraction(), 0.5f);
  EXPECT_FLOAT_EQ(d.Passed(), 1.0f);
  world.Step(0.5f);
  world.Step(0.49f);
  EXPECT_EQ(trace.completions, 0);
  world.Step(0.01f);
  EXPECT_EQ(trace.completions, 1);
  EXPECT_NEAR(trace.values[1], 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(trace.values.back(), 1.0f);
}

// --- zero duration ---

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesOnTheFirstUpdateWithTheEndValue) {
  // A negative duration is handled like zero, with no division by it and no completion at the call
  // itself.
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    go.transform().SetPosition(kZero);
    int updates = 0, completions = 0;
    Vector3 atCompletion{};
    Tween::Move(go, Vector3(1, 2, 3), duration)
        .SetLoopCount(-1)  // loops cannot stretch a tween without length
        .SetOnUpdate([&](Vector3) { ++updates; })
        .SetOnComplete([&] {
          ++completions;
          // Records the position as the completion sees it: the end value must have been written
          // before the callback runs.
          atCompletion = go.transform().position();
        });
    EXPECT_EQ(go.transform().position(), kZero) << "not at the call: chained settings come first";
    world.Step(0.02f);
    EXPECT_EQ(atCompletion, Vector3(1, 2, 3));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(go));
  }
}

TEST_F(TweenTest, DelayedCallOfZeroWaitsForTheTweenPhase) {
  int calls = 0;
  Tween::DelayedCall(0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  // A step of no time still runs the tween phase, which is enough for a delay of zero.
  world.Step(0.0f);
  EXPECT_EQ(calls, 1);
}

// --- owner destroyed ---

TEST_F(TweenTest, TweensOfADestroyedOwnerEndSilently) {
  Trace trace;
  TweenDescr value = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate(trace.OnUpdate()).SetOnComplete(trace.OnComplete());
  TweenDescr call = Tween::DelayedCall(go, 1.0f, trace.OnComplete());
  TweenDescr survivor = Tween::Value(other, 0.0f, 1.0f, 1.0f);
  world.Step(0.25f);
  world.Destroy(&go);
  world.Step(0.25f);  // the owner still lives through this frame's tween phase
  // Counted after the frame in which the owner may still be updated. From here on, 2.5 s pass
  // without a further update or completion, although both tweens would have ended in that time.
  const std::size_t updates = trace.values.size();
  Steps(10, 0.25f);
  EXPECT_EQ(trace.values.size(), updates);
  EXPECT_EQ(trace.completions, 0);
  EXPECT_FALSE(value.IsAlive());
  EXPECT_FALSE(Tween::IsTweening(call.Id()));
  EXPECT_FALSE(survivor.IsAlive()) << "the other owner's tween simply finished";
  EXPECT_EQ(Tween::Count(), 0u);
}

// --- changes from inside callbacks ---

TEST_F(TweenTest, ATweenCancellingItselfFromItsUpdate) {
  Trace trace;
  // Declared first so that the lambda can refer to it; the handle is filled in by the assignment
  // and is valid by the time the first update runs.
  TweenDescr self;
  self = Tween::Value(go, 0.0f, 1.0f, 1.0f)
             .SetOnUpdate([&](float v) {
               trace.values.push_back(v);
               // Cancelling from the update runs the completion once and stops the tween at 0.5,
               // without making the walk skip or lose the tween that follows it.
               if (v >= 0.5f) self.Cancel(true);
             })
             .SetOnComplete(trace.OnComplete());
  TweenDescr next = Tween::Value(go, 0.0f, 1.0f, 1.0f);
  Steps(6, 0.25f);
  ExpectValues(trace.values, {0.25f, 0.5f});
  EXPECT_EQ(trace.completions, 1);
  EXPECT_FALSE(next.IsAlive()) << "the tween after it in the list ran to its end";
}

TEST_F(TweenTest, ACompletionCancellingATweenNotYetAdvancedThisFrame) {
  Trace later;
  TweenDescr victim;
  // The call is started before its victim because tweens advance in starting order. In the first
  // step it fires and cancels the victim before that has had its turn, so not even one value is
  // reported.
  Tween::DelayedCall(go, 0.25f, [&] { Tween::Cancel(victim.Id()); });
  victim = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate(later.OnUpdate()).SetOnComplete(later.OnComplete());
  Steps(5, 0.25f);
  EXPECT_TRUE(later.values.empty());
  EXPECT_EQ(later.completions, 0);
}

TEST_F(TweenTest, ACallbackStartingManyTweensAndCancellingItsOwn) {
  // Enough new tweens to grow every internal list while the frame walks it.
  int finished = 0;
  TweenDescr spawner;
  spawner = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float) {
    // Each lasts exactly one step. If the walk also reached tweens added during it, they would
    // finish at once; finished staying 0 after this step shows that they wait for the next.
    for (int i = 0; i < 700; ++i) Tween::Value(other, 0.0f, 1.0f, 0.25f).SetOnComplete([&] { ++finished; });
    spawner.Cancel();
  });
  world.Step(0.25f);
  EXPECT_FALSE(spawner.IsAlive());
  EXPECT_EQ(Tween::Count(), 700u);
  EXPECT_EQ(finished, 0) << "tweens started in the tween phase begin next frame";
  world.Step(0.25f);
  EXPECT_EQ(finished, 700);
}

TEST_F(TweenTest, CancelOfAnOwnerWhoseCompletionsCancelAndStartTweens) {
  std::vector<std::string> log;
  TweenDescr second;
  Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnComplete([&] {
    log.push_back("first");
    // The outer cancel still has this tween ahead of it when the completion ends it here. It must
    // find the tween gone and not run its callback again, so "second" is logged once.
    second.Cancel(true);  // completes the second once, from inside
    Tween::DelayedCall(go, 0.1f, [&] { log.push_back("new"); });
  });
  second = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnComplete([&] { log.push_back("second"); });
  Tween::Cancel(go, true);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(Tween::IsTweening(go)) << "a tween started by a completion is not part of the cancel";
  world.Step(0.1f);
  EXPECT_EQ(log.back(), "new");
}

TEST_F(TweenTest, CallbacksThatReplaceOrExtendThemselves) {
  std::vector<std::string> log;
  TweenDescr d;
  // Three passes of one step each. A replaced update takes over from the next pass, and a
  // completion added during a round first runs in the next one. So pass one logs u1 c1, pass two
  // u2 c1 c2, and pass three u2 c1 c2 c2, because each c1 adds another c2; the last one added
  // never runs.
  d = Tween::Value(go, 0.0f, 1.0f, 0.5f)
          .SetLoopCount(3)
          .SetOnCompleteOnRepeat()
          .SetOnUpdate([&](float) {
            log.push_back("u1");
            d.SetOnUpdate([&](float) { log.push_back("u2"); });
          })
          .SetOnComplete([&] {
            log.push_back("c1");
            d.AddOnComplete([&] { log.push_back("c2"); });
          });
  Steps(3, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"u1", "c1", "u2", "c1", "c2", "u2", "c1", "c2", "c2"}));
}

// The update action runs where it is stored: what it captured must outlive
// its own replacement, and its own end with the slot taken by a new tween.
TEST_F(TweenTest, AnUpdateActionKeepsItsCapturesWhileItReplacesOrEndsItsTween) {
  std::vector<std::string> log;
  const std::string name(40, 'a');  // too big to sit inside the function object
  TweenDescr replacing, ending, started;
  replacing = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate([&log, name, &replacing](float) {
    replacing.SetOnUpdate([&log](float) { log.push_back("second"); });
    // Reads the capture after the action has been replaced; were the old function destroyed at
    // once, this string would already be gone.
    log.push_back(name);
  });
  ending = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate([&log, name, &ending, &started, this](float) {
    ending.Cancel();
    // Started right after the cancel, so it may take the place just given up while the old action
    // is still running. It reports "new" only in the next step.
    started = Tween::Value(other, 0.0f, 1.0f, 1.0f).SetOnUpdate([&log](float) { log.push_back("new"); });
    log.push_back(name);
  });
  world.Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{name, name}));
  EXPECT_FALSE(ending.IsAlive());
  EXPECT_TRUE(started.IsAlive());
  log.clear();
  world.Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"second", "new"}));
  EXPECT_EQ(Tween::Count(), 2u);
}

TEST_F(TweenTest, ACompletionCancellingItsOwnTweenWithCompletionRunsOnce) {
  int completions = 0;
  TweenDescr d;
  d = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnComplete([&] {
    ++completions;
    // The tween must already count as ended while its completion runs, or this call would start
    // the completion again and never come back.
    Tween::Cancel(d.Id(), true);
  });
  Tween::Cancel(d.Id(), true);
  world.Step(1.0f);
  EXPECT_EQ(completions, 1);
}

// --- loops ---

namespace {
// One row of the loop table: setup adds the loop settings to a tween of 1 s, which is stepped by
// 0.5 s, so each pass reports two values.
struct LoopCase {
  const char* name;
  std::function<TweenDescr(TweenDescr)> setup;
  int steps;
  std::vector<float> values;
  int loops;
  int completions;
  bool stillRunning;
};
}  // namespace

TEST_F(TweenTest, LoopsAndPingPong) {
  // loops counts the turns between passes, not the passes: three passes make two. A ping-pong of
  // one is a round trip with a single turn at the far end. Most finite rows step once more than
  // needed, so a value after the end would be noticed.
  const LoopCase cases[] = {
      {"once", [](TweenDescr d) { return d; }, 3, {0.5f, 1.0f}, 0, 1, false},
      {"restart three passes",
       [](TweenDescr d) { return d.SetLoopClamp(3); },
       7,
       {0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f},
       2,
       1,
       false},
      {"ping-pong one round trip",
       [](TweenDescr d) { return d.SetLoopPingPong(1); },
       5,
       {0.5f, 1.0f, 0.5f, 0.0f},
       1,
       1,
       false},
      {"ping-pong endless",
       [](TweenDescr d) { return d.SetLoopPingPong(); },
       6,
       {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f},
       3,
       0,
       true},
      {"endless with completion per pass",
       [](TweenDescr d) { return d.SetLoopCount(-1).SetOnCompleteOnRepeat(); },
       4,
       {0.5f, 1.0f, 0.5f, 1.0f},
       2,
       2,
       true},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Trace trace;
    TweenDescr d = c.setup(Tween::Value(go, 0.0f, 1.0f, 1.0f)
                               .SetOnUpdate(trace.OnUpdate())
                               .SetOnLoop([&] { ++trace.loops; })
                               .SetOnComplete(trace.OnComplete()));
    Steps(c.steps, 0.5f);
    ExpectValues(trace.values, c.values);
    EXPECT_EQ(trace.loops, c.loops);
    EXPECT_EQ(trace.completions, c.completions);
    EXPECT_EQ(d.IsAlive(), c.stillRunning);
    // The endless rows are still running here, and their callbacks point at the Trace of this
    // round, which ends with it.
    Tween::CancelAll();
  }
}

TEST_F(TweenTest, CancellingAnEndlessLoopWithCompletionRunsItOnce) {
  int completions = 0;
  TweenDescr d = Tween::Value(go, 0.0f, 1.0f, 0.1f).SetLoopCount(-1).SetOnComplete([&] { ++completions; });
  Steps(30, 0.1f);
  // Passes alone do not complete an endless tween; that needs SetOnCompleteOnRepeat().
  EXPECT_EQ(completions, 0);
  d.Cancel(true);
  d.Cancel(true);
  EXPECT_EQ(completions, 1);
}

// --- delay, start values, time scale ---

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayIsOverAndUsesTheRestOfThatFrame) {
  go.transform().SetPosition(kZero);
  int starts = 0;
  Tween::MoveX(go, 10.0f, 1.0f).SetDelay(0.3f).SetOnStart([&] { ++starts; });
  world.Step(0.25f);
  EXPECT_EQ(starts, 0);
  go.transform().SetPosition(Vector3(2, 0, 0));  // moved during the delay
  world.Step(0.25f);
  EXPECT_EQ(starts, 1);
  // The steps add up to 0.5 s, of which the delay takes 0.3, leaving 0.2 s of movement. It runs
  // from 2, where the object was when the delay ended, so x is 2 + 8 * 0.2 = 3.6.
  EXPECT_NEAR(go.transform().position().x, 2.0f + 8.0f * 0.2f, 1e-4f);
  world.Step(0.8f);
  EXPECT_FLOAT_EQ(go.transform().position().x, 10.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
  Time::SetTimeScale(0.0f);
  int scaledCalls = 0, unscaledCalls = 0;
  TweenDescr scaled = Tween::DelayedCall(go, 0.5f, [&] { ++scaledCalls; });
  Tween::DelayedCall(go, 0.5f, [&] { ++unscaledCalls; }).SetIgnoreTimeScale();
  Tween::ScaleX(go, 3.0f, 0.5f).SetIgnoreTimeScale();
  Steps(5, 0.1f);
  EXPECT_EQ(unscaledCalls, 1);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 3.0f);
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_FLOAT_EQ(scaled.Fraction(), 0.0f);
  // At double speed, a step of 0.25 s gives scaled tweens 0.5 s, the full delay of the call that
  // had been standing still.
  Time::SetTimeScale(2.0f);
  world.Step(0.25f);
  EXPECT_EQ(scaledCalls, 1);
}

// --- timing in the frame ---

namespace {
// Runs a given action once from inside a frame phase. std::exchange empties the member before the
// call, so later frames do nothing, and the action lives on as a temporary while it runs.
struct Starter : Component {
  std::function<void()> onUpdate, onLateUpdate;
  void Update() override {
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void LateUpdate() override {
    if (onLateUpdate) std::exchange(onLateUpdate, nullptr)();
  }
};
}  // namespace

TEST_F(TweenTest, ATweenStartedInUpdateGetsThatFramesDeltaOneStartedInLateUpdateDoesNot) {
  auto& starter = go.AddComponent<Starter>();
  TweenDescr early, late;
  starter.onUpdate = [&] { early = Tween::Value(go, 0.0f, 1.0f, 1.0f); };
  starter.onLateUpdate = [&] { late = Tween::Value(go, 0.0f, 1.0f, 1.0f); };
  // The tween phase lies between the two hooks: the first tween is there in time for this frame's
  // 0.25 s, the second comes after it.
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(early.Fraction(), 0.25f);
  EXPECT_FLOAT_EQ(late.Fraction(), 0.0f);
}

// --- transforms ---

TEST_F(TweenTest, SingleAxisMovesComposeAndLandExactly) {
  go.transform().SetPosition(Vector3(0.1f, 0.2f, 0.3f));
  // Each tween writes only its own axis, so the two can overlap and z stays as it was. The x move
  // ends after 0.3 s and the y move after 0.45 s, and both must equal their targets exactly, even
  // after an ease that overshoots.
  Tween::MoveX(go, 0.7f, 0.3f).SetEase(EaseType::OutBack);
  Tween::MoveY(go, -0.3f, 0.45f).SetEase(EaseType::InOutSine);
  Steps(3, 0.1f);
  Steps(2, 0.1f);
  EXPECT_EQ(go.transform().position(), Vector3(0.7f, -0.3f, 0.3f));
}

TEST_F(TweenTest, SingleAngleRotationSpinsWholeTurnsWhileFullRotationTakesTheShortWay) {
  std::vector<float> angles;
  Tween::RotateZ(go, -720.0f, 1.0f).SetOnUpdate([&](float z) { angles.push_back(z); });
  world.Step(0.5f);
  // A single angle is run through as a plain number, so halfway to -720 is -360 and the object
  // makes two full turns.
  EXPECT_FLOAT_EQ(angles.back(), -360.0f);
  world.Step(0.5f);
  EXPECT_NEAR(DeltaAngle(go.transform().eulerAngles().z, 0.0f), 0.0f, 1e-3f);

  GameObject& pose = world.CreateObject("pose");
  pose.transform().SetEulerAngles(Vector3(0, 0, 350));
  // From 350 to 10 the short way is 20 degrees forward, and half of it lands on 360, the same as
  // 0. Going down through the numbers instead would be at 180 here.
  Tween::Rotate(pose, Vector3(0, 0, 10), 1.0f);
  world.Step(0.5f);
  EXPECT_NEAR(DeltaAngle(pose.transform().eulerAngles().z, 0.0f), 0.0f, 1e-3f);
}

TEST_F(TweenTest, RotateAroundTurnsAboutTheLocalAxis) {
  // A quarter turn about the up axis brings forward from the z axis onto x.
  Tween::RotateAround(go, kUp, 90.0f, 1.0f).SetEase(EaseType::InOutQuad);
  world.Step(1.0f);
  const Vector3 f = go.transform().forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-5f);
  EXPECT_NEAR(f.z, 0.0f, 1e-5f);
}

TEST_F(TweenTest, ScaleMoveLocalAndCurveEasing) {
  GameObject& child = world.CreateObject("child", &go.transform());
  go.transform().SetPosition(Vector3(5, 0, 0));
  AnimationCurve peak{{0, 0}, {0.5f, 1}, {1, 0}};
  peak.SetLinearTangents();
  // The curve, not the target, decides where the move ends: it peaks at half time, when the child
  // reaches y 4, and returns to 0 at the end. The parent's offset of 5 shows only in the world
  // position, as the move works on the local one.
  Tween::MoveLocal(child, Vector3(0, 4, 0), 1.0f).SetEase(peak);
  Tween::Scale(child, Vector3(2, 2, 2), 1.0f);
  world.Step(0.5f);
  EXPECT_NEAR(child.transform().localPosition().y, 4.0f, 1e-5f);
  EXPECT_NEAR(child.transform().position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(child.transform().localScale().x, 1.5f, 1e-5f);
  world.Step(0.5f);
  EXPECT_NEAR(child.transform().localPosition().y, 0.0f, 1e-5f);
}

// --- values and property hooks ---

TEST_F(TweenTest, VectorAndColourValues) {
  Vector2 v2{};
  Color c{};
  Tween::Value(go, Vector2(0, 0), Vector2(2, 4), 1.0f).SetOnUpdate([&](Vector2 v) { v2 = v; });
  Tween::Value(go, Color::black, Color::white, 1.0f).SetOnUpdate([&](Color col) { c = col; });
  // Each component is blended by itself. Black and white are both opaque, so the alpha stays 1
  // while the colour goes to the middle.
  world.Step(0.5f);
  EXPECT_EQ(v2, Vector2(1, 2));
  EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(TweenTest, PropertyHooksReadTheStartAfterTheDelayAndWriteEveryValue) {
  float alpha = 0.2f;
  int reads = 0;
  std::vector<float> writes;
  Tween::AlphaOf(
      go,
      [&] {
        ++reads;
        return alpha;
      },
      [&](float a) {
        writes.push_back(a);
        alpha = a;
      },
      1.0f, 1.0f)
      .SetDelay(0.5f);
  world.Step(0.25f);
  alpha = 0.6f;  // changed before the tween begins
  // The delay ends exactly with this step and leaves no time to move, so the first write is the
  // start value just read, 0.6. The value is read once only, although the writes change it
  // afterwards.
  world.Step(0.25f);
  world.Step(0.5f);
  world.Step(0.5f);
  EXPECT_EQ(reads, 1);
  ExpectValues(writes, {0.6f, 0.8f, 1.0f});

  Color tint = Color::red;
  Tween::ColorOf(
      go, [&] { return tint; }, [&](Color col) { tint = col; }, Color::blue, 0.0f);
  world.Step(0.1f);
  EXPECT_EQ(tint, Color::blue);
}

TEST_F(TweenTest, CapacityIsAHintNotALimit) {
  // Room is asked for two tweens and a hundred are started; all of them must still run.
  Tween::Init(2);
  int done = 0;
  for (int i = 0; i < 100; ++i) Tween::DelayedCall(0.1f, [&] { ++done; });
  world.Step(0.1f);
  EXPECT_EQ(done, 100);
}

TEST_F(TweenTest, SetFromAndSetToChangeARunningTween) {
  std::vector<float> values;
  TweenDescr d = Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) { values.push_back(v); });
  world.Step(0.25f);
  // New ends apply to the progress already made: after the next step the tween is half done, and
  // halfway between 10 and 20 is 15.
  d.SetFrom(10.0f).SetTo(20.0f);
  world.Step(0.25f);
  ExpectValues(values, {0.25f, 15.0f});
}
