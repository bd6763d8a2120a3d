/*
 * Checks how brain, muscle and charisma progress is added up and when it is stored. A
 * default-constructed AttributeLevels stands for the saved totals, tied to preference keys, while
 * one built from six numbers is a gain that lives in memory. AddAttributesLevel adds a gain's
 * percentages to the object it is called on and carries into the level. The tests look at the
 * getters and at the preference store side by side, and count on a store without these keys when
 * they begin.
 */
#include "core/gamedata/AttributeLevels.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::UI::Popups {
namespace {

using engine::Preferences;

// Lists the six keys, so the gain test can show that none of them was created.
const std::vector<std::string_view> kKeys{AttributeLevels::BRAINLEVELKEY,       AttributeLevels::MUSCLELEVELKEY,
                                          AttributeLevels::CHARISMALEVELKEY,    AttributeLevels::BRAINPERCENTAGEKEY,
                                          AttributeLevels::MUSCLEPERCENTAGEKEY, AttributeLevels::CHARISMAPERCENTAGEKEY};

class AttributeLevelsTest : public ::testing::Test {
 protected:
  engine::World world;
};

// 95 + 10 = 105 becomes one level and 5 percent. A gain of 250 also gives one level: the remainder
// 250 % 100 = 50 is kept and the second hundred is lost.
TEST_F(AttributeLevelsTest, PercentagesCarryAtMostOneLevel) {
  struct Case {
    int level, percentage, gained;
    int expectedLevel, expectedPercentage;
  };
  const std::vector<Case> cases{
      {3, 95, 10, 4, 5}, {3, 90, 10, 4, 0}, {0, 0, 250, 1, 50}, {2, 0, 99, 2, 99},
      {2, 50, 0, 2, 50}, {0, 0, 100, 1, 0}, {7, 99, 1, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << c.percentage << " + " << c.gained);
    // The object is new in each round, but the keys remain from the round before. Setting all six
    // values first overwrites them.
    AttributeLevels totals;
    totals.SetBrainLevel(c.level);
    totals.SetBrainPercentage(c.percentage);
    totals.SetMuscleLevel(c.level);
    totals.SetMusclePercentage(c.percentage);
    totals.SetCharismaLevel(c.level);
    totals.SetCharismaPercentage(c.percentage);
    // The gain's levels are never added.
    totals.AddAttributesLevel(AttributeLevels(50, 50, 50, c.gained, c.gained, c.gained));
    EXPECT_EQ(totals.BrainLevel(), c.expectedLevel);
    EXPECT_EQ(totals.BrainPercentage(), c.expectedPercentage);
    EXPECT_EQ(totals.MuscleLevel(), c.expectedLevel);
    EXPECT_EQ(totals.MusclePercentage(), c.expectedPercentage);
    EXPECT_EQ(totals.CharismaLevel(), c.expectedLevel);
    EXPECT_EQ(totals.CharismaPercentage(), c.expectedPercentage);
    EXPECT_EQ(Preferences::GetInt(AttributeLevels::BRAINPERCENTAGEKEY), c.expectedPercentage);
    EXPECT_EQ(Preferences::GetInt(AttributeLevels::CHARISMALEVELKEY), c.expectedLevel);
  }
}

// The constructor takes three levels and then three percentages, in the order brain, muscle,
// charisma. Brain's carry from 95 + 10 must not leak into the neighbours.
TEST_F(AttributeLevelsTest, EachAttributeGrowsOnItsOwn) {
  AttributeLevels totals;
  totals.SetBrainPercentage(95);
  totals.AddAttributesLevel(AttributeLevels(0, 0, 0, 10, 20, 0));
  EXPECT_EQ(totals.BrainLevel(), 1);
  EXPECT_EQ(totals.BrainPercentage(), 5);
  EXPECT_EQ(totals.MuscleLevel(), 0);
  EXPECT_EQ(totals.MusclePercentage(), 20);
  EXPECT_EQ(totals.CharismaLevel(), 0);
  EXPECT_EQ(totals.CharismaPercentage(), 0);
}

// Setters and additions work on a gain as they do on totals, 90 + 20 giving a level and 10
// percent, yet nothing is written.
TEST_F(AttributeLevelsTest, AGainNeverTouchesTheKeys) {
  AttributeLevels gain(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(gain.BrainLevel(), 1);
  EXPECT_EQ(gain.CharismaPercentage(), 6);
  gain.SetMuscleLevel(9);
  gain.SetBrainPercentage(90);
  gain.AddAttributesLevel(AttributeLevels(0, 0, 0, 20, 0, 0));
  EXPECT_EQ(gain.MuscleLevel(), 9);
  EXPECT_EQ(gain.BrainLevel(), 2);
  EXPECT_EQ(gain.BrainPercentage(), 10);
  EXPECT_FALSE(gain.IsSavedTotals());
  for (std::string_view key : kKeys) EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(AttributeLevelsTest, SavedTotalsReadOnFirstUseAndWriteAtOnce) {
  AttributeLevels totals;
  // Written after construction but before the first read: still seen.
  Preferences::SetInt(AttributeLevels::MUSCLELEVELKEY, 4);
  EXPECT_EQ(totals.MuscleLevel(), 4);
  EXPECT_EQ(totals.BrainLevel(), 0);  // missing key
  // Reading a missing key gives 0 but must not create it.
  EXPECT_FALSE(Preferences::HasKey(AttributeLevels::BRAINLEVELKEY));

  // Once read, the value is kept.
  Preferences::SetInt(AttributeLevels::MUSCLELEVELKEY, 11);
  EXPECT_EQ(totals.MuscleLevel(), 4);

  totals.SetCharismaPercentage(30);
  EXPECT_EQ(Preferences::GetInt(AttributeLevels::CHARISMAPERCENTAGEKEY), 30);
  // The value is in the store already, but a setter does not flush the store.
  EXPECT_EQ(Preferences::Store().SaveCount(), 0);
}

}  // namespace
}  // namespace MiniGameSystem::UI::Popups
