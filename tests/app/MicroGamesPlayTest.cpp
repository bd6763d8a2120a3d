// The app as assembled, with a remote configuration that puts the micro games on
// the built mini-games: the scripted player meets the wheel, the prize balloon,
// the key bubble and the chest room, and their events and money are recorded.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "app/autoplay/Autoplay.h"
#include "core/config/GameConfig.h"
#include "core/gamedata/GameDataManager.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/TempFiles.h"

namespace clinic {
namespace {

// As data/remote-config-micro.json: the wheel before BugTherapy's first level, its
// prize balloon, and key bubbles on both built games.
constexpr const char* MicroGamesConfig = R"({
  "LevelOrder": "\"3Aa\",\"ACa\",\"Ab\"",
  "PrimaryMoneyBubbleGames": "\"A\"",
  "KeyUsingGames": "\"A\",\"AC\"",
  "RateUsShowInEachXCall": "9999",
  "ShowRateUsAfterLevel": "9999"
})";

TEST(MicroGamesPlayTest, TheScriptedPlayerMeetsEveryMicroGameAndItsMoneyAndKeysAreSaved) {
  testing::TempDir dir;
  AppOptions options;
  options.dataDir = dir.Path().string();
  options.remoteConfig = (dir.Path() / "remote-config.json").string();
  testing::WriteFile(options.remoteConfig, MicroGamesConfig);

  int paidByMicroGames = 0;
  {
    engine::World world;
    Game game(world, options);
    ASSERT_TRUE(game.Boot());
    autoplay::Autoplay player(world, autoplay::AutoplaySettings{true});
    MiniGameSystem::Managers::GameDataManager::RealScoreUpdated.Add(
        [&](int amount, const auto&) { paidByMicroGames += amount; });
    for (int frame = 0; frame < 60 * 60 * 10 && player.CompletedLevels() < 3; ++frame) {
      player.Step();
      game.Step(1.0f / 60.0f);
    }
    ASSERT_EQ(player.CompletedLevels(), 3);
    game.CommitSavedValues();
    EXPECT_EQ(engine::Preferences::GetInt("__REWARDEDKEYKEY__", -1), 0) << "three keys spent on the chest room";
    EXPECT_GE(engine::Preferences::GetInt("__SCORESAVEKEY__", 0), paidByMicroGames);
    EXPECT_GT(paidByMicroGames, 0);
  }

  const std::string analytics = testing::ReadFile(dir.Path() / "analytics.jsonl");
  for (const char* event : {"GD_Wheel_LastSpin_Completed", "GD_Rewarded_PrizeBalloon_Pop", "GD_KeyBalloon_Pop",
                            "UI_Screen_ChestRoom_Close"})
    EXPECT_NE(analytics.find(std::string("\"event\":\"") + event + "\""), std::string::npos) << event;
  EXPECT_NE(analytics.find(R"("ScreenName":"Spinner")"), std::string::npos);
  EXPECT_NE(analytics.find(R"("ScreenName":"Chestroom")"), std::string::npos);
}

// The item offer on BabyDetector (the built game with rewarded items), the character popups on the other two;
// a first level without an offer gives the rewarded ad its time to load.
constexpr const char* MetaGamesConfig = R"({
  "LevelOrder": "\"Aa\",\"1Ba\",\"11ACa\",\"12Ab\"",
  "RateUsShowInEachXCall": "9999",
  "ShowRateUsAfterLevel": "9999"
})";

// The progression cycle and the character's unlock order have no remote key: set as a build of the game would.
TEST(MicroGamesPlayTest, TheScriptedPlayerTakesTheOffersAndThePiecesWhileTheProgressionBarCounts) {
  testing::TempDir dir;
  AppOptions options;
  options.dataDir = dir.Path().string();
  options.remoteConfig = (dir.Path() / "remote-config.json").string();
  testing::WriteFile(options.remoteConfig, MetaGamesConfig);
  {
    engine::World world;
    using MiniGameSystem::GameData::GameConfig;
    using HeadSlotTypes = MiniGameSystem::Managers::GameDataManager::HeadSlotTypes;
    GameConfig::SetProgressionCycle(4);
    GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder(
        {MiniGameSystem::GameData::EnumValue(HeadSlotTypes::FirstItem),
         MiniGameSystem::GameData::EnumValue(HeadSlotTypes::SecondItem)});
    Game game(world, options);
    ASSERT_TRUE(game.Boot());
    autoplay::Autoplay player(world, autoplay::AutoplaySettings{true});
    for (int frame = 0; frame < 60 * 60 * 10 && player.CompletedLevels() < 4; ++frame) {
      player.Step();
      game.Step(1.0f / 60.0f);
    }
    ASSERT_EQ(player.CompletedLevels(), 4);
    game.CommitSavedValues();
    EXPECT_EQ(engine::Preferences::GetInt("BabyDetector_RewardedItem_1", -1), 0) << "the offered item is selected";
    EXPECT_EQ(engine::Preferences::GetInt("__HEADSLOTTYPEKEY__", -1), 2) << "both pieces taken, the second worn";
    EXPECT_EQ(engine::Preferences::GetInt("__PROGRESSION_DATA__", -1), 1) << "the fourth level earns the badge";
  }

  const std::string analytics = testing::ReadFile(dir.Path() / "analytics.jsonl");
  for (const char* event : {"UI_Button_Rewarded_ItemPop", "UI_Button_CustomizableCharacterPopup_ItemPop",
                            "UI_Button_CustomizableCharacterPopup_Buy", "GD_CollectBadge"})
    EXPECT_NE(analytics.find(std::string("\"event\":\"") + event + "\""), std::string::npos) << event;
  for (const char* screen : {"RewardedObjectPopupCharacterRW", "CustomizableCharacterPopupRW",
                             "CustomizableCharacterPopupWithMoney", "ProgressionSystem"})
    EXPECT_NE(analytics.find(std::string(R"("ScreenName":")") + screen + "\""), std::string::npos) << screen;
}

}  // namespace
}  // namespace clinic
