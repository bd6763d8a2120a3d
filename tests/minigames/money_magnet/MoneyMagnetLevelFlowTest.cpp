// MoneyMagnet inside the game's real level flow: the app boots with a fresh
// data directory and a level order of this game's level, the scripted player
// lets the coin hit the wall until the damage bar overflows, and the second
// chance is answered by touch, both ways; a restart from the game panel leaves
// nothing of the old run to act on the new one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/MoneyMagnetPlayer.h"
#include "core/config/LevelIDs.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/GamePanelUI.h"
#include "core/ui/UIManager.h"
#include "minigames/money_magnet/MoneyMagnetChain.h"
#include "minigames/money_magnet/MoneyMagnetSettings.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "tests/support/AppLevelFlow.h"

namespace money_magnet_test {
namespace {

namespace MM = MiniGames::MoneyMagnet;
namespace MGS = MiniGameSystem::Managers;
namespace GD = MiniGameSystem::GameData;
using clinic::autoplay::MoneyMagnetPlayer;
using MiniGameSystem::UI::PopupTypes;

class MoneyMagnetLevelFlowTest : public clinic::testing::AppLevelFlowTest {
 protected:
  void Boot() {
    ASSERT_TRUE(AppLevelFlowTest::Boot(GD::MiniGameTypes::MagnetCoin, {GD::LevelIDs::Za}))
        << "the level flow never started the game";
  }

  static MM::MoneyMagnet_MinigameManager* Running() {
    return dynamic_cast<MM::MoneyMagnet_MinigameManager*>(MGS::MiniGameSystemManager::CurrentMiniGameManager());
  }
  static MM::MoneyMagnet_MagnetController* RunningMagnet() {
    MM::MoneyMagnet_MinigameManager* running = Running();
    return running ? running->gameObject().GetComponentInChildren<MM::MoneyMagnet_MagnetController>(true) : nullptr;
  }
  void Restart() { ASSERT_TRUE(TapButton("RefreshButton")); }
  static std::optional<PopupTypes> Popup() { return MiniGameSystem::UI::UIManager::ActivePopupType(); }
  const std::vector<engine::sdk::MediationSdk::Request>& AdShows() {
    return world.Get<engine::sdk::MediationSdk>().ShowRequests();
  }

  // The "from" of every rewarded-ad event the cloud destination of the analytics file received.
  std::vector<std::string> RewardedAdFroms() const {
    std::ifstream file(dir.Path() / "analytics.jsonl");
    std::vector<std::string> froms;
    for (std::string line; std::getline(file, line);) {
      const auto json = nlohmann::json::parse(line, nullptr, false);
      if (json.is_discarded() || json.value("dest", "") != "Cloud") continue;
      const std::string event = json.value("event", "");
      if (event.find("AD_REW") != std::string::npos && json["params"].contains("from"))
        froms.push_back(json["params"].value("from", ""));
    }
    return froms;
  }

  // The scripted player knocks the coin into the wall until the bar is full: the second chance opens.
  void LoseByTouch() {
    MoneyMagnetPlayer player({.crashIntoWall = true});
    ASSERT_TRUE(RunUntil([&] { return player.Done(); }, 60, &player));
    ASSERT_FALSE(player.GaveUp());
    ASSERT_TRUE(RunUntil([] { return Popup() == PopupTypes::SecondChanceRetryPopup; }, 5));
    EXPECT_TRUE(finishes.empty());
  }
  // The player wins the run on screen; the flow reports one result.
  void WinByTouch() {
    MoneyMagnetPlayer player;
    ASSERT_TRUE(RunUntil([&] { return player.Done(); }, 60, &player));
    ASSERT_FALSE(player.GaveUp());
    ASSERT_TRUE(RunUntil([&] { return !finishes.empty(); }, 10));
  }
};

TEST_F(MoneyMagnetLevelFlowTest, NoThanksAfterTheLossLosesTheLevelWithoutMoney) {
  Boot();
  LoseByTouch();
  ASSERT_TRUE(TapButton("NoThanksButton"));
  ASSERT_TRUE(RunUntil([&] { return !finishes.empty(); }, 10));
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_FALSE(finishes[0].IsSuccessful);
  EXPECT_EQ(Level() - levelBefore, 1) << "a lost level is passed too";
  EXPECT_EQ(Money() - moneyBefore, 0);
}

TEST_F(MoneyMagnetLevelFlowTest, TheRewardedAdUnderItsKindsNameBuysANewRunThatCanBeWon) {
  Boot();
  engine::Weak<MM::MoneyMagnet_MinigameManager> firstRun(Running());
  LoseByTouch();
  const std::size_t showsBefore = AdShows().size();
  ASSERT_TRUE(TapButton("WatchButton"));
  ASSERT_GT(AdShows().size(), showsBefore);
  EXPECT_EQ(AdShows().back().format, engine::sdk::AdFormat::Rewarded);
  // The ad's events name where it was asked from: the mini-game kind's name, not the game's.
  const std::vector<std::string> froms = RewardedAdFroms();
  ASSERT_FALSE(froms.empty());
  for (const std::string& from : froms) EXPECT_EQ(from, "MagnetCoin");
  ASSERT_TRUE(RunUntil([&] { return Running() && !firstRun; }, 10)) << "the level is loaded again";
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(finishes.empty());
  WinByTouch();
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(finishes[0].IsSuccessful);
  EXPECT_EQ(Level() - levelBefore, 1);
}

// Restarts from the game panel while the old run waits on its delayed calls: the
// magnet's start, and the finish after the exit animations. The panel's refresh
// button lies under its vibration toggle (the panel has no layout yet), so the
// restart comes as the button's click raises it.
TEST_F(MoneyMagnetLevelFlowTest, ARestartLeavesNoDelayedCallOfTheOldRunToAct) {
  Boot();
  Run(1.0);  // inside the old run's 2-s entrance
  Restart();
  ASSERT_TRUE(RunUntil([&] { return starts == 2; }, 10));
  MM::MoneyMagnet_MagnetController* magnet = RunningMagnet();
  ASSERT_NE(magnet, nullptr);
  // The new run keeps to its own 2 s, whatever the old one had left.
  const double restartedAt = world.Time().time;
  Run(MM::MoneyMagnet_Level::StartDelay - 0.3);
  EXPECT_FALSE(magnet->IsMoving());
  ASSERT_TRUE(RunUntil([&] { return magnet->IsMoving(); }, 1.0));
  EXPECT_NEAR(world.Time().time - restartedAt, MM::MoneyMagnet_Level::StartDelay, 0.1);

  // Won, and restarted while the exit animations play: the old run never finishes.
  MoneyMagnetPlayer player;
  ASSERT_TRUE(RunUntil([&] { return player.Done(); }, 60, &player));
  Restart();
  ASSERT_TRUE(RunUntil([&] { return starts == 3; }, 10));
  Run(MM::MoneyMagnet_Level::ExitDelay + 1.0);
  EXPECT_TRUE(finishes.empty());
  EXPECT_EQ(Level(), levelBefore);

  WinByTouch();
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(finishes[0].IsSuccessful);
}

}  // namespace
}  // namespace money_magnet_test
