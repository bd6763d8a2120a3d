// A level played by the scripted player through touches, from the first
// request to the end the base is told about.
#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/asist_the_surgeon/ColliderTrigger.h"
#include "tests/minigames/asist_the_surgeon/AsistTheSurgeonFixture.h"

namespace asist_test {
namespace {

constexpr double OneFrame = 1.0 / 60.0;
constexpr double Slack = 3 * OneFrame;

TEST_F(AsistTheSurgeonTest, TouchesServeEveryRequestAndWinAfterTheOutro) {
  Start();
  AsistTheSurgeonPlayer player;
  ASSERT_TRUE(PlayUntilDone(player));
  EXPECT_EQ(player.Drops(), 3);
  EXPECT_EQ(player.RightDrops(), 3);
  ASSERT_EQ(matchTimes.size(), 3u);
  EXPECT_TRUE(wrongTimes.empty());

  const double lastMatch = matchTimes.back();
  const double outro = RunUntil([&] { return Surgeon().WasPlayed("SurgeonOutroWin"); }, 3);
  EXPECT_NEAR(outro - lastMatch, 1.0, Slack);
  Run(1.0);
  ASSERT_EQ(finishes, std::vector<bool>{true});
  EXPECT_NEAR(finishTimes[0] - lastMatch, 1.5, Slack);
  // The base hears the win at once and pays only the end-game score.
  ASSERT_EQ(closings, std::vector<bool>{true});
  EXPECT_NEAR(closingTimes[0], finishTimes[0], OneFrame / 2);
  EXPECT_EQ(scored, std::vector<int>{settings.endGameScore});
  EXPECT_FALSE(SecondChanceAsked());
  // The countdown stopped with time to spare, and every served instrument went to the hand.
  EXPECT_FALSE(Bar().IsRunning());
  EXPECT_GT(Bar().RemainingTime(), 0.0f);
  for (const auto& instrument : controller->CurrentLevel()->ObjectControllers()) {
    const bool served = instrument->GetObjectType() != Game::ObjectType::Default;
    EXPECT_EQ(instrument->gameObject().activeSelf(), !served) << instrument->name();
  }
  EXPECT_FALSE(Surgeon().WasPlayed("SurgeonOutroLose"));
}

TEST_F(AsistTheSurgeonTest, TheCountdownRunningOutLosesAndAsksForTheSecondChance) {
  settings.levels[0].duration = 4;
  Start();
  // Nobody touches: the countdown starts with the first request and runs out.
  const double outro = RunUntil([&] { return Surgeon().WasPlayed("SurgeonOutroLose"); }, 10);
  const double timeOut = settings.controller._startAnimDelay + settings.levels[0].duration;
  EXPECT_NEAR(outro - timeOut, 1.0, Slack);
  const double secondChance = RunUntil([&] { return SecondChanceAsked(); }, 3);
  ASSERT_EQ(finishes, std::vector<bool>{false});
  EXPECT_NEAR(finishTimes[0] - timeOut, 1.5, Slack);
  EXPECT_NEAR(secondChance - timeOut, 2.5, Slack);
  // A lost level is not finished by the game itself: the second chance decides.
  EXPECT_TRUE(closings.empty());
  EXPECT_TRUE(scored.empty());
  EXPECT_GE(HapticCount(HapticTypes::Failure), 1);
}

TEST_F(AsistTheSurgeonTest, TheLastRightDropStopsTheCountdownEvenWithLittleTimeLeft) {
  settings.levels[0].duration = 8;
  Start();
  // The last instrument lands about a tenth of a second before the end.
  AsistTheSurgeonPlayer::Options options;
  options.lateDropRequest = 3;
  options.lateDropFill = 0.6f / settings.levels[0].duration;
  AsistTheSurgeonPlayer player(options);
  ASSERT_TRUE(PlayUntilDone(player));
  // Past the countdown's end, and inside the finish delay, before the host takes the game away.
  ASSERT_GE(RunUntil([&] { return !closings.empty(); }, 4.0), 0.0);
  Run(0.5);
  ASSERT_EQ(matchTimes.size(), 3u);
  EXPECT_LT(matchTimes.back(), settings.controller._startAnimDelay + settings.levels[0].duration);
  EXPECT_EQ(finishes, std::vector<bool>{true});
  EXPECT_EQ(closings, std::vector<bool>{true});
  EXPECT_FALSE(SecondChanceAsked());
  EXPECT_FALSE(Surgeon().WasPlayed("SurgeonOutroLose"));
}

// Let go just before the time-out, the instrument lands after it: the level is
// already closing as lost, and the late match must not turn it into a win.
TEST_F(AsistTheSurgeonTest, AnInstrumentLandingAfterTheTimeOutLeavesTheLevelLost) {
  settings.levels[0].duration = 8;
  Start();
  AsistTheSurgeonPlayer::Options options;
  options.lateDropRequest = 3;
  options.lateDropFill = 0.25f / settings.levels[0].duration;
  AsistTheSurgeonPlayer player(options);
  auto& zone =
      *root->transform().Find(Game::AsistTheSurgeonScene::DropZone)->gameObject().GetComponent<Game::ColliderTrigger>();
  const double timeOut = settings.controller._startAnimDelay + settings.levels[0].duration;
  const double landed = RunUntil([&] { return zone.IsLatched() && Now() - startedAt > 5.0; }, 15, &player);
  ASSERT_GT(landed, timeOut) << "the instrument should land after the countdown ran out";
  Run(4.0, &player);

  EXPECT_EQ(matchTimes.size(), 2u);
  EXPECT_EQ(ObjectManager().CurrentStage(), 3);
  EXPECT_EQ(finishes, std::vector<bool>{false});
  EXPECT_TRUE(closings.empty());
  EXPECT_TRUE(SecondChanceAsked());
  EXPECT_TRUE(Surgeon().WasPlayed("SurgeonOutroLose"));
  EXPECT_FALSE(Surgeon().WasPlayed("SurgeonOutroWin"));
  // It lies where it fell instead of flying to the surgeon's hand.
  int lying = 0;
  for (const auto& instrument : controller->CurrentLevel()->ObjectControllers())
    lying += instrument->GetObjectType() == Game::ObjectType::ThirdStageObject && instrument->gameObject().activeSelf();
  EXPECT_EQ(lying, 1);
}

TEST_F(AsistTheSurgeonTest, AWrongInstrumentCostsOnlyTheLockedSecondAndTheTime) {
  Start();
  AsistTheSurgeonPlayer::Options options;
  options.wrongPicksPerRequest = 1;
  AsistTheSurgeonPlayer player(options);
  // The first wrong answer: the surgeon says no, three failure haptics, the stage stays.
  ASSERT_GT(RunUntil([&] { return !wrongTimes.empty(); }, 10, &player), 0);
  EXPECT_EQ(ObjectManager().CurrentStage(), 1);
  Frame(&player);
  EXPECT_TRUE(Surgeon().WasPlayed("SurgeonNo"));
  Run(0.6, &player);
  EXPECT_EQ(HapticCount(HapticTypes::Failure), 3);

  ASSERT_TRUE(PlayUntilDone(player));
  Run(2.0);
  EXPECT_EQ(wrongTimes.size(), 3u);
  EXPECT_EQ(matchTimes.size(), 3u);
  // Each wrong one was taken out of the drop zone again before the right one.
  EXPECT_EQ(player.Drops(), 9);
  EXPECT_EQ(finishes, std::vector<bool>{true});
}

class LevelIndexTest : public AsistTheSurgeonTest, public ::testing::WithParamInterface<int> {};

// The index given before activation is kept and ignored: the other entries'
// instruments never wake up, and the first request is the first entry's.
TEST_P(LevelIndexTest, PlaysTheFirstEntry) {
  Start(GetParam());
  EXPECT_EQ(manager->LevelIndex(), GetParam());
  Run(settings.controller._startAnimDelay + 0.5);
  EXPECT_EQ(controller->CurrentLevel(), controller->_levels.front().Get());
  const auto& first = controller->_levels.front()->BubbleBehaviours();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first.front()->gameObject().activeInHierarchy());
  for (std::size_t i = 1; i < controller->_levels.size(); ++i)
    EXPECT_FALSE(controller->_levels[i]->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Variants, LevelIndexTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace asist_test
