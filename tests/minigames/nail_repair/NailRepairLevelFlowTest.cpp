// The two toe-nail games in the game's real level flow: every variant of each
// plays its one scene and is won by touches, with its stages (NailRepair
// reports its last one after the finish call) and the level's money; a restart
// after the first stage starts a fresh run that pays only for itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

struct VariantWin {
  GD::MiniGameTypes type;
  GD::LevelIDs level;
  int stagesAtClose;
  int stagesSent;
};

class NailGamesLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<VariantWin> {};

TEST_P(NailGamesLevelFlowTest, PlayedByTouchesTheVariantIsWonWithItsStagesAndTheLevelsMoney) {
  const VariantWin& row = GetParam();
  ASSERT_TRUE(Boot(row.type, {row.level}));
  auto player = PlayerOf(row.type);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{row.stagesAtClose});
  EXPECT_EQ(CountInAnalytics("GD_StageComplete"), row.stagesSent);
  EXPECT_EQ(MoneyGained(), 200);
  EXPECT_EQ(LevelGained(), 1);
}

using T = GD::MiniGameTypes;
using L = GD::LevelIDs;
INSTANTIATE_TEST_SUITE_P(
    Variants, NailGamesLevelFlowTest,
    ::testing::Values(VariantWin{T::NailRepair, L::Oa, 2, 3}, VariantWin{T::NailRepair, L::Ob, 2, 3},
                      VariantWin{T::NailRepair, L::Oc, 2, 3}, VariantWin{T::NailRemove, L::Ga, 2, 2},
                      VariantWin{T::NailRemove, L::Gb, 2, 2}, VariantWin{T::NailRemove, L::Gc, 2, 2}),
    [](const ::testing::TestParamInfo<VariantWin>& info) { return std::string(GD::ToString(info.param.level)); });

class NailGamesRestartTest : public LevelFlowTest, public ::testing::WithParamInterface<VariantWin> {};

TEST_P(NailGamesRestartTest, ARestartAfterTheFirstStageStartsAFreshRunThatAloneIsPaid) {
  const VariantWin& row = GetParam();
  ASSERT_TRUE(Boot(row.type, {row.level}));
  auto player = PlayerOf(row.type);
  ASSERT_TRUE(RunUntil([&] { return scores.size() == 1; }, 30, player.get()));
  engine::Weak<MiniGameSystem::MiniGameManager> firstRun(Running(row.type));
  // The game panel's restart button.
  ASSERT_TRUE(TapButton("RefreshButton"));
  ASSERT_TRUE(RunUntil([&] { return Running(row.type) && Running(row.type) != firstRun.Get(); }, 10, player.get()));
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{row.stagesAtClose});
  EXPECT_EQ(MoneyGained(), 200) << "the first run's stage is not paid";
}

INSTANTIATE_TEST_SUITE_P(Games, NailGamesRestartTest,
                         ::testing::Values(VariantWin{T::NailRepair, L::Oa, 2, 3},
                                           VariantWin{T::NailRemove, L::Ga, 2, 2}),
                         [](const ::testing::TestParamInfo<VariantWin>& info) {
                           return std::string(GD::ToString(info.param.type));
                         });

}  // namespace
}  // namespace minigame_test
