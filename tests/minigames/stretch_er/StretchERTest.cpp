// The stretcher run by touches: the first touch starts it, drags steer it
// within the corridor and turn it, the IV bag drains and refills, a crash
// throws the patient and asks for the second chance after its pause, and the
// end of a run stops only the game's own tweens.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "tests/minigames/stretch_er/StretchERFixture.h"

namespace stretch_er_test {
namespace {

using engine::sdk::HapticTypes;

TEST_F(StretchERTest, TheFirstTouchStartsTheRunAndLaterTouchesStartNothingNew) {
  StartGame();
  Run(1.0);
  EXPECT_EQ(StretcherZ(), 0.0f) << "it waits for a touch";
  TouchToStart();
  for (std::string_view part : {Names::StretcherBody, Names::SerumBag, Names::Doctor}) EXPECT_TRUE(Plays(part, "Move"));
  Up(ScreenCentre());
  Run(1.5);
  // Straight on at an even pace, towards the first obstacle.
  const float speed = settings.corridorEndZ / settings.controller._runSeconds;
  const float afterFirst = StretcherZ();
  EXPECT_GT(afterFirst, 0.0f);
  TouchToStart();
  EXPECT_TRUE(controller->isFingerDown);
  Up(ScreenCentre());
  Run(1.0);
  EXPECT_NEAR(StretcherZ() - afterFirst, speed * 1.2f + speed * FrameTime * 2, 0.1f)
      << "the forward move was not started again";
}

TEST_F(StretchERTest, ADragStopsAtTheSideBoundAndTheHeadingOneUnitFurther) {
  StartGame();
  TouchToStart();
  engine::Vector2 at = ScreenCentre();
  float furthest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    at.x += 20.0f + static_cast<float>(i % 2);  // a delta like the last one reads as no drag
    Move(at);
    Frame();
    furthest = std::max(furthest, LookAt().localPosition().x);
  }
  const auto& c = settings.controller;
  EXPECT_EQ(controller->_targetPos.x, c._maxX);
  EXPECT_NEAR(Runner().localPosition().x, c._maxX, 0.01f);
  EXPECT_GT(furthest, c._maxX);
  EXPECT_LE(furthest, c._maxX + 1.0f);
}

TEST_F(StretchERTest, AFingerHeldStillStopsTurningAndTheHeadingComesBackBehindTheRunner) {
  StartGame();
  TouchToStart();
  engine::Vector2 at = ScreenCentre();
  for (int i = 0; i < 5; ++i) {
    at.x -= 10.0f + static_cast<float>(i % 2);
    Move(at);
    Frame();
  }
  EXPECT_LT(LookAt().localPosition().x, 0.0f);
  EXPECT_GT(std::abs(engine::DeltaAngle(0.0f, Runner().eulerAngles().y)), 1.0f) << "it turns with the drag";
  Run(1.5);  // the finger stays down and still
  EXPECT_TRUE(controller->isFingerDown);
  EXPECT_NEAR(LookAt().localPosition().x, Runner().localPosition().x, 1e-3f);
  EXPECT_LT(std::abs(engine::DeltaAngle(0.0f, Runner().eulerAngles().y)), 0.5f) << "heading straight on again";
  EXPECT_LT(Runner().localPosition().x, 0.0f) << "where the drag took it";
}

TEST_F(StretchERTest, TheBagDrainsInTheRunAndARefillBeyondTheDrainedLeavesItFullAfterAFlash) {
  StartGame();
  const engine::Color start = settings.serumBagColor;
  RunStraight();
  Run(2.0);
  EXPECT_NEAR(serum->Weight(), settings.serum._serumLoseSpeed * 2.0f, 0.1f);
  serum->AddSerumOnCollect();  // as a pick-up's event calls it
  auto color = [&] {
    return Object(Names::SerumBag).GetComponent<engine::SkinnedMeshRenderer>()->material().GetColor("_Color");
  };
  EXPECT_EQ(color(), settings.serum.targetColor);
  Run(settings.serum._refillSeconds);
  // Full, not below: the drain goes on from 0 once the refill is over.
  EXPECT_GE(serum->Weight(), 0.0f);
  EXPECT_LE(serum->Weight(), settings.serum._serumLoseSpeed * 2.0f * FrameTime);
  Run(settings.serum._flashSeconds + 0.05);
  EXPECT_EQ(color(), start);
}

TEST_F(StretchERTest, AnEmptyBagSaysSoOnceAndTheRunGoesOn) {
  settings.serum._serumLoseSpeed = 100.0f;
  StartGame();
  int over = 0;
  serum->OnSerumOver.Add([&] { ++over; });
  RunStraight();
  Run(2.0);
  EXPECT_EQ(over, 1);
  EXPECT_TRUE(controller->canMove);
  EXPECT_GT(StretcherZ(), 0.0f);
}

TEST_F(StretchERTest, AnObstacleCrashesTheRunThrowsThePatientAndTheSecondChanceFollowsItsPause) {
  StartGame();
  RunStraight();
  ASSERT_TRUE(RunUntil([&] { return PatternCount(HapticTypes::HeavyImpact) > 0; }, 10)) << "no crash";
  const double crashedAt = Now();
  const float stoppedAt = StretcherZ();
  EXPECT_TRUE(Plays(Names::Doctor, "Lose"));
  EXPECT_TRUE(Plays(Names::StretcherBody, "Stop"));
  EXPECT_TRUE(Plays(Names::SerumBag, "Stop"));
  for (int i = 0; i < static_cast<int>(settings.patientParts.size()); ++i)
    EXPECT_FALSE(Object("PatientPart" + std::to_string(i)).GetComponent<engine::Rigidbody>()->isKinematic);

  ASSERT_TRUE(RunUntil([&] { return log.Contains(SecondChanceAsked); }, 5));
  EXPECT_NEAR(Now() - crashedAt, settings.controller._loseDelay, 2.0 * FrameTime);
  EXPECT_EQ(StretcherZ(), stoppedAt) << "the forward move stopped";
  EXPECT_TRUE(closingTimes.empty());

  // Nothing that still reaches the stopped stretcher ends the run again.
  controller->StopMovement();
  controller->WinGame();
  Run(3.0);
  EXPECT_EQ(log.Count(SecondChanceAsked), 1);
  EXPECT_TRUE(closingTimes.empty());
}

// Whichever way the run ends, tweens that are not the game's run on.
class StretchEREndTest : public StretchERTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StretchEREndTest, TheEndOfTheRunStopsOnlyTheGamesOwnTweens) {
  const bool win = GetParam();
  StartGame();
  engine::GameObject& elsewhere = world.CreateObject("ElsewhereOnScreen");
  const auto other = engine::Tween::MoveX(elsewhere, 5.0f, 60.0f);
  const auto ownerless = engine::Tween::DelayedCall(60.0f, [] {});
  RunStraight();
  serum->AddSerumOnCollect();
  if (win) {
    controller->WinGame();  // as the final trigger's event calls it
  } else {
    ASSERT_TRUE(RunUntil([&] { return PatternCount(HapticTypes::HeavyImpact) > 0; }, 10));
  }
  EXPECT_TRUE(other.IsAlive());
  EXPECT_TRUE(ownerless.IsAlive());
  const float z = StretcherZ();
  Run(0.5);
  EXPECT_EQ(StretcherZ(), z) << "the forward move stops";
  EXPECT_FALSE(engine::Tween::IsTweening(Object(Names::SerumBag)));
  if (win) {
    EXPECT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5)) << "the finish still comes";
  }
}

INSTANTIATE_TEST_SUITE_P(WinOrCrash, StretchEREndTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Win") : std::string("Crash"); });

}  // namespace
}  // namespace stretch_er_test
