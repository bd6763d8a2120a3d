// Syringe's stages by their rules: which arrow angles are correct flicks, taps
// that come while the gauge is still out of play, the air bar after each
// correct flick, a player who never flicks right, the capsule's break against
// its threshold, and a draw that survives a release.
#include <gtest/gtest.h>

#include "app/autoplay/SyringePlayer.h"
#include "minigames/stage_based/StageLevel.h"
#include "minigames/syringe/Fiske_HandController.h"
#include "minigames/syringe/SyringeStages.h"
#include "minigames/syringe/SyringeTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace SY = MiniGames::Syringe;
using MiniGameSystem::GameData::MiniGameTypes;
using Player = clinic::autoplay::SyringePlayer;

constexpr engine::Vector2 Thumb{540, 480};

// The level goes from the flick to the break, then to the draw and the eject. PastTheFlick and
// PastTheBreak each take it one stage on and must be called in that order after StartGame.
class SyringeStagesTest : public StageGameTest {
 protected:
  SY::SyringeSettings settings;

  void StartGame() { Start(MiniGameTypes::Syringe, SY::SyringeTemplate(settings)); }
  SY::Fiske_HandController& Hand() { return Find<SY::Fiske_HandController>(); }
  MiniGames::StageBased::StageBase* Current() { return Find<SY::Syringe_Level>().CurrentStage(); }
  // Press and release are kept two frames apart, so the game sees them in different frames, and
  // two more pass before the test reads the result.
  void Tap() {
    Down(Thumb);
    StepFrames(2);
    Up(Thumb);
    StepFrames(2);
  }
  // Every angle is a correct flick and one is enough: the flick is over with one tap.
  void EasyFlick() {
    // The zone's ends do not count as inside, so the limits lie one degree beyond a half turn:
    // even a signed angle of -180 or 180 is still correct. This must be set before StartGame.
    settings.hand._lowAngle = -181;
    settings.hand._highAngle = 181;
    settings.hand._maxHitCount = 1;
  }
  // Needs EasyFlick, because it taps once wherever the arrow happens to be and expects that to end
  // the stage.
  void PastTheFlick() {
    Run(settings.hand.enterDelay + settings.hand.inputDelay + 0.1);
    Tap();
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<Break_Stage*>(Current()) != nullptr; }, 2.0));
  }
  // Taps until the stage stops taking input, which happens when the capsule breaks. The bar decays
  // meanwhile, so the loop ends only if a tap adds more than is lost before the next one.
  void PastTheBreak() {
    Run(settings.breakStage.promptDelay + 0.1);
    while (Find<Break_Stage>().InputEnabled()) Tap();
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<SY::Suck_Stage*>(Current()) != nullptr; }, 3.0));
  }
};

struct AngleCase {
  float angle;  // the arrow's local z, as the transform holds it
  bool correct;
};

TEST_F(SyringeStagesTest, OnlyAnglesStrictlyInsideTheZoneAreCorrectFlicks) {
  // More than the three correct angles below, so the hits cannot complete the flick while the
  // angles are still being checked.
  settings.hand._maxHitCount = 10;
  StartGame();
  SY::Fiske_HandController& hand = Hand();
  // The zone is (-15, 15); 350 degrees reads as -10.
  const AngleCase cases[] = {{0, true},   {350, true}, {14.9f, true}, {-15, false},
                             {15, false}, {40, false}, {200, false}};
  // CheckAngle also counts the hit it judges, which is why the totals after the loop are 3 and 4.
  // An angle of 200 reads as 200 - 360 = -160, far outside the zone.
  for (const AngleCase& c : cases) {
    hand._angleChecker->SetLocalEulerAngles({0, 0, c.angle});
    EXPECT_EQ(hand.CheckAngle(), c.correct) << c.angle;
  }
  EXPECT_NEAR(SY::Fiske_HandController::SignedAngle(350), -10, 1e-4);
  EXPECT_EQ(hand.CorrectHits(), 3);
  EXPECT_EQ(hand.WrongHits(), 4);
}

TEST_F(SyringeStagesTest, TapsBeforeTheGaugeIsInPlayAndDuringAHitsReactionDoNothing) {
  EasyFlick();
  // Replaces the single hit set by EasyFlick, so it has to come after that call. With 1, the first
  // correct tap would end the stage and leave no reaction to tap into.
  settings.hand._maxHitCount = 3;
  StartGame();
  Run(settings.hand.enterDelay + 0.1);  // ready, but taps count only 0.5 s later
  EXPECT_EQ(Hand().Movement(), SY::HandMovements::ReadyToHit);
  Tap();
  EXPECT_EQ(Hand().CorrectHits() + Hand().WrongHits(), 0);
  Run(settings.hand.inputDelay);
  Tap();
  EXPECT_EQ(Hand().CorrectHits(), 1);
  EXPECT_EQ(Hand().Movement(), SY::HandMovements::HitCorrect);
  Run(0.3);  // inside the 1-s reaction
  Tap();
  EXPECT_EQ(Hand().CorrectHits(), 1);
  // Waits out the whole reaction and the input delay that follows it, counted from a point already
  // inside the reaction, so the next tap is certain to count.
  Run(settings.hand.reactionSeconds + settings.hand.inputDelay);
  Tap();
  EXPECT_EQ(Hand().CorrectHits(), 2);
}

TEST_F(SyringeStagesTest, TheAirBarDropsWithEachCorrectFlickAndTheStageEndsAtTheLast) {
  EasyFlick();
  settings.hand._maxHitCount = 2;
  StartGame();
  auto& bar = *Hand()._fillRenderer;
  EXPECT_NEAR(bar.material().GetFloat("_Fill"), 0.9f, 1e-4);
  Run(settings.hand.enterDelay + settings.hand.inputDelay + 0.1);
  Tap();
  // The bar gets 0.9 s to settle at its new level. With the further wait below, 1.9 s pass, more
  // than the 1-s reaction and the 0.5-s input delay together.
  Run(0.9);
  EXPECT_NEAR(bar.material().GetFloat("_Fill"), 0.4f, 1e-4);
  Run(settings.hand.reactionSeconds);
  Tap();
  // Right after the last tap the flick is still the current stage. The same check after the wait
  // finds the break, so the stage does not end on the tap itself.
  EXPECT_TRUE(dynamic_cast<SY::Fiske_Stage*>(Current()));
  Run(0.9);
  EXPECT_NEAR(bar.material().GetFloat("_Fill"), 0.1f, 1e-4);
  EXPECT_TRUE(dynamic_cast<Break_Stage*>(Current())) << "the flick completes once the gauge is out";
  EXPECT_EQ(Hand().Movement(), SY::HandMovements::Exit);
  EXPECT_FALSE(Hand()._arrow->activeSelf());
}

TEST_F(SyringeStagesTest, WrongFlicksOnlyCostTime) {
  StartGame();
  // The player misses on purpose. Twelve seconds leave time for several wrong flicks, and the
  // stage must neither end nor count a correct one.
  Player player({.missFlicks = true});
  Run(12, &player);
  EXPECT_GE(Hand().WrongHits(), 3);
  EXPECT_EQ(Hand().CorrectHits(), 0);
  EXPECT_TRUE(dynamic_cast<SY::Fiske_Stage*>(Current()));
  EXPECT_TRUE(finishTimes.empty());
}

struct BreakCase {
  const char* name;
  float step;
  bool breaksAtOnce;
};
// Makes the test framework print the case's name instead of its raw bytes.
void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class BreakTest : public SyringeStagesTest, public ::testing::WithParamInterface<BreakCase> {};

// The break needs more than 0.95: one step of 0.96 breaks the capsule, while a step of exactly
// 0.95 leaves it whole and still taking taps.
TEST_P(BreakTest, OneTapBreaksTheCapsuleOnlyAboveTheThreshold) {
  const BreakCase c = GetParam();
  EasyFlick();
  settings.breakStage._increaseStepSize = c.step;
  // Without decay the bar holds just the one step after the tap, so the case at the limit is not
  // blurred by the frames in between.
  settings.breakStage._dropStepSize = 0;
  StartGame();
  PastTheFlick();
  auto& stage = Find<Break_Stage>();
  Tap();
  EXPECT_FALSE(stage.InputEnabled()) << "a tap before the prompt counts nothing";
  EXPECT_EQ(stage.FillValue(), 0);
  Run(settings.breakStage.promptDelay);
  ASSERT_TRUE(stage.InputEnabled());
  Tap();
  EXPECT_NEAR(stage.FillValue(), c.step, 1e-5);
  EXPECT_EQ(stage.InputEnabled(), !c.breaksAtOnce);
  EXPECT_EQ(stage._tapAnimator->GetCurrentAnimatorStateInfo(0).IsName("Exit"), c.breaksAtOnce);
}

INSTANTIATE_TEST_SUITE_P(Steps, BreakTest,
                         ::testing::Values(BreakCase{"Above", 0.96f, true}, BreakCase{"Exactly", 0.95f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyringeStagesTest, TheCapsuleBarDecaysBetweenTaps) {
  EasyFlick();
  StartGame();
  PastTheFlick();
  Run(settings.breakStage.promptDelay + 0.1);
  Tap();
  Tap();
  auto& stage = Find<Break_Stage>();
  const float filled = stage.FillValue();
  Run(0.5);
  // The bar loses _dropStepSize per second, so half of that in half a second. The longer run
  // afterwards shows that it stops at 0 and does not go negative.
  EXPECT_NEAR(stage.FillValue(), filled - 0.5f * settings.breakStage._dropStepSize, 0.02f);
  Run(5);
  EXPECT_EQ(stage.FillValue(), 0);
}

TEST_F(SyringeStagesTest, DrawingSurvivesAReleaseAndCompletesAfterTheRemainingHold) {
  EasyFlick();
  StartGame();
  PastTheFlick();
  PastTheBreak();
  auto& stage = Find<SY::Suck_Stage>();
  // Motion time grows by _stepSize per second of holding, so this is the hold in seconds: a limit
  // of 0.9 at 0.3 per second would take 3 s.
  const double needed = settings.suck.completeAbove / settings.suck._stepSize;
  Down(Thumb);
  Run(needed / 2);
  Up(Thumb);
  StepFrames(2);
  const float half = stage.MotionTime();
  EXPECT_NEAR(half, settings.suck.completeAbove / 2, 0.03f);
  Run(1.0);
  EXPECT_EQ(stage.MotionTime(), half) << "releasing pauses";
  Down(Thumb);
  // The second hold is checked on both sides of its end: not complete 0.1 s before the remaining
  // half is over, complete within the next 0.2 s. A release that reset the progress would fail the
  // second check.
  EXPECT_FALSE(RunUntil([&] { return !stage.InputEnabled(); }, needed / 2 - 0.1));
  EXPECT_TRUE(RunUntil([&] { return !stage.InputEnabled(); }, 0.2));
  EXPECT_TRUE(stage._capsuleAnimator->GetCurrentAnimatorStateInfo(0).IsName("Exit"));
  // The eject waits 2 s, then the level finishes.
  ASSERT_TRUE(RunUntil([&] { return !finishTimes.empty(); }, settings.eject.ejectSeconds + 0.3));
}

}  // namespace
}  // namespace stage_test
