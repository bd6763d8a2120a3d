/*
 * Getters go through Read and setters through Write, and _savedTotals decides there whether the
 * preference store is involved. The fields act as a cache for the saved totals and as the sole
 * storage for a gain.
 */
#include "core/gamedata/AttributeLevels.h"

#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::UI::Popups {

AttributeLevels::AttributeLevels()
    : _savedTotals(true),
      _brainLevel(Unread),
      _muscleLevel(Unread),
      _charismaLevel(Unread),
      _brainPercentage(Unread),
      _musclePercentage(Unread),
      _charismaPercentage(Unread) {}

AttributeLevels::AttributeLevels(int brainLevel, int muscleLevel, int charismaLevel, int brainPercentage,
                                 int musclePercentage, int charismaPercentage)
    : _savedTotals(false),
      _brainLevel(brainLevel),
      _muscleLevel(muscleLevel),
      _charismaLevel(charismaLevel),
      _brainPercentage(brainPercentage),
      _musclePercentage(musclePercentage),
      _charismaPercentage(charismaPercentage) {}

int AttributeLevels::Read(int& field, std::string_view key) const {
  // Unread marks a value not fetched yet, so a saved 0 is cached like any other number and the
  // store is asked once per field.
  if (_savedTotals && field == Unread) field = engine::Preferences::GetInt(key, 0);
  return field;
}

void AttributeLevels::Write(int& field, std::string_view key, int value) {
  field = value;
  if (_savedTotals) engine::Preferences::SetInt(key, value);
}

void AttributeLevels::AddAttributesLevel(const AttributeLevels& gain) {
  auto add = [](int level, int percentage, int gained, auto setLevel, auto setPercentage) {
    percentage += gained;
    // A percentage of 85 with a gain of 30 makes 115: the level rises by one and 15 is kept. With
    // 40 and 30 the level is not written and the percentage becomes 70.
    if (percentage >= 100) setLevel(level + 1);
    setPercentage(percentage % 100);
  };
  add(
      BrainLevel(), BrainPercentage(), gain.BrainPercentage(), [&](int v) { SetBrainLevel(v); },
      [&](int v) { SetBrainPercentage(v); });
  add(
      MuscleLevel(), MusclePercentage(), gain.MusclePercentage(), [&](int v) { SetMuscleLevel(v); },
      [&](int v) { SetMusclePercentage(v); });
  add(
      CharismaLevel(), CharismaPercentage(), gain.CharismaPercentage(), [&](int v) { SetCharismaLevel(v); },
      [&](int v) { SetCharismaPercentage(v); });
}

}  // namespace MiniGameSystem::UI::Popups
