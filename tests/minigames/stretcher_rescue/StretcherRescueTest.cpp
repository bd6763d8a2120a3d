// The sliding stretchers by taps: which way a stretcher goes for the room its
// rays find, the shake when there is none, the taps nobody hears while one
// moves, the haptics that ignore the vibration switch, and the exit: the
// level ends however soon the main stretcher gets there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "tests/minigames/stretcher_rescue/StretcherRescueFixture.h"

namespace stretcher_rescue_test {
namespace {

using engine::sdk::HapticTypes;
using MiniGames::StretcherRescue_Minigame::StretcherRescueWallSettings;

// A stretcher on its own in the room, with what stands round it.
struct SlideCase {
  const char* name;
  StretcherRescueStretcherSettings stretcher;
  std::vector<StretcherRescueWallSettings> walls;
  bool exitAhead;      // the exit (layer 19) stands where the first wall is
  float expectedAxis;  // where it ends on its axis; its start means it shook
};

constexpr float Dif = 3.5f;  // the default distance kept from a hit

std::vector<SlideCase> SlideCases() {
  const engine::Vector3 wallX{1.0f, 2.0f, 6.0f};
  const engine::Vector3 wallZ{6.0f, 2.0f, 1.0f};
  return {
      {"NothingWithinReachShakes", {.position = {0, 0.5f, 0}, .isOnXAxis = true}, {}, false, 0.0f},
      {"BothSidesTooCloseShake",
       {.position = {0, 0.5f, 0}, .isOnXAxis = true},
       {{{6.5f, 0.5f, 0}, wallX}, {{-6.5f, 0.5f, 0}, wallX}},
       false,
       0.0f},
      // Room only ahead: slides up to the wall; the other way counts as no room.
      {"RoomOnOneSideOnlySlidesThatWay",
       {.position = {0, 0.5f, 0}, .isOnXAxis = true},
       {{{12.5f, 0.5f, 0}, wallX}},
       false,
       12.0f - Dif},
      {"EqualRoomsSlideBack",
       {.position = {0, 0.5f, 0}, .isOnXAxis = false},
       {{{0, 0.5f, 10.5f}, wallZ}, {{0, 0.5f, -10.5f}, wallZ}},
       false,
       -10.0f + Dif},
      {"TheExitStopsAnotherStretcherLikeAWall",
       {.position = {0, 0.5f, 0}, .isOnXAxis = false},
       {{{0, 0.5f, 12.5f}, wallZ}},
       true,
       12.0f - Dif},
      {"TheExitStopsTheMainStretcherOnTheXAxisLikeAWall",
       {.position = {0, 0.5f, 0}, .isOnXAxis = true, .isMain = true},
       {{{12.5f, 0.5f, 0}, wallX}},
       true,
       12.0f - Dif},
  };
}

class StretcherSlideTest : public StretcherRescueTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(StretcherSlideTest, ATapSlidesItTowardsTheMoreRoomOrShakesIt) {
  const SlideCase& c = GetParam();
  settings.walls = c.walls;
  if (c.exitAhead) {
    settings.exitPosition = settings.walls.front().position;
    settings.exitSize = settings.walls.front().size;
    settings.walls.erase(settings.walls.begin());
  } else {
    settings.exitPosition = {0.0f, 0.5f, 100.0f};  // out of every ray's reach
  }
  settings.stretchers = {c.stretcher};
  if (!c.stretcher.isMain) settings.stretchers.push_back({.position = {40.0f, 0.5f, 40.0f}, .isMain = true});
  StartGame();
  const std::string name = c.stretcher.isMain ? "MainStretcher" : "Stretcher1";
  const int warnings = PatternCount(HapticTypes::Warning);

  TapOn(Object(name));
  EXPECT_FALSE(InputOn()) << "nothing takes taps while it moves";
  Run(3.0);

  const engine::Vector3 at = At(name);
  EXPECT_NEAR(c.stretcher.isOnXAxis ? at.x : at.z, c.expectedAxis, 1e-3f);
  EXPECT_NEAR(c.stretcher.isOnXAxis ? at.z : at.x, 0.0f, 1e-4f) << "it moves along its axis only";
  const bool shook = c.expectedAxis == 0.0f;
  EXPECT_EQ(PatternCount(HapticTypes::Warning) - warnings, shook ? 1 : 0);
  EXPECT_EQ(PatternCount(HapticTypes::RigidImpact), 1);
  EXPECT_EQ(PatternCount(HapticTypes::SoftImpact), 1);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(manager->StageIndex(), 0) << "only the main stretcher on the z axis leaves";
}

INSTANTIATE_TEST_SUITE_P(Layouts, StretcherSlideTest, ::testing::ValuesIn(SlideCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StretcherRescueTest, ATapWhileAStretcherSlidesReachesNothing) {
  StartGame();
  TapOn(Object("Stretcher1"));
  const engine::Vector3 other = At("Stretcher3");
  TapOn(Object("Stretcher3"));
  Run(2.0);
  EXPECT_NE(At("Stretcher1").x, -1.5f);
  EXPECT_EQ(At("Stretcher3"), other);
  EXPECT_EQ(PatternCount(HapticTypes::RigidImpact), 1);
}

TEST_F(StretcherRescueTest, ItsHapticsPlayWithVibrationSwitchedOff) {
  StartGame();
  MiniGameSystem::Managers::GameDataManager::Instance()->OnVibrationButtonClicked();
  TapOn(Object("MainStretcher"));  // blocked both ways: it shakes
  Run(1.0);
  EXPECT_EQ(PatternCount(HapticTypes::RigidImpact), 1);
  EXPECT_EQ(PatternCount(HapticTypes::Warning), 1);
  EXPECT_EQ(PatternCount(HapticTypes::SoftImpact), 1);
}

// The way out is clear from the start: a tap at once takes it there before the
// level listens for it, and the level still ends.
TEST_F(StretcherRescueTest, TheExitReachedInTheFirstSecondStillEndsTheLevel) {
  settings.stretchers = {settings.stretchers.front()};
  StartGame();
  Run(0.1);
  TapOn(Object("MainStretcher"));
  const double reachedAt = Now();
  ASSERT_LT(reachedAt, settings.flow._listenDelay);
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 10)) << "the level is stuck";
  // From the listener's start: the waits of the ending, then the finish.
  const auto& f = settings.flow;
  EXPECT_NEAR(closingTimes.front(), f._listenDelay + f._scoreWait + f._doorWait + f._finishWait, 0.05);
  EXPECT_EQ(scored, (std::vector<int>{150, 100}));
  EXPECT_EQ(PatternCount(HapticTypes::Success), 1);
}

TEST_F(StretcherRescueTest, AfterTheExitTapsDoNothingAndTheLevelClosesAfterItsEnding) {
  StartGame();
  clinic::autoplay::StretcherRescuePlayer player;
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == clinic::autoplay::StretcherRescuePhase::WaitDoctor; }, 20,
                       &player));
  const double exitAt = Now();
  const engine::Vector3 other = At("Stretcher2");
  TapOn(Object("Stretcher2"));
  TapOn(Object("MainStretcher"));
  EXPECT_EQ(At("Stretcher2"), other);
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  const auto& f = settings.flow;
  EXPECT_NEAR(closingTimes.front() - exitAt, f._scoreWait + f._doorWait + f._finishWait, 0.1);
  EXPECT_EQ(scored, (std::vector<int>{150, 100}));
  // The doctor took the stretcher out with him.
  EXPECT_GT(At("MainStretcher").z, settings.exitPosition.z);
}

}  // namespace
}  // namespace stretcher_rescue_test
