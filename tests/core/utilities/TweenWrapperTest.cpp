/*
 * Drives TweenWrapper, a handle on one tween, through its whole life: running, paused, stretched,
 * retargeted, cancelled and empty. Each tween is wrapped together with an owner object, and the
 * world's time moves only when a test steps it, so completions and intermediate values can be
 * predicted exactly. The wrapper's state tells what it holds and not whether the tween still
 * ticks, so it goes on reporting an active tween after the end until Cancel empties it.
 */
#include "core/utilities/TweenWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utilities/LTweenExtension.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"

using namespace engine;
using MiniGameSystem::Utilities::LTweenExtension;
using MiniGameSystem::Utilities::TweenWrapper;

namespace {

class TweenWrapperTest : public ::testing::Test {
 protected:
  // world must stay declared before go: members are initialised in declaration order, and go
  // refers to an object that world creates.
  World world;
  GameObject& go = world.CreateObject("Owner");
};

}  // namespace

TEST_F(TweenWrapperTest, StaysHeldAfterItsTweenFinishesAndCancellingThenIsHarmless) {
  int completions = 0;
  TweenWrapper w = LTweenExtension::GetWrapped(Tween::DelayedCall(go, 0.5f, [&] { ++completions; }), go);
  EXPECT_TRUE(w.HasActiveTween());
  EXPECT_TRUE(w.IsRunning());
  // The call is due at 0.5 s, in the second of four steps, so the later steps run with the tween
  // already finished.
  world.StepSeconds(1.0, 0.25f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(w.HasActiveTween());
  EXPECT_TRUE(w.IsRunning());
  w.Cancel(true);
  EXPECT_EQ(completions, 1) << "a finished tween's id matches nothing";
  EXPECT_FALSE(w.HasActiveTween());
  EXPECT_FALSE(w.IsRunning());
}

TEST_F(TweenWrapperTest, CancelWithCompletionOnALoopingTweenRunsItOnce) {
  int completions = 0;
  TweenWrapper w = LTweenExtension::GetWrapped(
      Tween::Value(go, 0.0f, 1.0f, 0.2f).SetLoopCount(-1).SetOnComplete([&] { ++completions; }), go);
  // Five cycles of 0.2 s pass without a completion, because an endless loop never finishes by
  // itself. The one counted below comes from Cancel(true).
  world.StepSeconds(1.0, 0.1f);
  // The id is kept before cancelling, since the emptied wrapper can no longer supply it.
  const TweenId id = w.Descr().Id();
  w.Cancel(true);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(id));
  w.Cancel(true);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenWrapperTest, PauseThenCancelWithoutCompletionRemovesTheTween) {
  int completions = 0;
  TweenWrapper w =
      LTweenExtension::GetWrapped(Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnComplete([&] { ++completions; }), go);
  const TweenId id = w.Descr().Id();
  w.Pause();
  EXPECT_FALSE(w.IsRunning());
  w.Cancel(false);
  EXPECT_FALSE(Tween::IsTweening(id));
  EXPECT_FALSE(w.IsRunning());
  // Steps well past the tween's 1 s duration, so a tween that had survived would have completed by
  // now.
  world.StepSeconds(2.0, 0.25f);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenWrapperTest, PauseAndResumeKeepTheProgress) {
  std::vector<float> values;
  TweenWrapper w = LTweenExtension::GetWrapped(
      Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) { values.push_back(v); }), go);
  world.Step(0.25f);
  w.Pause();
  // The paused second would be enough to finish the tween, yet it records no value. Progress goes
  // on from 0.25 to 0.5, and both are exact in binary, so plain equality works.
  world.StepFrames(4, 0.25f);
  w.Resume();
  EXPECT_TRUE(w.IsRunning());
  world.Step(0.25f);
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(TweenWrapperTest, SetTimerOnAHalfDoneTweenLeavesItHalfDoneWithTheRestStretched) {
  int completions = 0;
  TweenWrapper w =
      LTweenExtension::GetWrapped(Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnComplete([&] { ++completions; }), go);
  world.Step(0.5f);
  // The new duration is 2 s and the fraction stays 0.5, which leaves 1 s: nine steps of 0.1 s are
  // not enough and the tenth completes it.
  w.SetTimer(2.0f);
  EXPECT_FLOAT_EQ(w.Descr().Fraction(), 0.5f);
  world.StepFrames(9, 0.1f);
  EXPECT_EQ(completions, 0);
  world.Step(0.1f);
  EXPECT_EQ(completions, 1) << "1 s remained";
}

TEST_F(TweenWrapperTest, UpdateFromAndToRetargetsTheHeldTween) {
  go.transform().SetPosition(kZero);
  std::vector<float> values;
  TweenWrapper number = LTweenExtension::GetWrapped(
      Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float v) { values.push_back(v); }), go);
  TweenWrapper move = LTweenExtension::GetWrapped(Tween::Move(go, Vector3(1, 1, 1), 1.0f), go);
  // Both tweens get new ends before the first step. Halfway between 10 and 20 is 15, and halfway
  // to (4, 8, 0) is (2, 4, 0).
  number.UpdateFromAndTo(10.0f, 20.0f);
  move.UpdateFromAndTo(Vector3(0, 0, 0), Vector3(4, 8, 0));
  world.Step(0.5f);
  EXPECT_EQ(values, (std::vector<float>{15.0f}));
  EXPECT_EQ(go.transform().position(), Vector3(2, 4, 0));

  LogCapture log;
  TweenWrapper empty;
  empty.UpdateFromAndTo(0.0f, 1.0f);
  EXPECT_TRUE(log.Contains(LogType::Error, "UpdateFromAndTo"));
}

TEST_F(TweenWrapperTest, ACompletionMayStoreANewTweenInTheWrapperBeingCancelled) {
  TweenWrapper w;
  int restarts = 0;
  w = LTweenExtension::GetWrapped(Tween::Value(go, 0.0f, 1.0f, 1.0f).SetOnComplete([&] {
    // This assignment runs inside Cancel, on the very wrapper being cancelled. Cancel must
    // therefore not clear the wrapper after the completion, or the new tween would be lost.
    w = LTweenExtension::GetWrapped(Tween::DelayedCall(go, 1.0f, [&] { ++restarts; }), go);
  }),
                                  go);
  w.Cancel(true);
  EXPECT_TRUE(w.HasActiveTween());
  EXPECT_TRUE(w.IsRunning());
  world.StepSeconds(1.0, 0.25f);
  EXPECT_EQ(restarts, 1);
}

TEST_F(TweenWrapperTest, AnOwnerlessTweenIsStillCancelledAfterTheWrappersOwnerIsGone) {
  GameObject& doomed = world.CreateObject("Doomed");
  int calls = 0;
  // This DelayedCall takes no object, so destroying the wrapper's owner does not end the tween.
  // Cancel still has to reach it.
  TweenWrapper w = LTweenExtension::GetWrapped(Tween::DelayedCall(1.0f, [&] { ++calls; }), doomed);
  world.Destroy(&doomed);
  world.Step(0.1f);
  w.Cancel(false);
  world.StepSeconds(2.0, 0.25f);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenWrapperTest, AnEmptyWrapperDoesNothing) {
  TweenWrapper w;
  w.Pause();
  w.Resume();
  w.SetTimer(3);
  w.Cancel(true);
  EXPECT_FALSE(w.HasActiveTween());
  EXPECT_FALSE(w.IsRunning());
}

TEST_F(TweenWrapperTest, AddOnCompleteAppendsAndANullActionChangesNothing) {
  std::vector<std::string> log;
  TweenDescr d = Tween::DelayedCall(go, 0.1f, [&] { log.push_back("own"); });
  // The same descriptor comes back, and the earlier action is kept and runs first. The null action
  // that follows must not displace either of them.
  EXPECT_EQ(LTweenExtension::AddOnComplete(d, [&] { log.push_back("added"); }), d);
  LTweenExtension::AddOnComplete(d, nullptr);
  world.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"own", "added"}));
}
