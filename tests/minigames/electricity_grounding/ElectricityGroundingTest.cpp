// ElectricityGrounding: the scan gauge under the finger, the poles and their
// points, the charge by taps, the once-only ends and the scripted player's win.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/ElectricityGroundingPlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/electricity_grounding/ElectricityExchangeStageController.h"
#include "minigames/electricity_grounding/ElectricityGroundingMiniGameManager.h"
#include "minigames/electricity_grounding/ElectricityGroundingTemplate.h"
#include "minigames/electricity_grounding/ElectroPoleController.h"
#include "minigames/electricity_grounding/ElectroPoleStageController.h"
#include "minigames/electricity_grounding/HzMachineBehaviourController.h"
#include "minigames/electricity_grounding/HzMachineController.h"
#include "minigames/electricity_grounding/MasterController.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace grounding_test {
namespace {

namespace EG = MiniGames::ElectricityGrounding_Minigame;
namespace Game = EG::ElectricityGroundingScripts;
namespace Names = EG::ElectricityGroundingNames;
using Player = clinic::autoplay::ElectricityGroundingPlayer;
using Phase = Player::Phase;

class ElectricityGroundingTest : public clinic::testing::HostedGameFixture<Game::ElectricityGroundingMiniGameManager> {
 protected:
  // Read when Start() builds the template, so the tests that change a delay or the poles' hold do
  // it before Start().
  EG::ElectricityGroundingSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::ElectricityGrounding,
                             EG::ElectricityGroundingTemplate(settings));
  }
  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* object = clinic::autoplay::PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  engine::Vector2 OnScreen(std::string_view name) {
    auto at = clinic::autoplay::PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &Object(name));
    EXPECT_TRUE(at.has_value()) << name << " is not on screen";
    // A missing position is recorded as a failure, and the test goes on with the screen's corner
    // instead of reading an empty value.
    return at.value_or(engine::Vector2{0, 0});
  }
  Game::HzMachineBehaviourController& Gauge() { return Find<Game::HzMachineBehaviourController>(); }
  Game::ElectroPoleController& Pole(std::string_view name) {
    return *Object(name).GetComponent<Game::ElectroPoleController>();
  }
  Game::ElectricityExchangeStageController& Charge() { return Find<Game::ElectricityExchangeStageController>(); }
  bool PlayUntilPhase(Player& player, Phase phase, double maxSeconds = 30) {
    // The player is handed on so that it plays while the condition is awaited. The wait ends as
    // soon as the phase is reached, leaving the rest to the test.
    return RunUntil([&] { return player.CurrentPhase() == phase; }, maxSeconds, &player);
  }
  // Presses on a pole, drags it until it is seen over `goal` (or `offset` pixels from it), and lets go.
  void DragPole(std::string_view pole, std::string_view goal, engine::Vector2 offset = {0, 0}, bool release = true) {
    clinic::autoplay::PlayerFinger finger;
    // The finger takes hold of the pole's body, a separate object named after the pole, and the
    // drag is measured from that body too.
    const std::string body = std::string(pole) + "Body";
    finger.Press(world, OnScreen(body));
    Frame();
    for (int i = 0; i < 240; ++i) {
      // Both places are read anew each frame, because the pole moves with the finger. The drag
      // ends when Steer() reports arrival, or after 240 frames.
      if (finger.Steer(world, OnScreen(body), OnScreen(goal) + offset, {0.35f, 24.0f, 4.0f})) break;
      Frame();
    }
    // Holds still for a moment, so the pole's overlap with the point is noticed before the finger
    // lifts.
    Run(0.1);
    // With release false the touch stays down after this helper returns, and the test ends it with
    // Up().
    if (release) finger.Lift(world);
    Frame();
  }
  // The first scene played by the scripted player, up to the loose poles.
  void ScanAndWaitForPoles() {
    Player player;
    ASSERT_TRUE(PlayUntilPhase(player, Phase::DragPole, 30));
    // The player has pressed on a pole: let go without moving it.
    clinic::autoplay::PlayerFinger(0).Lift(world);
    // Time for the released pole to come to rest, so that the next drag starts from its usual
    // place.
    Run(1.0);
    // Marks the end of the scan, so its haptics do not appear in NewPatterns().
    haptics0 = Haptics().Count();
  }
  // Returns the pattern haptics from index haptics0 on and leaves out the other kinds. It does not
  // move haptics0, so a second call lists the earlier patterns again along with the new ones.
  std::vector<engine::sdk::HapticTypes> NewPatterns() {
    std::vector<engine::sdk::HapticTypes> types;
    const auto& calls = Haptics().Calls();
    for (std::size_t i = haptics0; i < calls.size(); ++i)
      if (calls[i].kind == engine::sdk::HapticCallKind::Pattern) types.push_back(calls[i].type);
    return types;
  }
  // Index into the recorded haptic calls at which NewPatterns() begins. Tests set it to the
  // current count to start afresh.
  std::size_t haptics0 = 0;
};

TEST_F(ElectricityGroundingTest, TheGaugeFillsOnlyUnderAFingerAndDrainsThreeTimesAsFast) {
  Start();
  Run(1.0);  // the scanner has slid in onto the zone
  EXPECT_EQ(Gauge().Gauge(), 0.0f) << "on the zone without a finger";
  Down(OnScreen(Names::Scanner));
  Run(1.0);
  const float filled = Gauge().Gauge();
  // One second under the finger fills the gauge by its multiplier. The tolerance allows for a few
  // frames more or less.
  EXPECT_NEAR(filled, settings.gauge.multiplier * 1.0f, 0.03f);
  Up(OnScreen(Names::Scanner));
  Frame();
  EXPECT_FALSE(Gauge().IsCounting());
  Run(0.2);
  // The drain runs at three times the filling rate, so 0.2 s without the finger costs as much as
  // 0.6 s of filling.
  EXPECT_NEAR(Gauge().Gauge(), filled - 3.0f * settings.gauge.multiplier * 0.2f, 0.03f);
  // What one second filled is drained in a third of a second, so this wait goes well past empty
  // and shows that the gauge does not fall below zero.
  Run(1.0);
  EXPECT_GE(Gauge().Gauge(), 0.0f);
  EXPECT_LT(Gauge().Gauge(), 0.05f);
}

TEST_F(ElectricityGroundingTest, APoleSnapsOnlyOnItsOwnPointAndAPickedUpPoleIsLiftedOff) {
  Start();
  ScanAndWaitForPoles();
  auto& positive = Pole(Names::PositivePole);
  DragPole(Names::PositivePole, Names::NegativePoint);
  Run(0.5);
  EXPECT_FALSE(positive.SnapCondition()) << "over the other type's point it slides back";
  EXPECT_TRUE(NewPatterns().empty()) << "entering the other type's point gives no haptic";

  DragPole(Names::PositivePole, Names::PositivePoint);
  Run(0.3);
  EXPECT_TRUE(positive.SnapCondition());
  EXPECT_FALSE(Object(std::string(Names::PositivePole) + "Arrow").activeSelf()) << "its hint arrow is hidden";
  EXPECT_EQ(NewPatterns(), (std::vector<engine::sdk::HapticTypes>{engine::sdk::HapticTypes::LightImpact,
                                                                  engine::sdk::HapticTypes::LightImpact}))
      << "leaving the other point, entering its own";

  // Picked up again: lifted off. Only both on at once end the scene.
  bool ended = false;
  // Subscribed while one pole is on, so the flag shows whether that pole, or later the other one
  // alone, would end the scene.
  Find<Game::ElectroPoleStageController>().OnStageCompleted.Add([&] { ended = true; });
  // Held 200 px off its point with the finger still down: the snap is already gone during the
  // drag, before any release.
  DragPole(Names::PositivePole, Names::PositivePoint, {0, -200}, false);
  EXPECT_FALSE(positive.SnapCondition());
  Up(OnScreen(std::string(Names::PositivePole) + "Body"));
  // Let go away from the point, the pole gets time to slide back, so that the negative pole is
  // then the one snapped pole.
  Run(1.0);
  EXPECT_FALSE(positive.SnapCondition());
  DragPole(Names::NegativePole, Names::NegativePoint);
  Run(0.3);
  EXPECT_TRUE(Pole(Names::NegativePole).SnapCondition());
  EXPECT_FALSE(ended);
  DragPole(Names::PositivePole, Names::PositivePoint);
  Run(0.3);
  EXPECT_TRUE(ended);
}

TEST_F(ElectricityGroundingTest, APoleLetGoOutsideCannotSnapUntilItsSlideBackIsOver) {
  settings.pole._reverseHold = 1.0f;  // time enough to bring it back while it cannot snap
  Start();
  ScanAndWaitForPoles();
  auto& positive = Pole(Names::PositivePole);
  auto& clamp = positive._objectToRotate->transform();
  // Let go 150 px off the point, which starts the slide back.
  DragPole(Names::PositivePole, Names::PositivePoint, {0, -150});
  // Short against the hold of 1 s set above, so the pole is still reversing when it is picked up
  // again.
  Run(0.1);
  ASSERT_TRUE(positive.Reversing());
  // Back over its point within 0.4 s of the release and held there: no tilt while it slides back.
  DragPole(Names::PositivePole, Names::PositivePoint, {0, 0}, false);
  EXPECT_FALSE(positive.SnapCondition());
  // The clamp's angle shows whether the pole reacts to its point; it stays at zero although the
  // pole is held right over it.
  EXPECT_NEAR(clamp.localEulerAngles().z, 0.0f, 0.01f);
  // The finger stays down through this wait, so the slide back ends with the pole on its point and
  // the release below is what snaps it.
  ASSERT_TRUE(RunUntil([&] { return !positive.Reversing(); }, 2.0));
  Up(OnScreen(std::string(Names::PositivePole) + "Body"));
  Run(0.3);
  EXPECT_TRUE(positive.SnapCondition()) << "once the slide back is over, let go on its point it snaps";
}

TEST_F(ElectricityGroundingTest, PolesSnappedBeforeTheirSceneStillEndIt) {
  settings.master.secondSceneDelay = 0.5f;
  Start();
  Run(1.0);
  // During the scan the poles already take touches.
  DragPole(Names::PositivePole, Names::PositivePoint);
  DragPole(Names::NegativePole, Names::NegativePoint);
  Run(0.3);
  ASSERT_TRUE(Pole(Names::PositivePole).SnapCondition());
  ASSERT_TRUE(Pole(Names::NegativePole).SnapCondition());
  // A counter instead of a flag, so that an end raised twice would be noticed.
  int ended = 0;
  Find<Game::ElectroPoleStageController>().OnStageCompleted.Add([&] { ++ended; });
  Down(OnScreen(Names::Scanner));
  // The scanner is switched off when the scan is over; until then the finger has to stay on it to
  // fill the gauge.
  ASSERT_TRUE(RunUntil([&] { return !Object(Names::Scanner).activeSelf(); }, 10));
  Up(ScreenCentre());
  // Both poles were on before the handler was added and neither is touched again, so the stage has
  // to find them snapped when it begins.
  ASSERT_TRUE(RunUntil([&] { return Object(Names::ChargeDisplay).activeSelf(); }, 5)) << "the charge scene starts";
  EXPECT_EQ(ended, 1);
}

TEST_F(ElectricityGroundingTest, TheChargeNeverPassesTheCapAndTheTenthTapHeals) {
  settings.master.secondSceneDelay = 0.1f;
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilPhase(player, Phase::Tapping, 40));
  Run(0.6);
  auto& charge = Charge();
  // The press and the release each get a frame of their own, so that taps in a row are seen as
  // separate ones.
  const auto tap = [&] {
    Down(OnScreen(Names::ChargeButton));
    Frame();
    Up(OnScreen(Names::ChargeButton));
    Frame();
  };
  for (int i = 0; i < 9; ++i) tap();
  // The charge rises over time towards a cap that the taps raise. Five seconds are enough to reach
  // it, and after nine taps it rests at about 0.9, short of the healed mark.
  Run(5.0);
  EXPECT_NEAR(charge._motion, 0.9f, 0.02f);
  EXPECT_TRUE(closingTimes.empty());
  // Starts the haptics afresh, so the nine taps before are left out and the tenth has to give
  // exactly one pattern.
  haptics0 = Haptics().Count();
  tap();
  EXPECT_EQ(NewPatterns().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 5)) << "the tenth tap lets it reach the healed mark";
  EXPECT_GT(charge._maxMotion, 1.0f);
  // Starts afresh once more, now that the cap is above 1.0, so an empty list means that this last
  // tap was ignored.
  haptics0 = Haptics().Count();
  tap();
  EXPECT_TRUE(NewPatterns().empty()) << "taps past the cap give nothing";
}

TEST_F(ElectricityGroundingTest, TheScriptedPlayerWinsWithTheEndScore) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60)) << "phase " << static_cast<int>(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp()) << "phase " << static_cast<int>(player.CurrentPhase());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  // The whole list is compared, so a score given for a stage would fail the test as well.
  EXPECT_EQ(scored, (std::vector<int>{settings.endGameScore}));
}

}  // namespace
}  // namespace grounding_test
