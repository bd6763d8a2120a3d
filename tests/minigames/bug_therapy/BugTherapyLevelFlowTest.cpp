// BugTherapy inside the game's real level flow: the app boots with a fresh data
// directory and a level order of BugTherapy levels, the host loads the
// template, and the scripted player plays through touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/BugTherapyPlayer.h"
#include "core/config/LevelIDs.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/GamePanelUI.h"
#include "minigames/bug_therapy/BugTherapyGameplayManager.h"
#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/AppLevelFlow.h"

namespace bug_test {
namespace {

namespace BT = MiniGames::BugTherapy_Minigame;
namespace MGS = MiniGameSystem::Managers;
namespace GD = MiniGameSystem::GameData;
using Player = clinic::autoplay::BugTherapyPlayer;

class BugTherapyLevelFlowTest : public clinic::testing::AppLevelFlowTest {
 protected:
  // Gets one entry each time a run begins to close, so its size also tells how many runs reached
  // their finish.
  std::vector<int> stagesAtFinish;
  double finishAskedAt = 0;
  // Stays negative when the delay never runs out, which makes the check for at least 1.5 s fail.
  double finishDelay = -1;

  void SetUp() override {
    Boot({GD::LevelIDs::Aa, GD::LevelIDs::Ab});
    // The event belongs to the class and not to an instance, so one subscription covers the first
    // run and a restarted one. Each run then gets its own two hooks below, because its manager is
    // a new object.
    MGS::MiniGameSystemManager::MiniGameStarted.Add([this](GD::MiniGameTypes) {
      // The run's stage count, read when it closes (the instance is gone afterwards).
      if (MiniGameSystem::MiniGameManager* running = MGS::MiniGameSystemManager::CurrentMiniGameManager()) {
        running->ClosingMiniGameSequenceStarted.Add(running, [this, running](bool) {
          stagesAtFinish.push_back(running->StageIndex());
          finishAskedAt = world.Time().unscaledTime;
        });
        // Relies on the closing event having set finishAskedAt first: asked at 30.0 and run out at
        // 31.5 gives a delay of 1.5.
        running->DelayedClosingMiniGameSequenceStarted.Add(
            running, [this] { finishDelay = world.Time().unscaledTime - finishAskedAt; });
      }
    });
  }

  // Static, so it can be passed to RunUntil as a plain function; having no fixture at hand, it
  // asks for the current world.
  static bool GameOnScreen() { return engine::World::Current().Find(BT::BugTherapyNames::Root) != nullptr; }
};

TEST_F(BugTherapyLevelFlowTest, PlayedByTouchesTheLevelReportsTwoStagesAndPaysOneHundred) {
  ASSERT_TRUE(RunUntil(GameOnScreen, 20.0)) << "the level flow never started BugTherapy";
  // Read before the first touch, so the difference at the end is what this level paid.
  const int moneyBefore = Money();
  Player player;
  ASSERT_TRUE(RunUntil([&] { return player.Done(); }, 60.0, &player))
      << "stuck in " << player.PhaseName(player.CurrentPhase());
  // The player is done before the flow has reported its result, so the test waits here;
  // finishes[0] below needs at least one entry.
  ASSERT_TRUE(RunUntil([&] { return !finishes.empty(); }, 10.0));

  EXPECT_TRUE(finishes[0].IsSuccessful);
  EXPECT_EQ(stagesAtFinish, (std::vector<int>{2})) << "two stages reported to the flow before the finish";
  // The delay is a difference of two clock readings, so the small margin absorbs floating-point
  // rounding.
  EXPECT_GE(finishDelay, 1.5 - 1e-6) << "the game's finish delay, or the score feedback's when longer";
  EXPECT_EQ(Money() - moneyBefore, 100);
  // The data directory is fresh, so the level count starts at 0 and one win makes it 1.
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 1) << "the won level is saved as passed";
}

TEST_F(BugTherapyLevelFlowTest, ARestartStartsAgainFromTheSprayAndPaysOnlyTheNewRun) {
  ASSERT_TRUE(RunUntil(GameOnScreen, 20.0));
  const int moneyBefore = Money();
  Player player;
  // Waiting for the tweezers means the spray stage is over and its 50 already scored, so the
  // restart has something to throw away.
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::WaitTweezers; }, 30.0, &player));
  // A handle, not the address: the new run may be built where the old one was.
  engine::Weak<engine::GameObject> firstRun(world.Find(BT::BugTherapyNames::Root));

  // The game panel's restart button.
  ASSERT_TRUE(TapButton("RefreshButton"));
  // Between the two runs no root may be found; the wait goes on until there is one that is not the
  // first. The same player keeps stepping so that it notices the new game and counts a second
  // start.
  ASSERT_TRUE(RunUntil(
      [&] {
        engine::GameObject* root = world.Find(BT::BugTherapyNames::Root);
        return root && root != firstRun.Get();
      },
      10.0, &player));
  auto* gameplay = world.FindObjectOfType<BT::BugTherapyScripts::BugTherapyGameplayManager>();
  ASSERT_NE(gameplay, nullptr);
  EXPECT_EQ(gameplay->CurrentToolIndex(), 0) << "the new run starts from the spray";

  ASSERT_TRUE(RunUntil([&] { return player.Done(); }, 60.0, &player));
  ASSERT_TRUE(RunUntil([&] { return !finishes.empty(); }, 10.0));
  EXPECT_EQ(player.Starts(), 2);
  EXPECT_EQ(Money() - moneyBefore, 100) << "the first run's 50 are not paid";
  // A single entry shows that the abandoned run never began to close; its one finished stage is
  // not reported either.
  EXPECT_EQ(stagesAtFinish, (std::vector<int>{2}));
}

}  // namespace
}  // namespace bug_test
