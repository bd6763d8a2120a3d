/*
 * Checks that the haptics service records its calls with their arguments, in order. The tests read
 * that record through Recorder() after making the calls. The service belongs to a world, and
 * Current() finds the one of the world that is alive.
 */
#include "platform/sdk/haptics/Haptics.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine::sdk {
namespace {

using K = HapticCallKind;

TEST(HapticsTest, RecordsEveryCallInOrderAfterOneSetUp) {
  World world;
  Haptics& haptics = world.Get<Haptics>();
  EXPECT_EQ(&Haptics::Current(), &haptics);
  EXPECT_TRUE(haptics.IsSupported());
  haptics.Play(HapticTypes::Warning);
  haptics.PlayTransient(0.3f, 0.9f, {.threaded = true});
  haptics.StartContinuous(0.1f, 1, 99);
  haptics.UpdateContinuous(0.5f, 0.4f);
  haptics.StopContinuous();
  haptics.Vibrate();
  haptics.StopAll(true);

  const HapticsRecorder& r = haptics.Recorder();
  EXPECT_EQ(r.Kinds(), (std::vector{K::SetUp, K::Pattern, K::Transient, K::ContinuousStart, K::ContinuousUpdate,
                                    K::ContinuousStop, K::Vibrate, K::StopAll}));
  // Index 0 holds the set-up entry, so the first Play is found at 1 and the later calls follow, up
  // to StopAll at 7.
  EXPECT_EQ(r.Calls()[1].type, HapticTypes::Warning);
  EXPECT_EQ(r.Calls()[1].options, HapticOptions{});
  EXPECT_TRUE(r.Calls()[2].options.threaded);
  EXPECT_FLOAT_EQ(r.Calls()[3].duration, 99);
  EXPECT_TRUE(r.Calls()[7].includeRumble);
  EXPECT_EQ(r.Count(K::SetUp), 1) << "the set-up runs once, whatever is called first";
}

TEST(HapticsTest, AnAdvancedPatternKeepsItsArraysAndFallback) {
  World world;
  LogCapture log;
  Haptics& haptics = world.Get<Haptics>();
  haptics.PlayAdvancedPattern("{pattern}", {0, 50, 100}, {0, 255, 0}, -1, HapticTypes::HeavyImpact);
  EXPECT_FALSE(log.Contains(LogType::Warning, "advanced pattern"));
  // Two timings against one amplitude bring a warning, but the call is recorded all the same:
  // set-up and two patterns make 3 entries.
  haptics.PlayAdvancedPattern("{pattern}", {0, 50}, {255}, 2, HapticTypes::Success);
  EXPECT_TRUE(log.Contains(LogType::Warning, "2 timings but 1 amplitudes"));

  const std::vector<HapticCall>& calls = haptics.Recorder().Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].patternText, "{pattern}");
  EXPECT_EQ(calls[1].timingsMs, (std::vector<std::int64_t>{0, 50, 100}));
  EXPECT_EQ(calls[1].amplitudes, (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(calls[1].type, HapticTypes::HeavyImpact);
  EXPECT_EQ(calls[2].repeat, 2);
}

// The first world ends with its block and takes its record along. The count of 0 also shows that
// asking for the recorder does not itself trigger the set-up entry.
TEST(HapticsTest, EachWorldStartsWithAnEmptyRecord) {
  {
    World world;
    Haptics::Current().Play(HapticTypes::Success);
  }
  World world;
  EXPECT_EQ(Haptics::Current().Recorder().Count(), 0u);
}

}  // namespace
}  // namespace engine::sdk
