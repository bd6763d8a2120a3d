// Earwax: the rinse by presses on the touch area, the wax on the bud, the
// finish timing, and the scripted player's win.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/EarWaxPlayer.h"
#include "minigames/common/ProgressBar.h"
#include "minigames/earwax/CottonBehaviour.h"
#include "minigames/earwax/CottonController.h"
#include "minigames/earwax/EarBehaviour.h"
#include "minigames/earwax/EarWaxMinigameManager.h"
#include "minigames/earwax/EarWaxScene.h"
#include "minigames/earwax/EarWaxTemplate.h"
#include "minigames/earwax/WaterSprayBehaviour.h"
#include "platform/engine/Transform.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace earwax_test {
namespace {

namespace EW = MiniGames::Earwax_Minigame;
namespace Game = EW::EarwaxScripts;
using Player = clinic::autoplay::EarWaxPlayer;

class EarWaxTest : public clinic::testing::HostedGameFixture<Game::EarWaxMinigameManager> {
 protected:
  // Read when Start() builds the template, so a test that needs another set-up changes it before
  // that call, as the one without wax does.
  EW::EarWaxSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::EarWax, EW::EarWaxTemplate(settings));
  }
  Game::EarBehaviour& Ear() { return Find<Game::EarBehaviour>(); }
  float Fill() { return Ear()._progressBar.Fill(); }
  Game::CottonController& Cotton() { return Find<Game::CottonController>(); }
  Game::CottonBehaviour& Tip() { return Find<Game::CottonBehaviour>(); }
  // A press held for `seconds`, then released.
  void Press(double seconds) {
    // Both touches are at the screen centre. The extra frame after the release lets the game see
    // the finger lifted, so that a press following at once counts as a new touch.
    Down(ScreenCentre());
    Run(seconds);
    Up(ScreenCentre());
    Frame();
  }
  // Rinses the ear with full presses, each started at once after the last.
  void Rinse() {
    // A full press takes 0.3 off the bar, so the presses run 1.0, 0.7, 0.4, 0.1, plus a little
    // climbing back between them, and the fourth starts low enough to empty it. 1.3 s is just
    // longer than the 1.25 s a spray step lasts.
    for (int i = 0; i < 4; ++i) Press(1.3);
  }
  // Puts the bud's tip on a piece as the drag would (the trigger sees the overlap at the next fixed step).
  void TouchWax(engine::GameObject& wax) {
    Cotton()._movingObject->transform().SetPosition(wax.transform().position());
    Run(0.05);
  }
};

TEST_F(EarWaxTest, TheScriptedPlayerWinsWithTheEndScoreOnlyAndNoStages) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 40));
  EXPECT_FALSE(player.GaveUp());
  // The finish comes after the player's last move, so the result and the scores are read once the
  // delayed finish has been recorded.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, (std::vector<int>{settings.endGameScore}));
  EXPECT_EQ(manager->StageIndex(), 0) << "Earwax reports no stages";
  EXPECT_EQ(Tip().Collected(), 3) << "four pieces: the third ends the stage, the fourth stays";
}

TEST_F(EarWaxTest, TouchesOfTheFirstSecondsDoNotSpray) {
  Start();
  // This whole press falls in the opening time in which touches are ignored, so the bar stays full
  // and no haptic is played.
  Press(1.0);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_TRUE(Transients().empty());
  // About 1.5 s have now passed since the start, which is enough for the next press to count.
  Run(0.5);
  Press(0.5);
  EXPECT_LT(Fill(), 1.0f);
  // The list was empty after the first press, so both entries come from the second.
  EXPECT_EQ(Transients(), (std::vector<std::pair<float, float>>{{0.8f, 0.6f}, {0.5f, 0.5f}}));
}

TEST_F(EarWaxTest, AShortPressLowersTheBarOnlyWhileHeldThenItClimbsBackInThreeSeconds) {
  Start();
  // Waits out the opening time in which a touch does not spray.
  Run(1.6);
  Press(0.5);
  const float afterPress = Fill();
  // A step takes 0.3 in 1.25 s, so half a second takes 0.12 and leaves 0.88. The tolerance leaves
  // room for the climb that begins in the frame after the release.
  EXPECT_NEAR(afterPress, 1.0f - 0.3f * 0.5f / 1.25f, 0.03f);
  EXPECT_TRUE(Ear().Draining());
  // The two waits bracket the three seconds: at about 2.8 s the bar is still short of full, at
  // about 3.1 s it is full again.
  Run(2.8);
  EXPECT_LT(Fill(), 1.0f);
  Run(0.3);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(EarWaxTest, AHeldPressStopsTheSprayAfterItsStepAndOnlyANewTouchSpraysAgain) {
  Start();
  Run(1.6);
  auto& spray = Find<Game::WaterSprayBehaviour>();
  Down(ScreenCentre());
  // Slightly more than one 1.25 s step, so the spray has ended by itself while the finger is still
  // down, and the bar has barely begun to climb from 0.7.
  Run(1.3);
  EXPECT_NEAR(Fill(), 0.7f, 0.01f);
  EXPECT_TRUE(Ear().Draining()) << "the spray stopped by itself";
  Run(0.5);
  EXPECT_GT(Fill(), 0.7f) << "the finger still down does not spray";
  EXPECT_LT(spray.MotionTime(), 0.01f);
  Up(ScreenCentre());
  Frame();
}

TEST_F(EarWaxTest, OnlyAPressFromThreeTenthsOrLessHeldToTheEndRinsesTheEar) {
  Start();
  Run(1.6);
  Press(1.3);
  Press(1.3);
  Press(1.3);
  const float before = Fill();
  ASSERT_LE(before, 0.3f) << "three full presses, each followed by a moment of climbing back";
  bool rinsed = false;
  // Added after the first three presses, so the flag can be set by nothing but the fourth.
  Ear().OnDirtCompleted.Add([&] { rinsed = true; });
  Press(1.3);
  EXPECT_TRUE(rinsed);
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  // Leaves time for the change from the spray to the bud, which does not happen in the frame of
  // the rinse.
  Run(2.0);
  EXPECT_FALSE(Find<Game::WaterSprayBehaviour>().gameObject().activeSelf()) << "the spray is put away";
  EXPECT_TRUE(Cotton().gameObject().activeSelf()) << "the bud comes in";
}

TEST_F(EarWaxTest, APressFromAboveThreeTenthsNeverRinsesHoweverLongItIsHeld) {
  Start();
  Run(1.6);
  Press(1.3);
  Press(1.3);  // 0.4 left
  bool rinsed = false;
  Ear().OnDirtCompleted.Add([&] { rinsed = true; });
  // One touch gives one step: from about 0.4 the bar falls to about 0.1 and then climbs for the
  // rest of the five seconds, since the finger still held starts no second step.
  Press(5.0);
  EXPECT_FALSE(rinsed);
  EXPECT_GT(Fill(), 0.0f);
}

TEST_F(EarWaxTest, EachPieceCountsOnceAndTheStageEndsOnePieceEarly) {
  Start();
  Run(1.6);
  Rinse();
  // The bud is not moved before its drag is enabled, which comes some time after the rinse.
  ASSERT_TRUE(RunUntil([&] { return Cotton().DragTool::_enabled; }, 3.0));
  std::vector<engine::GameObject*> wax;
  // Taken before any piece is collected, so wax[i] keeps naming the same piece for the rest of the
  // test.
  for (const auto& piece : Tip()._dirtObjects) wax.push_back(&piece->gameObject());
  ASSERT_EQ(wax.size(), 4u);

  TouchWax(*wax[0]);
  EXPECT_EQ(Tip().Collected(), 1);
  EXPECT_EQ(wax[0]->transform().parent(), &Tip().transform()) << "the piece sticks to the bud";
  // Off it and back on: the piece rides along and does not count again.
  Cotton()._movingObject->transform().SetPosition({0.0f, 0.55f, 0.0f});
  Run(0.05);
  TouchWax(*wax[0]);
  EXPECT_EQ(Tip().Collected(), 1);

  TouchWax(*wax[1]);
  EXPECT_TRUE(closingTimes.empty());
  TouchWax(*wax[2]);
  // Read after the 0.05 s that TouchWax() runs, so it can be that much later than the real
  // completion. The 0.1 s tolerance below covers it.
  const double completedAt = Now();
  EXPECT_TRUE(Tip().CleaningCompleted());
  TouchWax(*wax[3]);
  EXPECT_EQ(Tip().Collected(), 3) << "the fourth stays in the ear";
  EXPECT_EQ(wax[3]->transform().parent(), &Ear().transform());
  EXPECT_EQ(Transients().back(), (std::pair<float, float>{0.9f, 0.8f}));

  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 6));
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_NEAR(closingTimes[0] - completedAt, 3.0, 0.1) << "finish animations at 1.5 s, the finish at 3 s";
  EXPECT_FALSE(Cotton().gameObject().activeSelf()) << "the bud was pulled out";
}

TEST_F(EarWaxTest, ASceneWithoutWaxIsLoggedAndWonAfterTheRinse) {
  settings.waxPositions.clear();
  Start();
  Run(1.6);
  Rinse();
  // The test does not touch the bud at all, so the win has to follow from the rinse alone.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 6)) << "not stuck on a bud with nothing to collect";
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_TRUE(log.Contains("no wax pieces"));
}

}  // namespace
}  // namespace earwax_test
