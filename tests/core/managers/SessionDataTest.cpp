// The session record of the level being played and the money relays.
#include <gtest/gtest.h>

#include <vector>

#include "core/gamedata/GameDataBase.h"
#include "core/ui/GamePanelUI.h"
#include "tests/core/managers/LevelFlowFixture.h"

namespace clinic::testing {
namespace {

using GD::FeedbackType;
using GD::FeedbackTypes;
using GD::GameConfig;
using GD::LevelIDs;
using MiniGameSystem::GameData::GameDataBase;

class SessionDataTest : public LevelFlowTest {
 protected:
  // The fetch result is there before the scene is built, so the first level is loaded when this
  // returns and the session can be read without stepping a frame. Saved values must be written to
  // the preferences before this call.
  void Start() {
    FetchCompletes(false);
    BuildMainScene();
  }
};

TEST_F(SessionDataTest, DescribesTheLoadedLevel) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::AHb});
  GameConfig::SetPrimaryMoneyBubbleGames({"AH"});
  // The saved index may run past the play list. With two levels, 3 wraps to 3 % 2 = 1, which is
  // AHb, while the session still reports 3 as the current index.
  Prefs().SetInt(GameDataBase::LEVELKEY, 3);
  Start();

  const auto& session = Session();
  EXPECT_EQ(session.CurrentLevelIndex(), 3);
  EXPECT_EQ(session.ModdedLevelIndex(), 1);
  EXPECT_EQ(session.CurrentLevelID(), LevelIDs::AHb);
  EXPECT_EQ(session.GameType(), "AH");
  EXPECT_EQ(session.MiniGameType(), KindOf(LevelIDs::AHb));
  EXPECT_EQ(session.MiniGameLevelIndex(), 1);
  EXPECT_TRUE(session.IsPrimaryMoneyBubbledLevel());
  EXPECT_FALSE(session.IsSecondaryMoneyBubbledLevel());
  EXPECT_EQ(session.GameDescription(), GameConfig::GetMiniGameDescription("AH"));
  // A fatal check, because the next line dereferences the template.
  ASSERT_NE(session.MiniGameManagerPrefab(), nullptr);
  EXPECT_FALSE(session.MiniGameManagerPrefab()->gameObject().activeInHierarchy()) << "the template, not an instance";
}

TEST_F(SessionDataTest, ScoreIsTheSavedMoneyPlusEveryGainOfTheLevel) {
  PlayableLevels({LevelIDs::Sa});
  Prefs().SetInt(GameDataBase::SCOREKEY, 120);
  Prefs().SetInt(GameDataBase::SECONDARYSCOREKEY, 7);
  Start();
  std::vector<int> scored, outside;
  MGS::LevelManager::Scored.Add([&](int amount, const FeedbackTypes&) { scored.push_back(amount); });
  MGS::LevelManager::NonMiniGameRelatedScoreUpdated.Add(
      [&](int amount, const FeedbackTypes&) { outside.push_back(amount); });

  MGS::MiniGameSystemManager::MiniGameScored.Raise(30, {FeedbackType::TextFeedback});  // the mini-game, not saved yet
  // The last argument picks the currency: true adds to the primary money, false to the secondary
  // money as in the 3 below.
  gameData->OnChestOpened(50, false, true);                                            // a chest, saved at once
  MGS::MiniGameSystemManager::MiniGameSecondaryScored.Raise(2, {});
  gameData->OnChestOpened(3, false, false);

  // 120 saved, 30 from the mini-game and 50 from the chest make 200. The secondary money is 7 + 2
  // + 3 = 12.
  EXPECT_EQ(Session().Score(), 200);
  EXPECT_EQ(Session().SecondaryScore(), 12);
  // The two relays split the primary gains by their source, and neither reports a secondary gain.
  EXPECT_EQ(scored, std::vector<int>{30});
  EXPECT_EQ(outside, std::vector<int>{50});
  // Only the chest has been saved so far: 120 + 50 = 170.
  EXPECT_EQ(MGS::GameDataManager::Score(), 170) << "the mini-game's gain is saved when the level ends";
}

TEST_F(SessionDataTest, ARestartShowsTheSavedMoneyAgain) {
  PlayableLevels({LevelIDs::Sa});
  Prefs().SetInt(GameDataBase::SCOREKEY, 120);
  Start();
  MGS::MiniGameSystemManager::MiniGameScored.Raise(30, {});
  ASSERT_EQ(Session().Score(), 150);
  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  EXPECT_EQ(Session().Score(), 120);
  // Ending the new run triggers the save, which would show 150 if the 30 of the abandoned run were
  // still counted.
  FinishMiniGame();
  EXPECT_EQ(MGS::GameDataManager::Score(), 120) << "the abandoned run's gain is dropped";
}

TEST_F(SessionDataTest, AGameLetterCountsAsPlayedFromItsNextLevelOn) {
  PlayableLevels({LevelIDs::AHa, LevelIDs::AHb});
  Start();
  EXPECT_FALSE(Session().HasPlayedThisMiniGameBefore());
  // A lost level also counts as played. The saved mark is written at once, but the session keeps
  // the answer it took at load until another level loads.
  FinishMiniGame(false);
  EXPECT_FALSE(Session().HasPlayedThisMiniGameBefore()) << "as it was when the level loaded";
  EXPECT_EQ(engine::Preferences::GetInt("MiniGamePlayed_AH", 0), 1);

  levelManager->LoadNextLevel();
  EXPECT_TRUE(Session().HasPlayedThisMiniGameBefore());
  // The 5 is a marker: a second write by the finish below would put 1 back.
  engine::Preferences::SetInt("MiniGamePlayed_AH", 5);
  FinishMiniGame();
  EXPECT_EQ(engine::Preferences::GetInt("MiniGamePlayed_AH", 0), 5) << "written only the first time";
}

TEST_F(SessionDataTest, TheViewReadsNothingBeforeTheFirstLoad) {
  PlayableLevels({LevelIDs::AHa});
  // Delaying the template's load opens a gap in which the scene is up but no level is loaded yet.
  Assets().SetLoadMode("Test/" + std::string(GD::ToString(KindOf(LevelIDs::AHa))), engine::LoadMode::AfterFrames(2));
  Start();
  StepFrames();
  // The view exists before any level does, so readers get empty values instead of a null pointer
  // and must ask HasSession to tell the two states apart.
  ASSERT_NE(MGS::LevelManager::Session(), nullptr);
  EXPECT_FALSE(MGS::LevelManager::HasSession());
  EXPECT_EQ(Session().GameType(), "");
  EXPECT_EQ(Session().MiniGameManagerPrefab(), nullptr);
  StepFrames(2);
  EXPECT_EQ(Session().GameType(), "AH");
}

}  // namespace
}  // namespace clinic::testing
