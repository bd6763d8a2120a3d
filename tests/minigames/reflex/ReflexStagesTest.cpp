// Reflex's stages by their rules, played by touches on the game's joystick:
// the pupil's blend shapes against the knob, circles that fill under the beam
// and start over when it leaves, lids that shut under it, which arrow readings
// are correct blows, a false blow that hurts the leg and brings the gauge back,
// each leg's wait after its correct blow, and the 2-s exit before the finish.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/PlayerFinger.h"
#include "app/autoplay/ReflexPlayer.h"
#include "minigames/reflex/Eye_Stage.h"
#include "minigames/reflex/Hammer_Controller.h"
#include "minigames/reflex/Hit_Stage.h"
#include "minigames/reflex/ReflexChain.h"
#include "minigames/reflex/ReflexTemplate.h"
#include "minigames/reflex/Reflex_Circle.h"
#include "minigames/reflex/Reflex_EyeCloseLid.h"
#include "minigames/reflex/Reflex_EyeController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace RX = MiniGames::Reflex;
namespace Names = RX::ReflexNames;
using MiniGameSystem::GameData::MiniGameTypes;
using Player = clinic::autoplay::ReflexPlayer;

// Where the test's thumb works the joystick; the radius is a quarter of the 1080-pixel width.
constexpr engine::Vector2 Thumb{540, 480};
constexpr float Radius = 270.0f;

class ReflexStagesTest : public StageGameTest {
 protected:
  RX::ReflexSettings settings;

  void StartGame() { Start(MiniGameTypes::Reflex, RX::ReflexTemplate(settings)); }
  RX::Reflex_Level& Level() { return Find<RX::Reflex_Level>(); }
  MiniGames::StageBased::StageBase* Current() { return Level().CurrentStage(); }
  Reflex_Circle& Circle(int index) {
    return *world.Find(std::string(Names::CirclePrefix) + std::to_string(index))->GetComponent<Reflex_Circle>();
  }
  Reflex_EyeCloseLid& Lid(std::string_view name) { return *world.Find(name)->GetComponent<Reflex_EyeCloseLid>(); }
  Reflex_EyeController& Eye() { return Find<Reflex_EyeController>(); }
  bool Shows(std::string_view object, std::string_view state) {
    return clinic::autoplay::ShowsState(world, object, state);
  }
  // The knob held at `ratio` (screen y up) from a fresh touch at the thumb's spot.
  void HoldKnob(engine::Vector2 ratio) {
    Down(Thumb);
    StepFrames(2);
    Move(Thumb + ratio * Radius);
    StepFrames(1);
  }
  // The knob's ratio that lays the beam on a point of the eye's plane, from the eye's centre.
  engine::Vector2 RatioFor(engine::Vector3 offset) const {
    const float lightShare = settings.lightRigPosition.z / settings.eyePosition.z;
    return {offset.x * lightShare / settings.light._rightPos, offset.y * lightShare / settings.light._upPos};
  }
  void PastTheEyeStage() {
    Player player;
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<RX::Hit_Stage*>(Current()) != nullptr; }, 30, &player));
  }
};

struct EyeCase {
  float x, y;
  float left, right, up, down;
};

TEST_F(ReflexStagesTest, ThePupilTurnsOnlyPastTheDeadZoneOfTheKnob) {
  StartGame();
  Reflex_EyeController& eye = Eye();
  const EyeCase cases[] = {
      {0.5f, 0, 0, 40, 0, 0},  {0.3f, 0, 0, 0, 0, 0},    {0.8f, 0, 0, 100, 0, 0},  {1.0f, 0, 0, 100, 0, 0},
      {-0.3f, 0, 0, 0, 0, 0},  {-0.8f, 0, 100, 0, 0, 0}, {0, -0.45f, 0, 0, 0, 45}, {0, -0.2f, 0, 0, 0, 0},
      {0, -0.7f, 0, 0, 0, 90}, {0, 0.55f, 0, 0, 50, 0},  {0, 0, 0, 0, 0, 0},
  };
  const auto& mesh = *eye._skinnedMeshRenderer;
  for (const EyeCase& c : cases) {
    eye.MoveEyes(c.x, c.y);
    EXPECT_NEAR(mesh.GetBlendShapeWeight(eye._eyeIndexLeft), c.left, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(mesh.GetBlendShapeWeight(eye._eyeIndexRight), c.right, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(mesh.GetBlendShapeWeight(eye._eyeIndexUp), c.up, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(mesh.GetBlendShapeWeight(eye._eyeIndexDown), c.down, 1e-3) << c.x << "," << c.y;
  }
}

TEST_F(ReflexStagesTest, TheCirclesAndTheLightWaitThreeSeconds) {
  StartGame();
  Run(0.5);
  HoldKnob(RatioFor(settings.circleOffsets[1]));
  Run(settings.eyeStage.enableDelay - 0.7);
  EXPECT_TRUE(Shows(Names::Penlight, "On")) << "a touch switches the light on at once";
  EXPECT_FALSE(Shows("Circle1", "Enter"));
  EXPECT_FALSE(Circle(1).IsFilling()) << "the light stays where it was until input is on";
  Up(Thumb);
  Run(0.3);
  EXPECT_TRUE(Shows("Circle1", "Enter"));
  EXPECT_TRUE(Find<RX::Reflex_LightController>().InputEnabled());
}

TEST_F(ReflexStagesTest, ACircleLeftHalfFullStartsOverAndAFullOneIsDoneForGood) {
  StartGame();
  Run(settings.eyeStage.enableDelay + 0.1);
  Reflex_Circle& circle = Circle(1);
  HoldKnob(RatioFor(settings.circleOffsets[1]));
  ASSERT_TRUE(RunUntil([&] { return circle.IsFilling(); }, 2.0));
  Run(0.4);
  EXPECT_GT(circle.FillValue(), 0.3f);
  EXPECT_LT(circle.FillValue(), 0.6f);
  EXPECT_NEAR(circle._fillSprite->material().GetFloat("_Fill"), 1.0f - circle.FillValue(), 1e-5);
  Move(Thumb);  // the beam back to the eye's centre, between the circles
  ASSERT_TRUE(RunUntil([&] { return !circle.IsFilling(); }, 2.0));
  EXPECT_EQ(circle.FillValue(), 0.0f);

  Move(Thumb + RatioFor(settings.circleOffsets[1]) * Radius);
  ASSERT_TRUE(RunUntil([&] { return circle.IsCompleted(); }, 3.0));
  EXPECT_EQ(circle.FillValue(), 1.0f) << "a full circle is set to exactly full";
  EXPECT_FALSE(circle.gameObject().GetComponent<engine::Collider>()->enabled());
  StepFrames(2);
  EXPECT_TRUE(Shows("Circle1", "Exit"));
  Move(Thumb);
  Run(1.0);
  EXPECT_EQ(circle.FillValue(), 1.0f) << "the beam leaving no longer touches it";
  EXPECT_EQ(Find<RX::Eye_Stage>().CompletedCircles(), 1);
}

TEST_F(ReflexStagesTest, TheBeamShutsALidAndLiftingTheFingerOpensItWhileThePupilKeepsFollowing) {
  StartGame();
  Run(settings.eyeStage.enableDelay + 0.1);
  Reflex_EyeCloseLid& lid = Lid(Names::UpperLid);
  const engine::Vector2 ratio = RatioFor(settings.upperLidOffset);
  HoldKnob(ratio);
  ASSERT_TRUE(RunUntil([&] { return lid.IsClosed(); }, 2.0));
  Run(settings.lid.closeSeconds + 0.05);
  EXPECT_NEAR(lid.Weight(), settings.lid.closedWeight, 1e-3);
  const float up = Eye().UpValue();
  EXPECT_NEAR(up, Reflex_EyeController::SideWeight(ratio.y, 0.2f, 100), 1.0f);
  EXPECT_GT(up, 0);

  Up(Thumb + ratio * Radius);
  StepFrames(1);
  EXPECT_FALSE(lid.IsClosed());
  EXPECT_TRUE(Shows(Names::Penlight, "Off"));
  EXPECT_NEAR(Eye().UpValue(), up, 1.0f) << "the next frame the pupil follows the kept knob again";
  Run(settings.lid.openSeconds + 0.05);
  EXPECT_NEAR(lid.Weight(), 0, 1e-3);
}

struct ZoneCase {
  int leg;      // 0 left, 1 right
  float angle;  // the arrow's local z as set
  bool correct;
};

TEST_F(ReflexStagesTest, OnlyReadingsStrictlyInsideTheZoneAreCorrectAndTheyAreReadFrom0To360) {
  StartGame();
  const ZoneCase cases[] = {{0, 30, true},  {0, 20, false},  {0, 40, false},  {0, -30, false}, {1, -30, true},
                            {1, 330, true}, {1, 320, false}, {1, 340, false}, {1, 30, false}};
  for (const ZoneCase& c : cases) {
    const std::string side = settings.legs[static_cast<std::size_t>(c.leg)].side;
    auto& hammer = *world.Find(side + std::string(Names::Hammer))->GetComponent<RX::Hammer_Controller>();
    hammer._movingObject->SetLocalEulerAngles({0, 0, c.angle});
    hammer.CheckPosition();
    const float read = hammer.CurrentPosition();
    EXPECT_GE(read, 0.0f);
    EXPECT_LT(read, 360.0f);
    EXPECT_EQ(hammer.InZone(read), c.correct) << side << " " << c.angle;
    EXPECT_EQ(hammer._hitAnimator->Calls().back().name, c.correct ? "Correct" : "False");
  }
}

TEST_F(ReflexStagesTest, AFalseBlowHurtsTheLegAndTheGaugeComesBackForAnotherTry) {
  StartGame();
  PastTheEyeStage();
  Player player({.missHits = true});
  ASSERT_TRUE(RunUntil([&] { return player.Taps() == 1; }, 10, &player));
  ASSERT_TRUE(RunUntil([&] { return Shows("LeftLeg", "LeftHurt"); }, 2, &player));
  auto& hammer = *world.Find("LeftHammer")->GetComponent<RX::Hammer_Controller>();
  EXPECT_FALSE(hammer.InputEnabled());
  const double hurtAt = Now();
  ASSERT_TRUE(RunUntil([&] { return hammer.InputEnabled(); }, 2, &player));
  EXPECT_NEAR(Now() - hurtAt, settings.legs[0].hammer.retryDelay + settings.legs[0].hammer.gaugeInSeconds, 0.05);
  EXPECT_TRUE(world.Find("LeftArrow") != nullptr) << "the arrow shows again";
  Run(6, &player);
  EXPECT_GE(player.Taps(), 3);
  EXPECT_FALSE(hammer.StageCompleted());
  EXPECT_TRUE(dynamic_cast<RX::Hit_Stage*>(Current()) != nullptr);
  EXPECT_TRUE(finishTimes.empty());
}

// One won run, timed as it goes: the eye stage's report and score, each leg's
// wait after its correct blow, the camera's triggers and the 2-s exit.
TEST_F(ReflexStagesTest, AWonRunWaitsAfterEachLegAndExitsBeforeTheFinish) {
  StartGame();
  Player player;
  std::optional<double> eyeDone, leftKick, secondStage, rightKick, exitAt;
  auto note = [&](std::optional<double>& at, bool now) {
    if (!at && now) at = Now();
  };
  ASSERT_TRUE(RunUntil(
      [&] {
        note(eyeDone, !scored.empty());
        note(leftKick, Shows("LeftLeg", "LeftReflex"));
        note(secondStage, Current() && Current()->gameObject().name() == "RightLegStage");
        note(rightKick, Shows("RightLeg", "RightReflex"));
        note(exitAt, Shows(Names::Camera, "Exit"));
        return !finishTimes.empty();
      },
      60, &player));
  ASSERT_TRUE(eyeDone && leftKick && secondStage && rightKick && exitAt);
  EXPECT_EQ(scored, std::vector<int>{100});
  EXPECT_TRUE(Level()._camAnimator->WasTriggerSet("Stage2"));
  EXPECT_TRUE(Level()._camAnimator->WasTriggerSet("Stage3"));
  // An animator shows a trigger's state in its next update: up to a frame late.
  const double slack = 2 * FrameTime + 1e-3;
  EXPECT_NEAR(*secondStage - *leftKick, settings.legs[0].hammer.firstLegFinishDelay + 0.25, slack);
  EXPECT_NEAR(*exitAt - *rightKick, settings.legs[1].hammer.otherLegFinishDelay, slack);
  EXPECT_NEAR(finishTimes[0] - *exitAt, settings.level.exitDelay, slack);
  EXPECT_TRUE(Level()._girlFace->enabled());

  // A stray completion of the last stage schedules no second exit.
  Level().EndStage();
  EXPECT_EQ(Level()._camAnimator->CountCalls(engine::AnimatorCallKind::SetTrigger, "Exit"), 1);
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 3.0));
  EXPECT_EQ(finishTimes.size(), 1u);
  EXPECT_NEAR(closingTimes[0] - finishTimes[0], 0.5, 0.02);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

}  // namespace
}  // namespace stage_test
