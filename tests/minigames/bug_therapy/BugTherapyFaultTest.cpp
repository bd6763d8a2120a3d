// What the game does with input it was not built for: a level index outside
// its table, and completion signals that come after the level is done.
#include "tests/minigames/bug_therapy/BugTherapyFixture.h"

#include <string>

#include "platform/engine/Log.h"

namespace bug_test {
namespace {

struct IndexCase {
  int miniGameLevelIndex;
  int installed;
  bool logged;
};

class BugTherapyLevelIndexTest : public BugTherapyTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(BugTherapyLevelIndexTest, InstallsTheEntryOfTheIndexWrappingRoundTheTable) {
  const IndexCase c = GetParam();
  Start(c.miniGameLevelIndex);
  ASSERT_EQ(Levels()._levelData.size(), 3u);
  EXPECT_EQ(Levels().InstalledLevel(), c.installed);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Levels()._levelData[static_cast<std::size_t>(i)].LevelObject->activeSelf(), i == c.installed) << i;
  // The spray notifies the installed level's bug, and the flow listens to it.
  EXPECT_EQ(Spray()._bugBehaviour.Get(), Levels()._levelData[static_cast<std::size_t>(c.installed)].BugBehaviour.Get());
  EXPECT_EQ(log.Contains(engine::LogType::Warning, "outside the 3 levels"), c.logged);

  Player player;
  ASSERT_TRUE(PlayUntilDone(player));
  EXPECT_EQ(Total(scored), 100);
}

INSTANTIATE_TEST_SUITE_P(Indices, BugTherapyLevelIndexTest,
                         ::testing::Values(IndexCase{0, 0, false}, IndexCase{2, 2, false}, IndexCase{3, 0, true},
                                           IndexCase{4, 1, true}, IndexCase{-1, 2, true}),
                         [](const auto& info) {
                           const int i = info.param.miniGameLevelIndex;
                           return i < 0 ? "Minus" + std::to_string(-i) : "Index" + std::to_string(i);
                         });

TEST_F(BugTherapyTest, SignalsAfterTheLastToolChangeNothing) {
  Start(0);
  int woundJobs = 0;
  Wound().OnJobCompleted.Add([&] { ++woundJobs; });
  Player player;
  ASSERT_TRUE(PlayUntilDone(player));
  // The late signals come while the finish delay runs, before the host closes the game.
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 2.0));
  ASSERT_EQ(woundJobs, 1);
  log.Clear();

  // Late signals from every source the flow hears.
  Picker().OnCompleted.Raise();
  Bug().OnJobCompleted.Raise();
  Wound().OnJobCompleted.Raise();
  woundJobs = 0;
  // The plaster leaves the healed wound and comes back to it.
  engine::Transform& body = Plaster()._movingObject->transform();
  const engine::Vector3 onWound = body.position();
  body.SetPosition(onWound + engine::Vector3{0.0f, -0.5f, 0.0f});
  Run(0.2);
  body.SetPosition(onWound);
  Run(0.9);
  ASSERT_TRUE(delayedTimes.empty()) << "still inside the finish delay";

  EXPECT_EQ(woundJobs, 0) << "the wound's job is done once";
  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
  EXPECT_EQ(closingTimes.size(), 1u);
  EXPECT_EQ(Gameplay().CurrentToolIndex(), 3);
  EXPECT_EQ(Icons().PassedIcons(), 3);
  EXPECT_FALSE(log.Contains("no stage icon left"));
  EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
}

}  // namespace
}  // namespace bug_test
