// PlasterPuzzle by its rules, played with touches on the bandages and the
// screen: only the top bandage rolls, a wrong tap warns and points at the top
// one, taps during a roll do nothing, the roll runs from the far end to the
// target point, the T-shirt needs a new touch between its two phases, and the
// level ends once, with the win animation before the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/PlasterPuzzlePlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/plaster_puzzle/PlasterPuzzleChain.h"
#include "minigames/plaster_puzzle/PlasterPuzzleTemplate.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageController.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageMovement.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_GameController.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_Head.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_TshirtStage.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineTube.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace PP = MiniGames::PlasterPuzzle;
using engine::sdk::HapticTypes;
using MiniGameSystem::GameData::MiniGameTypes;

// Drives the game by simulated touches and reads results back from its components, the haptic
// recorder and the finish times. A test changes `settings` first, then calls StartGame, waits with
// ReadyToTap, takes the bandages off, and holds a finger for the T-shirt. The helpers look objects
// up by name at each call, so they need a started game.
class PlasterPuzzleTest : public StageGameTest {
 protected:
  PP::PlasterPuzzleSettings settings;

  // The template is built from `settings` here, so a test makes its changes before this call.
  void StartGame() { Start(MiniGameTypes::PlasterPuzzle, PP::PlasterPuzzleTemplate(settings)); }

  // `name` must exist under the game's root: a miss is reported with the name just before the
  // pointer is dereferenced.
  engine::GameObject& Bandage(std::string_view name) {
    engine::GameObject* object = clinic::autoplay::PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  PP::PlasterPuzzle_BandageMovement& Movement(std::string_view name) {
    return *Bandage(name).GetComponent<PP::PlasterPuzzle_BandageMovement>();
  }
  const engine::spline::SplineTube& Tube(std::string_view name) {
    return *Bandage(name).GetComponent<engine::spline::SplineTube>();
  }
  bool HintPlaying(std::string_view name) {
    return Bandage(name).GetComponentInChildren<engine::ParticleSystem>()->isPlaying();
  }
  // A roll moves ClipFrom onto ClipTo, so a finished one has no visible length left; the small
  // bound allows for float rounding.
  bool Rolled(std::string_view name) { return Tube(name).VisibleLength() < 1e-4f; }
  PP::PlasterPuzzle_TshirtStage& Tshirt() { return Find<PP::PlasterPuzzle_TshirtStage>(); }

  // Where a point of a bandage's drawn part shows: `share` 0 at its one end, 1 at the other.
  engine::Vector2 OnScreen(std::string_view name, double share) {
    const auto& tube = Tube(name);
    // Share 0 is ClipFrom, the end that moves during a roll. With a clip from 1 to 0.3, share 0.5
    // gives 1 + (0.3 - 1) * 0.5 = 0.65. The clip is read at each call, so the point stays on the
    // part still drawn.
    const engine::Vector3 at =
        tube.spline->EvaluatePosition(tube.ClipFrom() + (tube.ClipTo() - tube.ClipFrom()) * share);
    const engine::Vector3 p = manager->MiniGameCamera()->WorldToScreenPoint(at);
    return {p.x, p.y};
  }
  // Takes three frames of game time: two with the finger down, and one after the lift so that the
  // game has seen the release when this returns.
  void Tap(engine::Vector2 at) {
    Down(at);
    StepFrames(2);
    Up(at);
    StepFrames(1);
  }
  // Steps a frame after each change, so Hold(false) followed by Hold(true) reaches the game as a
  // release and a new touch.
  void Hold(bool down) {
    const engine::Vector2 thumb = clinic::autoplay::ThumbSpot(world);
    if (down)
      Down(thumb);
    else
      Up(thumb);
    StepFrames(1);
  }
  // Counts everything recorded so far, so a test that wants one event's haptic notes the count
  // beforehand and compares.
  int Haptics(HapticTypes type) {
    const auto patterns = world.Get<engine::sdk::Haptics>().Recorder().Patterns();
    return static_cast<int>(std::count(patterns.begin(), patterns.end(), type));
  }
  void ReadyToTap() { Run(settings.controller.readySeconds + 0.05); }
  // A failed ASSERT leaves only this helper, not the test that called it, so the bandage's name
  // goes into the message.
  void RollOff(std::string_view name) {
    Tap(OnScreen(name, 0.5));
    ASSERT_TRUE(RunUntil([&] { return Rolled(name); }, 2.0)) << name << " did not roll off";
  }
  // The order is the stack's, top first: a tap on a covered bandage would only warn, and RollOff
  // would run out of time.
  void Unwrap() {
    ReadyToTap();
    for (const char* name : {"Bandage3", "Bandage2", "Bandage1"}) RollOff(name);
  }
  // The hold hint shows; a person's finger comes a few frames later.
  void ReadyToHold(PP::PlasterPuzzle_TshirtStage& stage) {
    ASSERT_TRUE(RunUntil([&] { return stage._tutor->activeSelf(); }, 2.0));
    StepFrames(3);
  }
  // Holds until the T-shirt stage stops moving by itself.
  void HoldThrough(const std::function<bool()>& until) {
    Hold(true);
    ASSERT_TRUE(RunUntil(until, 10.0));
  }
};

TEST_F(PlasterPuzzleTest, OnlyTheTopBandageRollsAndTheOthersComeOffInStackOrder) {
  StartGame();
  Tap(OnScreen("Bandage3", 0.5));
  EXPECT_EQ(Movement("Bandage3").MovementProgress(), 0) << "no tap is taken before the game is ready";
  ReadyToTap();
  for (const char* name : {"Bandage1", "Bandage2", "Bandage3"}) EXPECT_TRUE(HintPlaying(name)) << name;

  // The lower bandages' ends stick out from under the top one.
  Run(settings.tapHintSeconds + settings.tapHintLifetime + 0.1);
  ASSERT_FALSE(HintPlaying("Bandage3"));
  const int warnings = Haptics(HapticTypes::Warning);
  Tap(OnScreen("Bandage1", 0.05));
  EXPECT_EQ(Haptics(HapticTypes::Warning), warnings + 1);
  EXPECT_TRUE(HintPlaying("Bandage3")) << "the top bandage's hint shows where to tap";
  EXPECT_FALSE(HintPlaying("Bandage1"));
  // Gives a wrongly started roll time to show. The collider check below adds to this, as a rolling
  // bandage has its collider switched off.
  Run(0.5);
  EXPECT_FALSE(Rolled("Bandage1"));
  EXPECT_TRUE(Bandage("Bandage1").GetComponent<engine::BoxCollider>()->enabled());

  Tap(OnScreen("Bandage3", 0.5));
  Run(0.4);
  Tap(OnScreen("Bandage2", 0.9));  // during the roll: neither a roll nor a warning
  EXPECT_EQ(Haptics(HapticTypes::Warning), warnings + 1);
  ASSERT_TRUE(RunUntil([&] { return Rolled("Bandage3"); }, 2.0));
  EXPECT_FALSE(Rolled("Bandage2"));

  RollOff("Bandage2");
  RollOff("Bandage1");
  // The pause is measured from the frame in which the last bandage is seen gone; the 0.05
  // tolerance below covers the frame steps at both ends.
  const double lastOff = Now();
  ASSERT_TRUE(RunUntil([&] { return Tshirt()._meshRenderer->gameObject().activeSelf(); }, 2.0));
  EXPECT_NEAR(Now() - lastOff, settings.controller.finishStageSeconds, 0.05);
  EXPECT_TRUE(Find<engine::Camera>().GetComponent<engine::Animator>()->WasTriggerSet("Tshirt1"));
}

// `bandage` and `target` go into the settings, while `start` is only the expected result. The
// bandage's name also becomes the test's name suffix, so it must be unique and made of letters,
// digits or underscores.
struct RollCase {
  const char* bandage;
  float target;
  float start;
};
// GoogleTest finds this through the type's namespace and prints the name instead of the struct's
// raw bytes.
void PrintTo(const RollCase& c, std::ostream* out) { *out << c.bandage; }

class RollTest : public PlasterPuzzleTest, public ::testing::WithParamInterface<RollCase> {};

// A target past the middle rolls up from 0, one before it down from 1; the head rides on the roll.
TEST_P(RollTest, TheRollRunsFromTheFarEndToTheTargetWithTheHeadOnIt) {
  const RollCase c = GetParam();
  // One bandage replaces the whole list, so it is the top one and the first tap rolls it.
  settings.bandages = {{.name = c.bandage, .movement = {._targetPoint = c.target}}};
  StartGame();
  ReadyToTap();
  auto& movement = Movement(c.bandage);
  EXPECT_EQ(movement.StartingPoint(), c.start);
  Tap(OnScreen(c.bandage, 0.5));
  // Stops halfway through the roll's time, after its delay. The 0.1 margins below prove it is
  // under way: for "Down", from 1 to 0.3, a value between 0.4 and 0.9 passes.
  Run(settings.bandages[0].movement.rollDelay + settings.bandages[0].movement.rollSeconds / 2);
  const float v = movement.MovementProgress();
  EXPECT_GT(std::abs(v - c.start), 0.1f);
  EXPECT_GT(std::abs(v - c.target), 0.1f);
  // The moving end follows the progress while the other stays on the target, which is what shrinks
  // the drawn part.
  EXPECT_EQ(Tube(c.bandage).ClipFrom(), v);
  EXPECT_EQ(Tube(c.bandage).ClipTo(), c.target);
  auto& head = *Bandage(c.bandage).GetComponentInChildren<PlasterPuzzle_Head>();
  // The roll's size depends on the position alone: "Down" goes from 50 at 1 to 85 at 0.3, "Up"
  // from 100 at 0 to 60 at 0.8.
  EXPECT_NEAR(head.RollSize(), 100 - 50 * v, 1e-3);
  EXPECT_NEAR(head._follower->Percent(), v, 1e-6);
  EXPECT_EQ(head._head->localScale(), engine::Vector3(1.0f)) << "the head is in";
  EXPECT_FALSE(Bandage(c.bandage).GetComponent<engine::BoxCollider>()->enabled());

  ASSERT_TRUE(RunUntil([&] { return Rolled(c.bandage); }, 1.0));
  EXPECT_EQ(movement.MovementProgress(), c.target);
  // Noted as the roll ends, because the soft impact is expected while the head scales away, not
  // before.
  const int soft = Haptics(HapticTypes::SoftImpact);
  Run(settings.head.scaleSeconds + 0.05);
  EXPECT_EQ(head._head->localScale(), engine::Vector3(0.0f));
  EXPECT_EQ(Haptics(HapticTypes::SoftImpact), soft + 1);
}

// "Middle" fixes the boundary: a target of exactly 0.5 does not count as past the middle, so its
// roll starts from 1.
INSTANTIATE_TEST_SUITE_P(Targets, RollTest,
                         ::testing::Values(RollCase{"Down", 0.3f, 1.0f}, RollCase{"Up", 0.8f, 0.0f},
                                           RollCase{"Middle", 0.5f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.bandage); });

TEST_F(PlasterPuzzleTest, HoldingThroughTheFirstPhaseNeedsANewTouchForTheSecond) {
  StartGame();
  Unwrap();
  auto& stage = Tshirt();
  ReadyToHold(stage);
  EXPECT_NEAR(stage._manAnimator->GetLayerWeight(2), 1.0f, 1e-6) << "the dress layer is in";
  HoldThrough([&] { return stage.FirstPhaseCompleted(); });
  EXPECT_FALSE(stage._tutor->activeSelf());
  EXPECT_GT(Haptics(HapticTypes::Success), 0);
  EXPECT_TRUE(Find<engine::Camera>().GetComponent<engine::Animator>()->WasTriggerSet("Tshirt2"));
  const float t = stage.MotionTime();
  EXPECT_GT(t, settings.tshirt.phaseOneEnd);
  // The weight falls in a straight line from 0.94 at motion time 0.65 to 0.35 at 1; at 0.825, for
  // example, it is 0.645. The frame that ends the phase overshoots its end a little, so the
  // expected value is worked out from the time actually reached.
  EXPECT_NEAR(stage._manAnimator->GetLayerWeight(2), 0.94f + (0.35f - 0.94f) * (t - 0.65f) / 0.35f, 1e-4)
      << "the dress layer eases off as the arms go in";

  Run(1.0);  // still holding
  EXPECT_TRUE(stage._tutor->activeSelf()) << "the hint asks for a new touch";
  EXPECT_EQ(stage.BlendShapeValue(), 0);
  Hold(false);
  Hold(true);
  Run(0.5);
  EXPECT_GT(stage.BlendShapeValue(), 0);
  EXPECT_FALSE(stage._tutor->activeSelf());
  Hold(false);
  const float paused = stage.BlendShapeValue();
  Run(0.5);
  EXPECT_EQ(stage.BlendShapeValue(), paused) << "a lifted finger pauses the shirt";
  // The mesh's weight runs opposite to the stage's value: at a value of 30 the renderer has 70.
  EXPECT_NEAR(stage._meshRenderer->GetBlendShapeWeight(0), 100 - paused, 1e-4);
}

TEST_F(PlasterPuzzleTest, AMotionTimeOfExactlyTheEndDoesNotEndThePhase) {
  // With a step of zero a held finger no longer advances the motion time, so it stays on the exact
  // value set below.
  settings.tshirt._stepSizeMotionTime = 0;
  StartGame();
  Unwrap();
  auto& stage = Tshirt();
  ReadyToHold(stage);
  stage.SetMotionTime(settings.tshirt.phaseOneEnd);
  Hold(true);
  Run(0.5);
  // Shows that the hold was taken, so the phase stays open because of the comparison and not for
  // want of a touch.
  EXPECT_TRUE(stage.IsMoving());
  EXPECT_FALSE(stage.FirstPhaseCompleted());
}

// Held through both phases and beyond: the stage ends once, the patient plays
// "Win", and the finish (with the Success haptic) comes 2 s later, once.
TEST_F(PlasterPuzzleTest, TheLevelEndsOnceAfterTheWinAnimation) {
  StartGame();
  auto& stage = Tshirt();
  int completed = 0;
  // Added before the unwrapping, so no completion can come before the listener is there.
  stage.StageCompleted.Add([&] { ++completed; });
  Unwrap();
  ReadyToHold(stage);
  // Waits for the hint as well as the phase's end, since the hint is the sign that a new touch is
  // expected.
  HoldThrough([&] { return stage.FirstPhaseCompleted() && stage._tutor->activeSelf(); });
  Hold(false);
  HoldThrough([&] { return stage._oldTshirt->activeSelf(); });
  const double dressedAt = Now();
  EXPECT_EQ(stage.BlendShapeValue(), 100);
  EXPECT_FALSE(stage._meshRenderer->gameObject().activeSelf());
  EXPECT_NEAR(stage.transform().localScale().x, settings.tshirt.endScale, 1e-6);
  auto& man = *stage._manAnimator;
  EXPECT_TRUE(man.GetCurrentAnimatorStateInfo(0).IsName("Win"));
  // Noted after both phases, so their own Success haptics stay out of the count and only the
  // finish's is added.
  const int successes = Haptics(HapticTypes::Success);

  Run(settings.gameplay.winSeconds + 0.2);  // the finger stays down
  // The animator has to be read before the next run, because the closing removes the game; the
  // checks after it use only locals and what the fixture recorded.
  EXPECT_EQ(man.CountCalls(engine::AnimatorCallKind::SetTrigger, "Win"), 1);
  Run(0.8);  // past the closing, which removes the game
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(finishTimes.size(), 1u);
  EXPECT_NEAR(finishTimes[0] - dressedAt, settings.gameplay.winSeconds, 0.05);
  EXPECT_EQ(Haptics(HapticTypes::Success), successes + 1);
  EXPECT_TRUE(scored.empty());
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_NEAR(closingTimes[0] - finishTimes[0], 0.5, 0.05);
}

// A removal heard twice (the handler's own guard): the T-shirt is scheduled once.
TEST_F(PlasterPuzzleTest, ARepeatedRemovalSchedulesTheTshirtOnce) {
  settings.bandages.resize(1);
  StartGame();
  ReadyToTap();
  RollOff("Bandage1");
  auto& controller = Find<PP::PlasterPuzzle_GameController>();
  // Sends the same removal by hand straight after the real one, while the T-shirt's start is still
  // pending.
  controller.PlasterRemovalCompleted(*Bandage("Bandage1").GetComponent<PP::PlasterPuzzle_BandageController>());
  Run(1.0);
  auto& camera = *Find<engine::Camera>().GetComponent<engine::Animator>();
  EXPECT_EQ(camera.CountCalls(engine::AnimatorCallKind::SetTrigger, "Tshirt1"), 1);
}

TEST_F(PlasterPuzzleTest, TheScriptedPlayerWinsByTouchesAndALowerTapOnlyWarns) {
  StartGame();
  clinic::autoplay::PlasterPuzzlePlayer player({.tapLowerFirst = true});
  ASSERT_TRUE(PlayUntilDone(player, 30));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_EQ(Haptics(HapticTypes::Warning), 1);
  // One wrong tap on a lower bandage plus one for each of the three bandages; the two holds are
  // one for each T-shirt phase.
  EXPECT_EQ(player.Taps(), 4);
  EXPECT_EQ(player.Holds(), 2);
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 5.0));
  EXPECT_EQ(finishTimes.size(), 1u);
}

}  // namespace
}  // namespace stage_test
