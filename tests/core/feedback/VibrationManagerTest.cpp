/*
 * Checks which vibration requests reach the haptics package and how long each blocks the next.
 * Requests go through static calls, meet the player's vibration switch and a lock with levels, and
 * those let through end up in a recorder whose list the tests compare. The lock is released by a
 * timer on unscaled time, so tests move the world in small fixed frames and look at the recorder
 * and the lock level between them. Later tests cover repeated triggers, which hold the lock for
 * their whole run, and the stop that an ad causes when it starts.
 */
#include "core/feedback/VibrationManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "core/managers/AssetsManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Tween.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/support/TestWorld.h"

namespace MiniGameSystem::Managers {
namespace {

using engine::sdk::HapticCall;
using engine::sdk::HapticCallKind;
using engine::sdk::Haptics;
using engine::sdk::HapticsRecorder;
using HapticTypes = VibrationManager::HapticTypes;

// 1/64 s is exact in binary, so "0.2 s later" lands on a known frame.
constexpr float Dt = 1.0f / 64.0f;

class VibrationManagerTest : public clinic::testing::TestWorld {
 protected:
  GameDataManager* data = nullptr;

  void SetUp() override {
    data = &world.CreateObject("GameDataManager").AddComponent<GameDataManager>();
    data->Initialize();
  }
  HapticsRecorder& Recorded() { return world.Get<Haptics>().Recorder(); }
  // Everything but the package's one-time set-up.
  std::vector<HapticCallKind> Played() {
    std::vector<HapticCallKind> kinds = Recorded().Kinds();
    // The package records its set-up as a call too. Leaving it out keeps the counts the same
    // whether or not a test caused that set-up.
    std::erase(kinds, HapticCallKind::SetUp);
    return kinds;
  }
  int PlayedCount() { return static_cast<int>(Played().size()); }
  double Now() const { return world.Time().unscaledTime; }
  // Stops on the first frame at or after t, and does nothing if t has passed: 0.2 is reached after
  // 13 frames, at 0.203125. The tiny margin keeps rounding from adding a frame when t falls
  // exactly on one.
  void RunUntil(double t) {
    while (Now() < t - 1e-9) world.Step(Dt);
  }
  void SwitchVibrationOff() {
    // The button toggles the setting, so this works once from the initial state; the ASSERT
    // catches a call that switched vibration on instead.
    data->OnVibrationButtonClicked();
    ASSERT_FALSE(VibrationManager::IsVibrateEnabled());
  }
};

// ---- the lock ----

enum class Request { Plain, Typed, OtherTyped, Transient };

// Typed and OtherTyped differ only in their haptic, which lets the table show that the lock
// compares levels and not types.
void Send(Request r) {
  switch (r) {
    case Request::Plain:
      VibrationManager::Vibrate();
      break;
    case Request::Typed:
      VibrationManager::Vibrate(HapticTypes::Success);
      break;
    case Request::OtherTyped:
      VibrationManager::Vibrate(HapticTypes::Failure);
      break;
    case Request::Transient:
      VibrationManager::TransientVibration(0.5f, 0.5f);
      break;
  }
}

struct Timed {
  // Seconds from the start of the case, in rising order, since the clock cannot be run backwards.
  double at;
  Request request;
  bool plays;
};

struct LockCase {
  std::string name;
  std::vector<Timed> requests;
  double releasedAt;  // unscaled seconds from the first request
};

TEST_F(VibrationManagerTest, TheLockDropsRequestsOfTheSameOrALowerLevelForAFifthOfASecondOfUnscaledTime) {
  // The levels rise from plain to typed to transient. A request plays if the lock is idle or held
  // at a lower level, and then holds it for 0.2 s from that moment. In the third case the plain
  // one would hold until 0.2, the typed one at 0.1 moves that to 0.3, and the plain one at 0.2 is
  // therefore dropped.
  const std::vector<LockCase> cases = {
      {"typed 0.25 s apart all play",
       {{0, Request::Typed, true}, {0.25, Request::Typed, true}, {0.5, Request::Typed, true}},
       0.7},
      {"typed 0.1 s apart: only the first", {{0, Request::Typed, true}, {0.1, Request::Typed, false}}, 0.2},
      {"a plain vibration is replaced by a typed one, which restarts the 0.2 s",
       {{0, Request::Plain, true}, {0.1, Request::OtherTyped, true}, {0.2, Request::Plain, false}},
       0.3},
      {"a typed one drops a plain one", {{0, Request::OtherTyped, true}, {0.1, Request::Plain, false}}, 0.2},
      {"a typed one drops another type", {{0, Request::OtherTyped, true}, {0.1, Request::Typed, false}}, 0.2},
      {"a transient one drops typed and transient ones",
       {{0, Request::Transient, true}, {0.05, Request::Typed, false}, {0.1, Request::Transient, false}},
       0.2},
      {"a transient one outranks a typed one", {{0, Request::Typed, true}, {0.1, Request::Transient, true}}, 0.3},
      {"a plain one drops a plain one", {{0, Request::Plain, true}, {0.15, Request::Plain, false}}, 0.2},
      {"free again just after the release", {{0, Request::Typed, true}, {0.22, Request::Typed, true}}, 0.42},
  };
  // The same timetable must hold at each scale. A lock on scaled time would never open at 0 and
  // would open after 0.1 s at 2.
  for (const float timeScale : {1.0f, 0.0f, 2.0f}) {
    for (const LockCase& c : cases) {
      SCOPED_TRACE(c.name + ", time scale " + std::to_string(timeScale));
      // Frees whatever lock the previous case left. The release records a stop of its own, so the
      // recorder is cleared after it, not before.
      VibrationManager::ReleaseVibration();
      Recorded().Clear();
      engine::Time::SetTimeScale(timeScale);
      // The world and its clock run on through the cases, so times are taken relative to this
      // start.
      const double start = Now();
      for (const Timed& r : c.requests) {
        RunUntil(start + r.at);
        // Counted after the wait, so only what the request itself plays is compared.
        const int before = PlayedCount();
        Send(r.request);
        EXPECT_EQ(PlayedCount() - before, r.plays ? 1 : 0) << "request at " << r.at;
      }
      // The margin of 0.02 s is slightly more than one frame of 1/64 s, or 0.0156 s, so the
      // release may fall on the frame after its exact time.
      RunUntil(start + c.releasedAt - 0.02);
      EXPECT_NE(VibrationManager::LockLevel(), VibrationManager::Idle) << "still held just before " << c.releasedAt;
      RunUntil(start + c.releasedAt + 0.02);
      EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::Idle) << "released at " << c.releasedAt;
    }
  }
}

TEST_F(VibrationManagerTest, RequestsPlayTheirHapticWithThePackageDefaults) {
  VibrationManager::Vibrate();
  // A gap of 0.25 s outlasts the lock of 0.2 s, so none of the three requests is dropped because
  // of its neighbour.
  RunUntil(0.25);
  VibrationManager::Vibrate(HapticTypes::HeavyImpact);
  RunUntil(0.5);
  VibrationManager::TransientVibration(0.9f, 0.8f);

  const std::vector<HapticCall>& calls = Recorded().Calls();
  ASSERT_EQ(Played(), (std::vector{HapticCallKind::Vibrate, HapticCallKind::Pattern, HapticCallKind::Transient}));
  // Counted from the end, because a set-up entry may stand at the front of the unfiltered list.
  const HapticCall& typed = calls[calls.size() - 2];
  EXPECT_EQ(typed.type, HapticTypes::HeavyImpact);
  EXPECT_EQ(typed.options, engine::sdk::HapticOptions{}) << "no fallback, no rumble, default controller";
  EXPECT_FLOAT_EQ(calls.back().intensity, 0.9f);
  EXPECT_FLOAT_EQ(calls.back().sharpness, 0.8f);
}

TEST_F(VibrationManagerTest, TheLockTweensBelongToTheAssetsManagerObjectWhenThereIsOne) {
  engine::GameObject& assets = world.CreateObject("AssetsManager");
  assets.AddComponent<AssetsManager>().Initialize();
  VibrationManager::Vibrate(HapticTypes::Success);
  EXPECT_TRUE(engine::Tween::IsTweening(assets));
}

TEST_F(VibrationManagerTest, ALockWhoseOwnerWasDestroyedDoesNotHoldForEver) {
  engine::GameObject& assets = world.CreateObject("AssetsManager");
  assets.AddComponent<AssetsManager>().Initialize();
  VibrationManager::Vibrate(HapticTypes::Success);
  // The object that owns the lock's timer goes before the 0.2 s are up. The request at 1 s must
  // still play, so the lock may not depend on that timer alone.
  world.Destroy(&assets);
  RunUntil(1.0);
  VibrationManager::Vibrate(HapticTypes::Success);
  EXPECT_EQ(PlayedCount(), 2);
}

// ---- trigger vibration ----

class TriggerVibrationTest : public VibrationManagerTest {
 protected:
  // Unscaled times of the typed haptics played while running until `until`.
  std::vector<double> Run(double until) {
    std::vector<double> times;
    // Starting from the present count lists only new haptics. One played inside the triggering
    // call, before the first step, would be missed; the tests rely on a trigger playing its first
    // on a frame.
    int seen = Recorded().Count(HapticCallKind::Pattern);
    while (Now() < until) {
      world.Step(Dt);
      // Adds one entry per haptic, so two in the same frame appear as two equal times instead of
      // one.
      for (int n = Recorded().Count(HapticCallKind::Pattern); seen < n; ++seen) times.push_back(Now());
    }
    return times;
  }
};

TEST_F(TriggerVibrationTest, PlaysOnItsFirstFrameEveryLoopAndOnceMoreWhenTheLockEnds) {
  VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, true);
  const std::vector<double> times = Run(1.5);
  // One second at 5 per second makes five loops, from 0 to 0.8, and the end of the lock adds a
  // sixth haptic at 1.0.
  const std::vector<double> expected = {0, 0.2, 0.4, 0.6, 0.8, 1.0};
  ASSERT_EQ(times.size(), expected.size());
  // A haptic lands on the first frame that reaches its time, and the first one on frame one, so
  // about a frame and a half of lateness is allowed.
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 1.5 * Dt) << "haptic " << i;
  EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::Idle);
}

// The last argument chooses unscaled time for the loops. With false and a scale of 0 they never
// advance past the first, while the lock still ends after one real second and plays the final
// haptic.
TEST_F(TriggerVibrationTest, OnScaledTimeWithTheTimeScaleAtZeroOnlyTheFirstAndTheLastPlay) {
  engine::Time::SetTimeScale(0);
  VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, false);
  const std::vector<double> times = Run(1.5);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[1], 1.0, 1.5 * Dt) << "the lock runs on unscaled time";
}

TEST_F(TriggerVibrationTest, HoldsTheLockAgainstEveryOtherRequestUntilItEnds) {
  VibrationManager::TriggerVibration(HapticTypes::Success, 1, 2, true);
  RunUntil(0.1);
  const int before = PlayedCount();
  VibrationManager::TriggerVibration(HapticTypes::Failure, 1, 2, true);
  // A transient request outranks a typed one in the plain lock, but a running trigger holds a
  // level that even this cannot pass.
  VibrationManager::TransientVibration(1, 1);
  VibrationManager::Vibrate(HapticTypes::Failure);
  VibrationManager::Vibrate();
  EXPECT_EQ(PlayedCount(), before);
  RunUntil(1.1);
  VibrationManager::TransientVibration(1, 1);
  EXPECT_EQ(Recorded().Count(HapticCallKind::Transient), 1);
  // Failure was asked for twice during the trigger. Its absence shows those requests were dropped,
  // not put off until the lock opened.
  for (HapticTypes type : Recorded().Patterns()) EXPECT_EQ(type, HapticTypes::Success);
}

TEST_F(TriggerVibrationTest, TakesTheArraysHapticsInTurnOrAtRandom) {
  VibrationManager::TriggerVibration({HapticTypes::Success, HapticTypes::Failure}, 1, false, 5, true);
  Run(1.5);
  // The final haptic at the end of the lock also takes its turn: the sixth entry is Failure,
  // following the Success of the fifth loop.
  EXPECT_EQ(Recorded().Patterns(), (std::vector{HapticTypes::Success, HapticTypes::Failure, HapticTypes::Success,
                                                HapticTypes::Failure, HapticTypes::Success, HapticTypes::Failure}));

  Recorded().Clear();
  const std::vector<HapticTypes> pool = {HapticTypes::LightImpact, HapticTypes::SoftImpact, HapticTypes::RigidImpact};
  VibrationManager::TriggerVibration(pool, 2, true, 10, true);
  // Run takes a point on the clock, not a length. The trigger starts at about 1.5 s and lasts 2 s,
  // so 4 covers its end.
  Run(4);
  const std::vector<HapticTypes> played = Recorded().Patterns();
  // 2 s at 10 per second gives 20 loops, with the final haptic on top.
  EXPECT_GE(played.size(), 20u);
  // With evenly spread draws, the chance that one of the three is missing from 20 is about 3 x
  // (2/3)^20, or 0.0009.
  for (HapticTypes type : pool) EXPECT_NE(std::ranges::count(played, type), 0) << static_cast<int>(type);
  for (HapticTypes type : played) EXPECT_NE(std::ranges::find(pool, type), pool.end());
}

TEST_F(TriggerVibrationTest, ARateOfZeroOrLessOrAnEmptyArrayIsDroppedAndTakesNoLock) {
  // NaN compares false with everything, so a check for a rate of zero or less does not catch it by
  // itself.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::pair<std::string, std::function<void()>>> requests = {
      {"rate 0", [] { VibrationManager::TriggerVibration(HapticTypes::Success, 1, 0, true); }},
      {"rate -2", [] { VibrationManager::TriggerVibration(HapticTypes::Success, 1, -2, true); }},
      {"rate NaN", [nan] { VibrationManager::TriggerVibration(HapticTypes::Success, 1, nan, true); }},
      {"endless seconds",
       [] {
         // Endless seconds would mean a lock that is never released, which would block later
         // vibrations.
         VibrationManager::TriggerVibration(HapticTypes::Success, std::numeric_limits<float>::infinity(), 5, true);
       }},
      {"array, rate 0", [] { VibrationManager::TriggerVibration({HapticTypes::Success}, 1, false, 0, true); }},
      {"empty array", [] { VibrationManager::TriggerVibration({}, 1, false, 5, true); }},
      {"empty array at random", [] { VibrationManager::TriggerVibration({}, 1, true, 5, true); }},
  };
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    // Clearing the log and the recorder ties the warning and the count below to this request and
    // not to the one before.
    log.Clear();
    Recorded().Clear();
    request();
    world.StepFrames(30, Dt);
    EXPECT_EQ(PlayedCount(), 0);
    EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::Idle);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "TriggerVibration"));
    VibrationManager::Vibrate(HapticTypes::Success);
    EXPECT_EQ(PlayedCount(), 1) << "the dropped request left the lock free";
    // Waits out the 0.2 s lock of the check above, so the next request meets an idle lock.
    RunUntil(Now() + 0.3);
  }
}

TEST_F(TriggerVibrationTest, ReleaseEndsTheLockAtOnceWithOneLastHapticAndStopsThePackage) {
  VibrationManager::TriggerVibration(HapticTypes::Warning, 5, 1, true);
  RunUntil(0.5);
  // At one haptic per second only the one at 0 has played by 0.5 s, so the second pattern below
  // must come from the release.
  ASSERT_EQ(Recorded().Count(HapticCallKind::Pattern), 1);
  VibrationManager::ReleaseVibration();
  EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::Idle);
  // The order matters: the closing haptic comes first and the stop after it.
  EXPECT_EQ(Played(), (std::vector{HapticCallKind::Pattern, HapticCallKind::Pattern, HapticCallKind::StopAll}));
  // The repeat would have played again at 1, 2 and 3 s, so an unchanged count shows it ended with
  // the lock.
  Run(3);
  EXPECT_EQ(Recorded().Count(HapticCallKind::Pattern), 2) << "the repeat is gone";
}

// ---- the vibration switch ----

TEST_F(VibrationManagerTest, WithVibrationOffOnlyTheContinuousUpdateAndTheReleaseReachThePackage) {
  SwitchVibrationOff();
  VibrationManager::Vibrate();
  VibrationManager::Vibrate(HapticTypes::Success);
  VibrationManager::TransientVibration(1, 1);
  VibrationManager::TriggerVibration(HapticTypes::Success, 1, 5, true);
  VibrationManager::TriggerVibration({HapticTypes::Success}, 1, true, 5, true);
  VibrationManager::ContinuousHaptic(0.2f, 1, 99);
  VibrationManager::StopContinuousHaptic();
  VibrationManager::StopAllHaptics();
  RunUntil(1.5);
  // The stops are held back by the switch as well: neither StopContinuousHaptic nor StopAllHaptics
  // left an entry.
  EXPECT_EQ(PlayedCount(), 0);
  EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::Idle);

  VibrationManager::UpdateContinuousHaptic(0.3f, 0.7f, 99, true);
  VibrationManager::ReleaseVibration();
  // No trigger was running, so this release plays no closing haptic and records only the stop.
  EXPECT_EQ(Played(), (std::vector{HapticCallKind::ContinuousUpdate, HapticCallKind::StopAll}));
  // The release's stop is the last entry, so the update is the one before it.
  EXPECT_TRUE(Recorded().Calls()[Recorded().Count() - 2].options.threaded);
}

TEST_F(VibrationManagerTest, SwitchingVibrationOffLeavesARunningTriggerPlaying) {
  VibrationManager::TriggerVibration(HapticTypes::Success, 1, 5, true);
  RunUntil(0.1);
  SwitchVibrationOff();
  RunUntil(1.5);
  // Five loops and the closing haptic all play. The switch is read when a trigger is requested,
  // not again at each loop.
  EXPECT_EQ(Recorded().Count(HapticCallKind::Pattern), 6);
}

// ---- continuous haptics and stopping ----

TEST_F(VibrationManagerTest, ContinuousHapticsStartNothingAndStopStopsEveryHapticButNotTheLock) {
  VibrationManager::ContinuousHaptic(0.2f, 1, 99);
  // Vibration is on here, so it is the call itself that starts nothing, not the switch.
  EXPECT_EQ(PlayedCount(), 0);
  VibrationManager::UpdateContinuousHaptic(0.4f, 0.6f);
  VibrationManager::Vibrate(HapticTypes::Success);
  VibrationManager::StopContinuousHaptic();
  VibrationManager::StopAllHaptics();
  // Both stop calls reach the package as the same full stop, which explains the two equal entries
  // at the end.
  EXPECT_EQ(Played(), (std::vector{HapticCallKind::ContinuousUpdate, HapticCallKind::Pattern, HapticCallKind::StopAll,
                                   HapticCallKind::StopAll}));
  EXPECT_FALSE(Recorded().Calls().back().includeRumble);
  // Stopping the haptics does not free the lock: another typed request would still be dropped
  // until the 0.2 s are over.
  EXPECT_EQ(VibrationManager::LockLevel(), VibrationManager::TypedLevel);
}

// ---- ads ----

using Zembrio::Orvelle::OV_AdUtility;

TEST_F(VibrationManagerTest, InitializeRunsThePackageSetUpOnce) {
  VibrationManager::Initialize();
  VibrationManager::Vibrate(HapticTypes::Success);
  // The unfiltered list is compared here, so a second set-up by the vibration would show as an
  // extra entry.
  EXPECT_EQ(Recorded().Kinds(), (std::vector{HapticCallKind::SetUp, HapticCallKind::Pattern}));
}

TEST_F(VibrationManagerTest, AnInterstitialOrRewardedAdAboutToShowStopsAllHaptics) {
  VibrationManager::Initialize();
  VibrationManager::Initialize();  // a second start-up must not stop twice
  for (engine::Event<>* adStarts : {&OV_AdUtility::InterstitialStarted, &OV_AdUtility::RewardedStarted}) {
    Recorded().Clear();
    adStarts->Raise();
    // No frame is stepped after the event, so the stop has to happen while the event is being
    // raised.
    EXPECT_EQ(Played(), (std::vector{HapticCallKind::StopAll}));
  }
}

TEST_F(VibrationManagerTest, AnAdStartLeavesARunningTriggerPlayingAndStopsNothingWithVibrationOff) {
  VibrationManager::Initialize();
  VibrationManager::TriggerVibration(HapticTypes::Success, 1, 5, true);
  RunUntil(0.3);
  OV_AdUtility::InterstitialStarted.Raise();
  EXPECT_EQ(Recorded().Count(HapticCallKind::StopAll), 1);
  RunUntil(1.5);
  // The loops at 0 and 0.2 came before the ad; the other three and the closing haptic follow it,
  // six in all.
  EXPECT_EQ(Recorded().Count(HapticCallKind::Pattern), 6) << "the repeat goes on playing";

  SwitchVibrationOff();
  OV_AdUtility::RewardedStarted.Raise();
  // The count stays at 1 from the first ad, so the stop on an ad start obeys the vibration switch
  // too.
  EXPECT_EQ(Recorded().Count(HapticCallKind::StopAll), 1);
}

}  // namespace
}  // namespace MiniGameSystem::Managers
