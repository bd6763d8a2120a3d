// PlasterPuzzle in the game's real level flow: restarted while its win
// animation plays, with the picker's finish still pending, the old run
// finishes nothing, and the new run is won from the start.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace minigame_test {
namespace {

TEST_F(LevelFlowTest, PlasterPuzzleRestartedDuringItsWinAnimationFinishesOnlyTheNewRun) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::PlasterPuzzle, {GD::LevelIDs::AMa}));
  auto player = PlayerOf(GD::MiniGameTypes::PlasterPuzzle);
  const auto winning = [&] {
    const engine::GameObject* patient = world.Find("Patient");
    const auto* man = patient ? patient->GetComponent<engine::Animator>() : nullptr;
    return man && man->GetCurrentAnimatorStateInfo(0).IsName("Win");
  };
  ASSERT_TRUE(RunUntil(winning, 60, player.get()));
  engine::Weak<MiniGameSystem::MiniGameManager> old(Running(GD::MiniGameTypes::PlasterPuzzle));
  ASSERT_TRUE(TapButton("RefreshButton"));
  ASSERT_TRUE(RunUntil([&] { return !old && Running(GD::MiniGameTypes::PlasterPuzzle) != nullptr; }, 10));
  Run(2.5);  // past the old run's pending finish
  EXPECT_TRUE(results.empty()) << "the old run's pending finish came through";
  EXPECT_EQ(LevelGained(), 0);

  auto fresh = PlayerOf(GD::MiniGameTypes::PlasterPuzzle);
  ASSERT_TRUE(PlayToEnd(*fresh, 120));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(LevelGained(), 1);
}

}  // namespace
}  // namespace minigame_test
