// The main loop of the game: levels of a test mini-game follow one another
// through the level-end popup, and after each one the money and the next level
// index are saved.
#include <gtest/gtest.h>

#include <vector>

#include "core/managers/SessionData.h"
#include "tests/screens/ScreensFixture.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;

using LevelsFollowTest = ScreensTest;

TEST_F(LevelsFollowTest, LevelsFollowOneAnotherThroughThePopupWithTheirResultsSaved) {
  Levels({LevelIDs::Sa, LevelIDs::AHa, LevelIDs::Ba}, [](TestMiniGameManager& game) { game._endGameScore = 5; });
  Prefs().SetInt(GameDataBase::SCOREKEY, 100);
  Start();

  struct Played {
    int levelIndex;
    LevelIDs id;
    int savedLevel;
    int savedMoney;
    std::string label;
  };
  std::vector<Played> played;
  const std::vector<bool> results{true, false, true, true, false};
  for (bool won : results) {
    const int index = Session().CurrentLevelIndex();
    const LevelIDs id = Session().CurrentLevelID();
    const std::string label = panel->_levelText->text;
    Game()->GainScore(30, {});
    FinishLevel(won);
    NextLevelStarts();
    played.push_back(
        {index, id, Prefs().GetInt(GameDataBase::LEVELKEY), Prefs().GetInt(GameDataBase::SCOREKEY), label});
  }

  // A won level also pays its end-game score of 5; the saved level moves on either way.
  const std::vector<int> money{135, 165, 200, 235, 265};
  const std::vector<LevelIDs> ids{LevelIDs::Sa, LevelIDs::AHa, LevelIDs::Ba, LevelIDs::Sa, LevelIDs::AHa};
  ASSERT_EQ(played.size(), results.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(played[i].levelIndex, static_cast<int>(i));
    EXPECT_EQ(played[i].id, ids[i]);
    EXPECT_EQ(played[i].label, "LEVEL " + std::to_string(i + 1));
    EXPECT_EQ(played[i].savedLevel, static_cast<int>(i) + 1);
    EXPECT_EQ(played[i].savedMoney, money[i]);
  }
  EXPECT_EQ(Session().CurrentLevelIndex(), 5);
  EXPECT_EQ(panel->_levelText->text, "LEVEL 6");
  EXPECT_EQ(panel->PrimaryFeedbackHandler()->_currentScoreText->text, "265");
}

}  // namespace
}  // namespace clinic::testing
