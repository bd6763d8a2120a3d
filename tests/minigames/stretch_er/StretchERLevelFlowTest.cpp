// StretchER lost in the game's real level flow: the player touches to start
// and lets the stretcher run into the first obstacle; the second-chance popup
// comes after the crash's pause and is answered by touch, both ways.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/StretchERPlayer.h"
#include "core/config/GameConfig.h"
#include "core/ui/UIManager.h"
#include "minigames/stretch_er/StretchERMiniGameManager.h"
#include "minigames/stretch_er/StretchERSettings.h"
#include "platform/engine/Object.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace stretch_er_test {
namespace {

namespace Game = MiniGames::StretchER_Minigame::StretchERScripts;
using clinic::autoplay::StretchERPlayer;
using MiniGameSystem::UI::PopupTypes;

// The settings member is built with its defaults and is never handed to Boot. The tests only read
// it for the pause and the score they expect, so those checks hold as long as the booted level
// runs on the same defaults.
class StretchERLevelFlowTest : public minigame_test::LevelFlowTest {
 protected:
  MiniGames::StretchER_Minigame::StretchERSettings settings;

  // Gives null when what Running returns is not this game's manager, so a wait across a reload has
  // to test the result before it relies on it.
  static Game::StretchERMiniGameManager* RunningGame() {
    return dynamic_cast<Game::StretchERMiniGameManager*>(Running(MiniGameTypes::StretchER));
  }
  static std::optional<PopupTypes> Popup() { return MiniGameSystem::UI::UIManager::ActivePopupType(); }

  // Touches to start and lets the stretcher crash; true once the popup is up, noting
  // how long after the crash's haptic it was asked for.
  bool Crash(PopupTypes expected) {
    // Without steering the stretcher keeps straight on into the first obstacle, so the player's
    // run ends at the crash and not at the finish.
    StretchERPlayer player(StretchERPlayer::Options{.steer = false});
    Game::StretchERMiniGameManager* run = RunningGame();
    // -1 means that the popup has not been asked for yet. The second wait tests for it, so a popup
    // that was already up cannot pass for the one this crash brings.
    double askedAt = -1;
    run->RewardedPopupOpening.Add(run, [&] { askedAt = world.Time().time; });
    if (!RunUntil([&] { return player.Done(); }, 20, &player)) return false;
    const double crashedAt = world.Time().time;
    if (!RunUntil([&] { return askedAt >= 0 && Popup() == expected; }, 5)) return false;
    // The event's own time is compared, not the moment the popup is seen, so the time the popup
    // needs to appear does not count. Three frames are allowed for the steps between crash, pause
    // and request.
    EXPECT_NEAR(askedAt - crashedAt, settings.controller._loseDelay, 3.0 * FrameTime);
    return true;
  }
};

TEST_F(StretchERLevelFlowTest, NoThanksAfterACrashLosesTheLevelWithoutMoney) {
  ASSERT_TRUE(Boot(MiniGameTypes::StretchER, {LevelIDs::Qa}));
  ASSERT_TRUE(Crash(PopupTypes::SecondChanceRetryPopup));
  Run(3.0);
  EXPECT_TRUE(results.empty()) << "the popup decides what happens to the level";
  ASSERT_TRUE(TapButton("NoThanksButton"));
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(LevelGained(), 1) << "a lost level is passed too";
  EXPECT_EQ(MoneyGained(), 0);
}

TEST_F(StretchERLevelFlowTest, TheWatchedAdRetriesTheRunWhichIsThenWon) {
  ASSERT_TRUE(Boot(MiniGameTypes::StretchER, {LevelIDs::Qb}));
  // The weak handle turns false once the first run's manager is destroyed. Waiting for
  // RunningGame() alone would succeed at once on the old run, so the reload is proved by both
  // together: the old one gone and a new one there.
  engine::Weak<Game::StretchERMiniGameManager> firstRun(RunningGame());
  ASSERT_TRUE(Crash(PopupTypes::SecondChanceRetryPopup));
  ASSERT_TRUE(TapButton("WatchButton"));
  ASSERT_TRUE(RunUntil([&] { return RunningGame() && !firstRun; }, 10)) << "the level is loaded again";
  EXPECT_TRUE(results.empty());
  StretchERPlayer player;
  ASSERT_TRUE(PlayToEnd(player, 60));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(LevelGained(), 1);
  EXPECT_EQ(MoneyGained(), settings.endGameScore);
}

TEST_F(StretchERLevelFlowTest, WithTheSkipPopupTheWatchedAdWinsAndNoThanksRetries) {
  MiniGameSystem::GameData::GameConfig::SetUseSkipFailScreen(true);
  ASSERT_TRUE(Boot(MiniGameTypes::StretchER, {LevelIDs::Qc}));
  engine::Weak<Game::StretchERMiniGameManager> firstRun(RunningGame());
  ASSERT_TRUE(Crash(PopupTypes::SecondChanceSkipPopup));
  ASSERT_TRUE(TapButton("NoThanksButton"));
  ASSERT_TRUE(RunUntil([&] { return RunningGame() && !firstRun; }, 10)) << "no thanks plays the run again";
  EXPECT_TRUE(results.empty());

  // The retried run has a new manager. Crash looks it up again and adds its handler there, so the
  // pause is measured afresh for the second crash.
  ASSERT_TRUE(Crash(PopupTypes::SecondChanceSkipPopup));
  ASSERT_TRUE(TapButton("WatchButton"));
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
  EXPECT_EQ(results, std::vector<bool>{true}) << "the ad skips the level as won";
  EXPECT_EQ(LevelGained(), 1);
  EXPECT_EQ(MoneyGained(), settings.endGameScore);
}

}  // namespace
}  // namespace stretch_er_test
