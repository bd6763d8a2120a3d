// Reflex in the game's real level flow: a restart during the 2-s exit after the
// last leg leaves nothing of the old run behind (no finish, no level passed),
// and the new run is won from its first stage.
#include <gtest/gtest.h>

#include "app/autoplay/PlayerFinger.h"
#include "core/ui/GamePanelUI.h"
#include "minigames/reflex/ReflexChain.h"
#include "minigames/reflex/ReflexSettings.h"
#include "platform/engine/Object.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

namespace Names = MiniGames::Reflex::ReflexNames;

TEST_F(LevelFlowTest, ReflexRestartedDuringItsExitFinishesOnlyTheNewRun) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::Reflex, {GD::LevelIDs::Ra}));
  auto player = PlayerOf(GD::MiniGameTypes::Reflex);
  ASSERT_TRUE(RunUntil([&] { return clinic::autoplay::ShowsState(world, Names::Camera, "Exit"); }, 60, player.get()));
  engine::Weak<MiniGameSystem::MiniGameManager> old(Running(GD::MiniGameTypes::Reflex));
  Run(1.0);  // inside the exit's 2 s
  ASSERT_TRUE(TapButton("RefreshButton"));
  ASSERT_TRUE(RunUntil([&] { return !old && Running(GD::MiniGameTypes::Reflex) != nullptr; }, 10));
  Run(3.0);  // well past the old run's finish
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(stagesAtClose.empty());
  EXPECT_EQ(LevelGained(), 0);
  MiniGameSystem::MiniGameManager* fresh = Running(GD::MiniGameTypes::Reflex);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->StageIndex(), 0);
  auto* level = fresh->gameObject().GetComponentInChildren<MiniGames::Reflex::Reflex_Level>(true);
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->ExitScheduled());

  auto again = PlayerOf(GD::MiniGameTypes::Reflex);
  ASSERT_TRUE(PlayToEnd(*again));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{1});
  EXPECT_EQ(scores, (std::vector<int>{100, 100}));
  EXPECT_EQ(LevelGained(), 1);
}

}  // namespace
}  // namespace minigame_test
