// WhoBitMe: the suction cup pumped by taps (also taps that overlap), the
// salve's heal that pauses and resumes with the spray, the bite stage ending
// once, the epipen's charge and its injection held by a finger, the set-up
// picked by the variant index, and the scripted player's win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/WhoBitMePlayer.h"
#include "minigames/who_bit_me/WhoBitMeMinigameManager.h"
#include "minigames/who_bit_me/WhoBitMeTemplate.h"
#include "minigames/who_bit_me/WhoBiteBugWound.h"
#include "minigames/who_bit_me/WhoBiteCupBehaviour.h"
#include "minigames/who_bit_me/WhoBiteEpipenController.h"
#include "minigames/who_bit_me/WhoBiteLevelManager.h"
#include "minigames/who_bit_me/WhoBiteSalveController.h"
#include "minigames/who_bit_me/WhoBiteWoundedBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace who_bit_me_test {
namespace {

namespace WB = MiniGames::WhoBitMe_Minigame;
namespace Game = WB::WhoBitMeScripts;
namespace Names = WB::WhoBitMeNames;
using MiniGameSystem::GameData::MiniGameTypes;
using Player = clinic::autoplay::WhoBitMePlayer;
using engine::Vector2;
using engine::sdk::HapticTypes;

// Plays the hosted game by touches and frames and checks what it leaves behind: the animator
// triggers, blend shapes, haptic counts and the scores and times that the base fixture records. A
// test calls Start first, then reaches a later stage through PumpCup, which ends the cup stage by
// tapping, or PlayToEpipen, which lets the scripted player do both earlier stages. Expected values
// are computed from the same settings the template was built with, so tuning a duration does not
// break a test by itself. Private-looking fields such as tweens and meshes are read directly where
// no touch can show the difference.
class WhoBitMeTest : public clinic::testing::HostedGameFixture<Game::WhoBitMeMinigameManager> {
 protected:
  WB::WhoBitMeSettings settings;
  int cupStagesEnded = 0;

  // The scene is built from settings here, so a test that wants other values must change them
  // before this call. The cup's listener is added after the first frame, and it counts stage ends
  // separately from the scores, so a repeated event shows even if it pays nothing.
  void Start(int variant = 0) {
    HostedGameFixture::Start(MiniGameTypes::WhoBitMe, WB::WhoBitMeTemplate(settings), variant);
    Frame();
    Cup().OnCupStageComplete.Add([this] { ++cupStagesEnded; });
  }
  // Finds inactive objects too, which the checks for hidden ones rely on. The result is
  // dereferenced at once, so the name must exist under root.
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::WhoBiteCupBehaviour& Cup() { return Find<Game::WhoBiteCupBehaviour>(); }
  Game::WhoBiteWoundedBehaviour& Patient() { return Find<Game::WhoBiteWoundedBehaviour>(); }
  Game::WhoBiteSalveController& Salve() { return Find<Game::WhoBiteSalveController>(); }
  Game::WhoBiteEpipenController& Epipen() { return Find<Game::WhoBiteEpipenController>(); }
  // The index in the object's name is also the index into the level's biteOffsets, which is how
  // DragOntoBite and this lookup agree on a bite.
  Game::WhoBiteBugWound& Bite(int i) {
    return *Object(std::string(Names::BitePrefix) + std::to_string(i)).GetComponent<Game::WhoBiteBugWound>();
  }
  // Runs from 0 for an untouched bite to 1 for a healed one.
  float Motion(const Game::WhoBiteBugWound& bite) { return bite.GetBugBiteMotionTime(); }
  bool PoisonShows() { return Object(std::string(Names::PoisonPrefix) + "0").activeSelf(); }
  // The time, comparable with Now(), at which the cup has finished sliding in: the wait for the
  // entry animation and then the slide itself. Taps before it are ignored.
  double CupArrives() const { return settings.flow._enterAnimWait + settings.cup._initTime; }

  // Takes two frames, one with the finger down and one after the lift, so that the game sees the
  // press and the release separately.
  void Tap() {
    Down(ScreenCentre());
    Frame();
    Up(ScreenCentre());
    Frame();
  }
  // Five taps, each after the last one's suction: the cup leaves and the bite stage begins.
  void PumpCup() {
    // Tapping sooner would lose taps, and five that count are needed.
    RunUntil([&] { return Now() > CupArrives(); }, 3);
    for (int i = 0; i < 5; ++i) {
      Tap();
      // Longer than one suction of 9 frames, 0.15 s at 60 frames a second, so the taps do not
      // overlap here.
      Run(0.25);
    }
    // The first score marks the end of the cup stage. A failed assertion leaves just this helper,
    // and the calling test runs on.
    ASSERT_TRUE(RunUntil([&] { return scored.size() == 1; }, 3));
    Run(settings.salve._initTime + 0.1);  // the salve is over the neck
  }
  // With a finger down at `at`, one drag that carries the salve's target onto bite i.
  Vector2 DragOntoBite(Vector2 at, int i) {
    // Reads the first set-up's offsets, so it fits a game started with a variant that picks that
    // one.
    const engine::Vector3 target = settings.levels[0].biteOffsets[static_cast<std::size_t>(i)];
    const engine::Vector3 from = Salve()._targetPosition;
    // The salve moves by the finger's travel times _stepValue, so the distance still to go is
    // divided by it. With a step value of 0.01, a target 0.3 to the right needs a drag of 30. The
    // new finger position is returned because the next drag must start from it.
    at += Vector2{target.x - from.x, target.y - from.y} / settings.salve._stepValue;
    Move(at);
    Frame();
    return at;
  }
  // The scripted player plays until the epipen waits for its charge; the finger is up.
  void PlayToEpipen() {
    Player player;
    // The player is handed to RunUntil and so acts on each frame until the phase changes. It is
    // dropped afterwards, and the test has the finger to itself.
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::Charge; }, 40, &player));
    // The player may still be holding the finger down, and a held finger would spoil the first
    // press of the test.
    Up(ScreenCentre());
    Frame();
  }
  // The injection's progress as a blend shape weight, from 0 to 100.
  float Injected() { return Epipen()._meshRenderer->GetBlendShapeWeight(0); }
};

TEST_F(WhoBitMeTest, TheScriptedPlayerWinsThreeStagesOfWhichTwoPayFiftyAndTheGameFinishesASecondAfterTheInjection) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  // The player is done before the delayed finish has come, so the game needs more time to run
  // without touches.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3));
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 100})) << "the end-game score last";
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 1.0, 0.05);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(PatternCount(HapticTypes::Success), 1);

  auto* camera = manager->MiniGameCamera()->GetComponent<engine::Animator>();
  for (const char* trigger : {"ArmToNeck", "NeckToLeg", "Finish"})
    EXPECT_TRUE(camera->WasTriggerSet(trigger)) << trigger;
  auto* panel = Object(Names::StagePanel).GetComponent<engine::Animator>();
  EXPECT_TRUE(panel->WasTriggerSet("Open"));
  EXPECT_TRUE(panel->WasTriggerSet("Close"));
  EXPECT_TRUE(Patient()._animator->WasTriggerSet("Happy"));
  for (int i = 0; i < settings.stageMarks; ++i)
    EXPECT_TRUE(
        Object(std::string(Names::StageMarkPrefix) + std::to_string(i)).GetComponent<engine::Animator>()->enabled())
        << "mark " << i;
  EXPECT_FALSE(Epipen().gameObject().activeSelf()) << "back out of view";
  // This shape of the leg goes down as the injection goes up, so a complete injection leaves it at
  // 0.
  EXPECT_FLOAT_EQ(Epipen()._legMesh->GetBlendShapeWeight(1), 0.0f);
}

TEST_F(WhoBitMeTest, TapsBeforeTheCupArrivesDoNothingAndTheFifthTapDrawsThePoisonOut) {
  Start();
  // Past the entry wait but 0.1 s into the slide, so the cup is in view and not yet in place.
  Run(settings.flow._enterAnimWait + 0.1);
  Tap();  // the cup is still sliding in
  Run(0.3);
  EXPECT_FLOAT_EQ(Patient().GetMotionTime(), 0.0f);
  EXPECT_EQ(PatternCount(HapticTypes::SoftImpact), 0);

  RunUntil([&] { return Now() > CupArrives(); }, 3);
  for (int i = 0; i < 4; ++i) {
    Tap();
    Run(0.25);
  }
  // Each tap adds a fifth: four give 0.8, and the poison stays hidden until the fifth reaches 1.
  EXPECT_NEAR(Patient().GetMotionTime(), 0.8f, 1e-4f);
  EXPECT_FALSE(PoisonShows());
  Tap();
  Run(0.2);
  EXPECT_FLOAT_EQ(Patient().GetMotionTime(), 1.0f);
  EXPECT_TRUE(PoisonShows());
  // Taps 1, 3 and 5 are soft, 2 and 4 medium. The early tap is in neither count.
  EXPECT_EQ(PatternCount(HapticTypes::SoftImpact), 3) << "odd taps";
  EXPECT_EQ(PatternCount(HapticTypes::MediumImpact), 2) << "even taps";
  EXPECT_TRUE(scored.empty()) << "the cup is still leaving";

  ASSERT_TRUE(RunUntil([&] { return cupStagesEnded > 0; }, 2));
  // Four taps of two frames and 0.25 s take about 1.13 s before the fifth. The tolerance allows
  // the end to come from 0 to 0.3 s after the leave delay and the slide out, which covers the last
  // suction.
  EXPECT_NEAR(Now() - CupArrives() - 5 * 0.25, settings.cup._leaveDelay + settings.cup._initTime + 0.15, 0.15);
  EXPECT_FALSE(Cup().gameObject().activeSelf());
  EXPECT_FALSE(Object(std::string(Names::RednessPrefix) + "0").activeSelf());
  EXPECT_EQ(scored, (std::vector<int>{50}));
  EXPECT_TRUE(manager->MiniGameCamera()->GetComponent<engine::Animator>()->WasTriggerSet("ArmToNeck"));
  Tap();
  Run(0.2);
  EXPECT_EQ(PatternCount(HapticTypes::SoftImpact), 3) << "the cup no longer listens";
}

TEST_F(WhoBitMeTest, TapsOnEveryFrameOverlapTheirSuctionsButTheStageEndsOnce) {
  Start();
  RunUntil([&] { return Now() > CupArrives(); }, 3);
  // A tap every other frame, each suction 9 frames long: several are near the end together.
  for (int i = 0; i < 60 && !PoisonShows(); ++i) Tap();
  ASSERT_TRUE(PoisonShows());
  // Long enough for the suctions still running to finish and for the cup to leave, so a second
  // stage end would have been counted.
  Run(2.0);
  EXPECT_EQ(cupStagesEnded, 1);
  EXPECT_EQ(scored, (std::vector<int>{50}));
  EXPECT_FLOAT_EQ(Patient().GetMotionTime(), 1.0f) << "no earlier suction writes over the end";
  EXPECT_TRUE(Salve()._parent->activeSelf());
}

TEST_F(WhoBitMeTest, APausedHealResumesTheSameTweenOnlyWhenTheNozzleComesBackOntoTheBite) {
  Start();
  PumpCup();
  Game::WhoBiteBugWound& bite = Bite(0);
  // With the start at 0.5 the heal has half the way left and must take half of _motionTime, which
  // tells a scaled duration from a fixed one.
  bite._bugBiteAnimator->SetFloat("MotionTime", 0.5f);  // already half gone
  Vector2 at = ScreenCentre();
  Down(at);
  Frame();
  at = DragOntoBite(at, 0);
  ASSERT_TRUE(RunUntil([&] { return bite.IsStarted(); }, 1.5));
  EXPECT_NEAR(bite._motionTween.Descr().Time(), settings.spray._motionTime * 0.5f, 1e-5f) << "T × (1 - m)";
  // The id tells a resumed tween from a new one started at the same motion time.
  const engine::TweenId heal = bite._motionTween.Descr().Id();
  Run(0.2);

  Up(at);  // every bite pauses
  Frame();
  const float paused = Motion(bite);
  // The fraction belongs to the tween, not to the bite: the motion is 0.5 plus half of it, so a
  // fraction of 0.4 is a motion of 0.7.
  const float fraction = bite._motionTween.Descr().Fraction();
  EXPECT_GT(paused, 0.5f);
  EXPECT_LT(paused, 0.8f);
  Down(at);  // pressed again on the paused bite: it stays paused
  Frame();
  Run(0.3);
  EXPECT_FLOAT_EQ(Motion(bite), paused);

  at = DragOntoBite(at, 1);  // off and back on, still spraying
  // Time enough for bite 0 to move on if spraying another bite could wake it.
  Run(0.8);
  EXPECT_FLOAT_EQ(Motion(bite), paused);
  DragOntoBite(at, 0);
  ASSERT_TRUE(RunUntil([&] { return Motion(bite) > paused; }, 1.5));
  EXPECT_EQ(bite._motionTween.Descr().Id(), heal) << "the same tween";
  EXPECT_NEAR(bite._motionTween.Descr().Fraction(), fraction, 0.05f) << "on from where it stopped";
  const double resumed = Now();
  ASSERT_TRUE(RunUntil([&] { return bite.IsCleaned(); }, 1.0));
  // What is left of the shortened heal. With a _motionTime of 1 s and a fraction of 0.4, that is
  // 0.6 × 0.5, or 0.3 s, give or take two frames.
  EXPECT_NEAR(Now() - resumed, (1.0f - fraction) * settings.spray._motionTime * 0.5f, 2.0 / 60.0);
  EXPECT_FALSE(bite._particle->activeSelf());
  Run(0.3);
  EXPECT_FLOAT_EQ(Motion(bite), 1.0f);
  EXPECT_EQ(scored, (std::vector<int>{50})) << "three bites left";
}

TEST_F(WhoBitMeTest, TheBiteStageEndsOnceWithTheLastHealedBite) {
  Start();
  auto& patient = Patient();
  int ended = 0;
  patient.OnBugStageComplete.Add([&] { ++ended; });
  const int bites = patient.TotalBugCount();
  ASSERT_EQ(bites, static_cast<int>(settings.levels[0].biteOffsets.size()));
  // The handler is called directly, without spraying, to test the count alone. With four bites,
  // three calls end nothing, the fourth ends the stage and a fifth must not end it again.
  for (int i = 0; i < bites - 1; ++i) patient.OnBugWoundCleaned();
  EXPECT_EQ(ended, 0);
  patient.OnBugWoundCleaned();
  patient.OnBugWoundCleaned();
  EXPECT_EQ(ended, 1);
}

TEST_F(WhoBitMeTest, TheChargeStaysWithinItsBoundsAndASwipeIsNeverAlsoATap) {
  Start();
  PlayToEpipen();
  auto& epipen = Epipen();
  Run(1.0);
  EXPECT_FLOAT_EQ(epipen.Charge(), 0.0f) << "the loss stops at empty";

  const int medium = PatternCount(HapticTypes::MediumImpact);
  Tap();
  // The charge drains while the tap is being played, so the result may be short by up to three
  // frames of loss.
  EXPECT_NEAR(epipen.Charge(), settings.epipen._tapAmount, 3 * settings.epipen._decreaseSpeed / 60.0f);
  EXPECT_EQ(PatternCount(HapticTypes::MediumImpact), medium + 1);
  const float afterTap = epipen.Charge();

  Vector2 at = ScreenCentre();
  Down(at);
  Frame();
  // A downward swipe also charges, as the upward one further on does: the distance counts, not the
  // direction.
  at.y -= 20.0f;
  Move(at);
  Frame();
  Up(at);
  Frame();
  EXPECT_NEAR(epipen.Charge(), afterTap + 20.0f * settings.epipen._amount, 4 * settings.epipen._decreaseSpeed / 60.0f)
      << "the swipe's charge, and nothing for its release";
  // A tap gives a medium impact on release, so an unchanged count shows that the swipe's release
  // was not taken for one.
  EXPECT_EQ(PatternCount(HapticTypes::MediumImpact), medium + 1);

  Down(at);
  Frame();
  // Far more travel than a full charge needs, to reach the upper bound.
  Move(at + Vector2{0.0f, 500.0f});
  Frame();
  EXPECT_NEAR(epipen.Charge(), 1.0f - settings.epipen._decreaseSpeed / 60.0f, 1e-5f) << "full, less one frame's loss";
  EXPECT_TRUE(epipen._isEpipenMoving) << "full: off to the leg";
  Up(at);
  Frame();
}

// Held at the landing, the injection starts at once; otherwise with the next
// touch. Either way a lift stops it where it is and the next touch goes on.
class InjectionTest : public WhoBitMeTest, public ::testing::WithParamInterface<bool> {};

// Runs once with the finger kept down from the charging swipe and once with it lifted before the
// landing. Both then follow the same path: lift, check that nothing moves, press and finish.
TEST_P(InjectionTest, TheInjectionRunsOnlyWhileAFingerIsDownUntilTheBarHasRunOut) {
  const bool heldAtLanding = GetParam();
  Start();
  PlayToEpipen();
  auto& epipen = Epipen();
  Vector2 at = ScreenCentre();
  Down(at);
  Frame();
  Move(at + Vector2{0.0f, 200.0f});
  Frame();
  if (!heldAtLanding) {
    Up(at);
    Frame();
  }
  ASSERT_TRUE(RunUntil([&] { return epipen._onInjection; }, 1.0));
  Run(0.3);
  if (heldAtLanding) {
    EXPECT_GT(Injected(), 0.0f);
  } else {
    EXPECT_FLOAT_EQ(Injected(), 0.0f) << "waits for a touch";
    // The bar starts full and empties as the injection runs.
    EXPECT_FLOAT_EQ(epipen._injectionBar.Fill(), 1.0f);
    Down(at);
    Frame();
    Run(0.3);
  }
  Up(at);
  Frame();
  const float weight = Injected();
  const float fill = epipen._injectionBar.Fill();
  EXPECT_GT(weight, 20.0f);
  EXPECT_LT(fill, 0.8f);
  Run(0.5);
  EXPECT_FLOAT_EQ(Injected(), weight);
  EXPECT_FLOAT_EQ(epipen._injectionBar.Fill(), fill);
  // The leg mirrors the injection: at a weight of 30 its shape stands at 70.
  EXPECT_FLOAT_EQ(epipen._legMesh->GetBlendShapeWeight(1), 100.0f - weight);
  // Two stages have paid, and the third must not close while the injection is halted.
  EXPECT_TRUE(scored.size() == 2u && closingTimes.empty());

  Down(at);
  Frame();
  const double pressed = Now();
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 2.0));
  // The bar drains evenly over _fillTime, so a fill of 0.6 at the lift leaves 0.6 of that time
  // after the next press.
  EXPECT_NEAR(Now() - pressed, fill * settings.epipen._fillTime, 3.0 / 60.0) << "the rest of the bar";
  EXPECT_FLOAT_EQ(Injected(), 100.0f);
  EXPECT_NEAR(epipen._pomp->localPosition().y, settings.plungerOffset.y - settings.epipen._plungerTravel, 1e-4f);
  Up(at);
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3.0));
  // Lifting the finger after the end must not close the game a second time.
  EXPECT_EQ(closingTimes.size(), 1u);
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 100}));
}

INSTANTIATE_TEST_SUITE_P(Landing, InjectionTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "HeldDown" : "Lifted");
                         });

// The index wraps around the number of set-ups: 4 modulo 3 is 1, the second in the list. Winning
// it shows that the stages use the active set-up's bites.
TEST_F(WhoBitMeTest, OfThreeSetUpsVariantFourPlaysTheSecond) {
  ASSERT_EQ(settings.levels.size(), 3u);
  Start(4);
  EXPECT_FALSE(Object("Level_Ta").activeSelf());
  EXPECT_TRUE(Object("Level_Tb").activeSelf());
  EXPECT_FALSE(Object("Level_Tc").activeSelf());
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 100}));
}

}  // namespace
}  // namespace who_bit_me_test
