// AsistTheSurgeon inside the game's real level flow: the app boots with a fresh
// data directory and a level order of this game's levels, the host loads the
// template, the scripted player plays through touches, and the second chance is
// answered as its popup's buttons would, with the app's ad stand-in showing the ad.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/AsistTheSurgeonPlayer.h"
#include "core/config/LevelIDs.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/UIManager.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonMiniGameManager.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "minigames/common/MiniGameTemplate.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/support/AppLevelFlow.h"

namespace asist_test {
namespace {

namespace Game = MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts;
namespace MGS = MiniGameSystem::Managers;
namespace GD = MiniGameSystem::GameData;
using clinic::autoplay::AsistTheSurgeonPlayer;
using MiniGameSystem::UI::PopupTypes;
using Zembrio::Orvelle::AdResult;
using Zembrio::Orvelle::OV_AdUtility;

constexpr double Slack = 3.0 / 60.0;

class AsistTheSurgeonLevelFlowTest : public clinic::testing::AppLevelFlowTest {
 protected:
  Game::AsistTheSurgeonSettings settings;
  std::vector<bool> results;  // MiniGameFinished, in order
  int starts = 0;

  void Boot() {
    AppLevelFlowTest::Boot({GD::LevelIDs::ACa, GD::LevelIDs::ACb, GD::LevelIDs::ACc}, [this] {
      MiniGames::Common::RegisterMiniGameTemplate(world.Get<engine::AssetRegistry>(),
                                                  GD::MiniGameTypes::AsistTheSurgeon,
                                                  Game::AsistTheSurgeonTemplate(settings));
    });
    MGS::MiniGameSystemManager::MiniGameStarted.Add([this](auto) { ++starts; });
    MGS::MiniGameSystemManager::MiniGameFinished.Add(
        [this](auto, const MGS::MiniGameFinishArray& finish) { results.push_back(finish.IsSuccessful); });
    ASSERT_TRUE(RunUntil([] { return Running() != nullptr; }, 30)) << "the level flow never started the game";
    levelBefore = Level();
    moneyBefore = Money();
  }

  static Game::AsistTheSurgeonMiniGameManager* Running() {
    return dynamic_cast<Game::AsistTheSurgeonMiniGameManager*>(MGS::MiniGameSystemManager::CurrentMiniGameManager());
  }
  double Now() const { return world.Time().time; }
  static std::optional<PopupTypes> Popup() { return MiniGameSystem::UI::UIManager::ActivePopupType(); }
  bool PopupAsked(PopupTypes type) const {
    return Popup() == type || log.Contains(std::string(MiniGameSystem::UI::ToString(type)));
  }

  // Lets the countdown run out; the time the second chance was asked for, after the time-out.
  double LoseOnTime(PopupTypes expected) {
    Game::AsistTheSurgeonMiniGameManager* running = Running();
    popupAskedAt = -1;
    running->RewardedPopupOpening.Add(running, [this] { popupAskedAt = Now(); });
    const double timeOut = Now() + settings.controller._startAnimDelay + settings.levels[0].duration;
    EXPECT_TRUE(RunUntil([&] { return popupAskedAt >= 0; }, timeOut - Now() + 5));
    EXPECT_TRUE(PopupAsked(expected));
    return popupAskedAt - timeOut;
  }

  int LevelGained() const { return Level() - levelBefore; }
  int MoneyGained() const { return Money() - moneyBefore; }

  int levelBefore = 0;
  int moneyBefore = 0;
  double popupAskedAt = -1;
};

TEST_F(AsistTheSurgeonLevelFlowTest, PlayedByTouchesTheLevelIsWonWithTheEndGameScore) {
  Boot();
  AsistTheSurgeonPlayer player;
  ASSERT_TRUE(RunUntil([&] { return player.Done(); }, 40, &player));
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(player.RightDrops(), 3);
  EXPECT_EQ(LevelGained(), 1);
  EXPECT_EQ(MoneyGained(), settings.endGameScore);
}

TEST_F(AsistTheSurgeonLevelFlowTest, RunningOutOfTimeOpensTheRetryPopupAfterTheClosingAnimations) {
  Boot();
  // Retry is the built-in mode; the popup comes 2.5 s after the time-out.
  EXPECT_NEAR(LoseOnTime(PopupTypes::SecondChanceRetryPopup), 2.5, Slack);
  Run(3.0);
  EXPECT_TRUE(results.empty()) << "the popup decides what happens to the level";
}

TEST_F(AsistTheSurgeonLevelFlowTest, NoThanksLosesTheLevelWithoutMoney) {
  Boot();
  LoseOnTime(PopupTypes::SecondChanceRetryPopup);
  ASSERT_TRUE(TapButton("NoThanksButton"));
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(LevelGained(), 1) << "a lost level is passed too";
  EXPECT_EQ(MoneyGained(), 0);
}

TEST_F(AsistTheSurgeonLevelFlowTest, TheRewardedAdOfItsPlacementRestartsTheLevel) {
  Boot();
  // A handle, not the address: the new run may be built where the old one was.
  engine::Weak<Game::AsistTheSurgeonMiniGameManager> firstRun(Running());
  LoseOnTime(PopupTypes::SecondChanceRetryPopup);
  // The ad is watched to the end: a reward for this game's placement.
  ASSERT_TRUE(TapButton("WatchButton"));
  // The level is loaded again: a new run from the first request with a fresh countdown.
  ASSERT_TRUE(RunUntil([&] { return Running() && !firstRun; }, 10));
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(LevelGained(), 0);
  AsistTheSurgeonPlayer player;
  ASSERT_TRUE(RunUntil([&] { return player.Done(); }, 40, &player));
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(player.RightDrops(), 3);
  EXPECT_EQ(LevelGained(), 1);
  EXPECT_EQ(MoneyGained(), settings.endGameScore);
}

TEST_F(AsistTheSurgeonLevelFlowTest, AnAdResultOfAnotherPlacementLeavesThePopupOpen) {
  Boot();
  Game::AsistTheSurgeonMiniGameManager* run = Running();
  LoseOnTime(PopupTypes::SecondChanceRetryPopup);
  const auto popup = Popup();
  // Results the ad SDK reports for other games' and micro games' ads.
  for (const char* other : {"BugTherapy", "Spinner"})
    for (AdResult result : {AdResult::REWARD, AdResult::CLOSE})
      OV_AdUtility::HandleRewardedAdShow("test-rewarded", other, result);
  Run(3.0);
  EXPECT_EQ(Running(), run);
  EXPECT_FALSE(run->IsFinished());
  EXPECT_EQ(Popup(), popup);
  EXPECT_TRUE(results.empty());
}

TEST_F(AsistTheSurgeonLevelFlowTest, WithTheSkipPopupTheRewardWinsTheLevel) {
  // As the services layer applies a remote "ShowFailScreen" of true.
  GD::GameConfig::SetUseSkipFailScreen(true);
  Boot();
  LoseOnTime(PopupTypes::SecondChanceSkipPopup);
  ASSERT_TRUE(TapButton("WatchButton"));
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 10));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(LevelGained(), 1);
  EXPECT_EQ(MoneyGained(), settings.endGameScore);
}

}  // namespace
}  // namespace asist_test
