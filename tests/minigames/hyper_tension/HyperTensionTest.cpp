// HyperTension: the cuff wrapped by rightward swipes on the touch area, the
// pump worked by taps keeping the needle in the moving zone, the rate-limited
// haptics, the finish sequence, and the scripted player's wins in the real
// level flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/HyperTensionPlayer.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/hyper_tension/BandController.h"
#include "minigames/hyper_tension/Controller.h"
#include "minigames/hyper_tension/HyperTensionMiniGameManager.h"
#include "minigames/hyper_tension/HyperTensionTemplate.h"
#include "minigames/hyper_tension/SliderController.h"
#include "minigames/hyper_tension/TensionController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "tests/minigames/common/HostedGameFixture.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace hyper_tension_test {
namespace {

namespace HT = MiniGames::HyperTension_Minigame;
namespace Game = HT::HyperTensionScripts;
namespace Names = HT::HyperTensionNames;
using Player = clinic::autoplay::HyperTensionPlayer;
using engine::Vector2;

// The game has two parts in a fixed order, the cuff and then the pump, so a test of the needle or
// the zone has to close the cuff first. Settings are read in Start and have to be changed before
// it.
class HyperTensionTest : public clinic::testing::HostedGameFixture<Game::HyperTensionMiniGameManager> {
 protected:
  HT::HyperTensionSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::HyperTension, HT::HyperTensionTemplate(settings),
                             0);
    // One frame runs before a test sends its first touch or reads a value.
    Frame();
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::SliderController& Slider() { return Find<Game::SliderController>(); }
  Game::TensionController& Tension() { return Find<Game::TensionController>(); }
  engine::Animator& AnimatorOf(std::string_view name) { return *Object(name).GetComponent<engine::Animator>(); }
  // Degrees about z in local space, to be compared with the zone's angle read in the same way.
  float Needle() { return Object(Names::Needle).transform().localEulerAngles().z; }

  // A rightward swipe across the screen until the cuff is closed.
  void CloseCuff() {
    Vector2 at{100.0f, 500.0f};
    Down(at);
    Frame();
    // The loop ends on the slider's own flag, so it need not know how long a swipe the settings
    // ask for. It moves at most 120 times 10 pixels, from x 100 to 1300; if that is too short the
    // check at the end fails.
    for (int i = 0; i < 120 && !Slider()._isPercentReachedMax; ++i) {
      at.x += 10.0f;
      Move(at);
      Frame();
    }
    Up(at);
    Frame();
    ASSERT_TRUE(Slider()._isPercentReachedMax);
  }
  // A tap takes two frames, one down and one up. The needle sinks in both, and the sums in the
  // tests below count on this.
  void Tap() {
    Down(ScreenCentre());
    Frame();
    Up(ScreenCentre());
    Frame();
  }
};

TEST_F(HyperTensionTest, TheScriptedPlayerWinsAndTheFinishShowsThenEndsTwoSecondsLater) {
  Start();
  EXPECT_TRUE(manager->HideRestartButton());
  Player player;
  const engine::GameObject& finish = Object(Names::FinishAnim);
  ASSERT_TRUE(RunUntil([&] { return finish.activeSelf(); }, 40, &player));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_GT(player.Taps(), 0);
  // The moment the finish appears is the base for both waits: the end triggers come after the
  // first, the closing after the first and second together.
  const double shown = Now();
  auto& character = AnimatorOf("Character");
  // The character's trigger is the one waited for; the camera's has to be set by the same frame,
  // as it is checked with no further wait.
  ASSERT_TRUE(RunUntil([&] { return character.WasTriggerSet("GameEnd"); }, 2));
  EXPECT_NEAR(Now() - shown, settings.controller._finishShowWait, 0.05);
  EXPECT_TRUE(AnimatorOf(Names::Camera).WasTriggerSet("CameraGameEnd"));
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 2));
  EXPECT_NEAR(closingTimes[0] - shown, settings.controller._finishShowWait + settings.controller._finishEndWait, 0.05);
  EXPECT_EQ(scored, std::vector<int>{settings.endGameScore});
  EXPECT_EQ(manager->StageIndex(), 0) << "the game reports no stage";
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

TEST_F(HyperTensionTest, RightwardDragsWrapTheCuffLeftwardOnesNeverUndoItAndItsEndStartsThePump) {
  Start();
  Game::SliderController& slider = Slider();
  Vector2 at{100.0f, 500.0f};
  Down(at);
  Frame();
  at.x += 250.0f;
  Move(at);
  Frame();
  // A drag counts in proportion to its pixels: 250 to the right give 250 times the step size.
  EXPECT_NEAR(slider._currentValue, 250.0f * settings.slider._stepSize, 1e-5f);
  at.x -= 200.0f;
  Move(at);
  // The half second lets the smoothed share catch up, and would also show a late reaction to the
  // 200 pixels moved left.
  Run(0.5);
  EXPECT_NEAR(slider._currentValue, 250.0f * settings.slider._stepSize, 1e-5f) << "a left swipe does nothing";
  EXPECT_FALSE(Object(Names::Tutorial).activeSelf()) << "past the target share the tutorial goes";
  // The bar's weight runs backwards, 100 for empty and 0 for full: a share of 0.25 gives 75. It
  // follows the smoothed share, not the raw value.
  EXPECT_NEAR(Object(Names::SwipeBarFill).GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0),
              100.0f - 100.0f * slider.SmoothPercent(), 1e-3f);
  Up(at);
  Frame();
  // Lifting the finger does not end the cuff part; the camera moves on only when the cuff is
  // closed.
  EXPECT_FALSE(AnimatorOf(Names::Camera).WasTriggerSet("CameraPumpStage"));

  // The new swipe adds to the value already reached, since lifting the finger does not reset it.
  CloseCuff();
  Run(0.5);
  EXPECT_TRUE(AnimatorOf(Names::Camera).WasTriggerSet("CameraPumpStage"));
  EXPECT_FLOAT_EQ(Object(Names::SwipeBar).transform().localScale().x, 0.0f);
  const float value = slider._currentValue;
  Down(at);
  // A drag of 200 pixels to the right, which would have raised the value before the end, must now
  // leave it as it is.
  Move(at + Vector2{200.0f, 0.0f});
  Frame();
  EXPECT_FLOAT_EQ(slider._currentValue, value) << "the ended section takes no drags";
}

TEST_F(HyperTensionTest, TapsFasterThanTheWaitPumpEveryTimeButVibrateOncePerWait) {
  Start();
  CloseCuff();
  Run(0.5);
  // Closing the cuff may have left pulses in the list, so the tap checks count from here.
  const std::size_t before = Transients().size();
  auto& pump = AnimatorOf(Names::Pump);
  for (int i = 0; i < 4; ++i) Tap();  // 8 frames: within 0.2 s
  EXPECT_EQ(pump.CountCalls(engine::AnimatorCallKind::SetTrigger, "Pump"), 4);
  // Four taps raise it and eight frames lower it. The full sum needs the first tap to raise the
  // needle before that frame lowers it: at the floor of 0 there is nothing to take, and one
  // lowering would be missing.
  EXPECT_NEAR(Tension()._pointerTargetValue,
              4 * settings.tension._pointerRaiseValuePerTap - 8 * settings.tension._pointerLowerValuePerFrame, 1e-3f);
  EXPECT_EQ(Transients().size(), before + 1);
  // After the wait has passed the next tap vibrates again, so four quick taps and a late one make
  // two pulses for five pumps.
  Run(settings.controller._vibrationWaitTime);
  Tap();
  EXPECT_EQ(Transients().size(), before + 2);
}

TEST_F(HyperTensionTest, TheNeedleSinksEveryFrameAndStaysWithinAFullTurn) {
  Start();
  CloseCuff();
  Game::TensionController& tension = Tension();
  // The 40 taps, 80 frames in all, have to be enough to push the needle to the limit, or the exact
  // value below would not hold.
  for (int i = 0; i < 40; ++i) {
    Tap();
    ASSERT_LE(tension._pointerTargetValue, 360.0f);
  }
  // Clamped at the last press, then one frame of sinking in it and one after.
  EXPECT_NEAR(tension._pointerTargetValue, 360.0f - 2 * settings.tension._pointerLowerValuePerFrame, 1e-3f);
  const float held = tension._pointerTargetValue;
  Frame();
  EXPECT_NEAR(tension._pointerTargetValue, held - settings.tension._pointerLowerValuePerFrame, 1e-3f);
  // Twelve seconds of sinking from near 360 have to end at 0 exactly, so the target stops at the
  // floor, and the smoothed value must not swing below it.
  Run(12.0);
  EXPECT_FLOAT_EQ(tension._pointerTargetValue, 0.0f);
  EXPECT_GE(tension._pointerSmoothValue, 0.0f);
}

TEST_F(HyperTensionTest, OnlyFramesInTheZoneCountAndLeavingItTakesNothingBack) {
  Start();
  CloseCuff();
  Game::TensionController& tension = Tension();
  Player player;
  // The player pumps until more than 30 frames are counted and is left out of the later runs, so
  // the needle is no longer raised.
  ASSERT_TRUE(RunUntil([&] { return tension._frameCountInGauge > 30; }, 20, &player));
  const int counted = tension._frameCountInGauge;
  const float fill = tension._progressBarRenderer.Fill();
  // The fill shows what is left: with a target of 310 and 31 counted frames it would read 0.9.
  EXPECT_NEAR(fill, 1.0f - static_cast<float>(counted) / settings.tension._targetFrameCountInGauge, 1e-5f);
  // Hands off: the needle sinks out of the zone.
  Run(6.0);
  // The zone keeps moving, so its angle is read at this moment. Below it by more than the margin,
  // the needle is surely outside.
  EXPECT_LT(Needle(), Object(Names::Zone).transform().localEulerAngles().z - settings.tension._gaugeCoverageMargin);
  // Taken only now, because frames spent in the zone while the needle was still sinking through it
  // rightly add to the count.
  const int after = tension._frameCountInGauge;
  Run(1.0);
  EXPECT_EQ(tension._frameCountInGauge, after);
  // Those extra frames may have lowered the fill, hence at most the old value and not equal to it.
  EXPECT_LE(tension._progressBarRenderer.Fill(), fill);
}

// Where the zone heads after some seconds, by how often it moves on.
struct ZoneCase {
  const char* what;
  int changeAfterFrames;
  float seconds;
  std::size_t aim;  // index into the angles
  // The default is the list from the settings, so only the case with a single angle has to name
  // its own.
  std::vector<float> angles = HT::HyperTensionSettings{}.tension._tensionRotations;
};

std::ostream& operator<<(std::ostream& out, const ZoneCase& c) { return out << c.what; }

class HyperTensionZoneTest : public HyperTensionTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(HyperTensionZoneTest, TheZoneStartsAtTheSecondAngleAndMovesOnAfterItsFrameCount) {
  const ZoneCase& c = GetParam();
  settings.tension._tensionRotateChangeAfterFrameCount = c.changeAfterFrames;
  settings.tension._tensionRotations = c.angles;
  Start();
  CloseCuff();
  // At sixty frames a second 180 frames take 3 s, so 2.9 s ends just before the first change and
  // 5.9 s just before the second.
  Run(c.seconds);
  const float angle = Object(Names::Zone).transform().localEulerAngles().z;
  // The zone may sit off its angle by the random noise; 3 degrees more allow for the way it still
  // has to go.
  EXPECT_NEAR(angle, settings.tension._tensionRotations[c.aim], settings.tension._randomNoise + 3.0f);
}

// The aims are indexes: the zone starts at 1 and goes on to 2. A list of one angle has no index 1,
// so the aim there is 0.
INSTANTIATE_TEST_SUITE_P(Zones, HyperTensionZoneTest,
                         ::testing::Values(ZoneCase{"first aim: the second angle", 180, 2.9f, 1},
                                           ZoneCase{"after 180 frames: the third", 180, 5.9f, 2},
                                           ZoneCase{"a count of 0 never moves on", 0, 5.9f, 1},
                                           ZoneCase{"a single angle is the aim", 180, 5.9f, 0, {90.0f}}),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) {
                           // The index makes the name, since the texts in what hold spaces and
                           // colons that test names do not allow.
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace hyper_tension_test

namespace minigame_test {
namespace {

// Here each variant is played in the booted level flow, which checks that the win, the score and
// the level gain reach the game outside the scene.
class HyperTensionLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(HyperTensionLevelFlowTest, PlayedByTouchesTheVariantIsWonWithoutStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::HyperTension, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::HyperTension);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  // The cuff and the pump are not reported as stages, so the count stays 0, and the one score is
  // that of the end.
  EXPECT_EQ(stagesAtClose, std::vector<int>{0});
  EXPECT_EQ(scores, std::vector<int>{100});
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, HyperTensionLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::Ya, GD::LevelIDs::Yb, GD::LevelIDs::Yc));

}  // namespace
}  // namespace minigame_test
