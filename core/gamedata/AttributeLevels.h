#pragma once
// Brain, muscle and charisma, each a level and a percentage towards the next one.
// Either the player's saved totals (bound to their preference keys, read on first
// use and written at once) or the gain of one level (plain values, no storage).
#include <climits>
#include <string_view>

namespace MiniGameSystem::UI::Popups {

class AttributeLevels {
 public:
  static constexpr std::string_view BRAINLEVELKEY = "__BRAINLEVEL__";
  static constexpr std::string_view MUSCLELEVELKEY = "__MUSCLELEVELKEY__";
  static constexpr std::string_view CHARISMALEVELKEY = "__CHARISMALEVELKEY__";
  static constexpr std::string_view BRAINPERCENTAGEKEY = "__BRAINPERCENTAGE__";
  static constexpr std::string_view MUSCLEPERCENTAGEKEY = "__MUSCLEPERCENTAGEKEY__";
  static constexpr std::string_view CHARISMAPERCENTAGEKEY = "__CHARISMAPERCENTAGEKEY__";

  // The saved totals: all six values unread.
  AttributeLevels();
  // A gain.
  AttributeLevels(int brainLevel, int muscleLevel, int charismaLevel, int brainPercentage, int musclePercentage,
                  int charismaPercentage);

  bool IsSavedTotals() const { return _savedTotals; }

  int BrainLevel() const { return Read(_brainLevel, BRAINLEVELKEY); }
  int MuscleLevel() const { return Read(_muscleLevel, MUSCLELEVELKEY); }
  int CharismaLevel() const { return Read(_charismaLevel, CHARISMALEVELKEY); }
  int BrainPercentage() const { return Read(_brainPercentage, BRAINPERCENTAGEKEY); }
  int MusclePercentage() const { return Read(_musclePercentage, MUSCLEPERCENTAGEKEY); }
  int CharismaPercentage() const { return Read(_charismaPercentage, CHARISMAPERCENTAGEKEY); }

  void SetBrainLevel(int value) { Write(_brainLevel, BRAINLEVELKEY, value); }
  void SetMuscleLevel(int value) { Write(_muscleLevel, MUSCLELEVELKEY, value); }
  void SetCharismaLevel(int value) { Write(_charismaLevel, CHARISMALEVELKEY, value); }
  void SetBrainPercentage(int value) { Write(_brainPercentage, BRAINPERCENTAGEKEY, value); }
  void SetMusclePercentage(int value) { Write(_musclePercentage, MUSCLEPERCENTAGEKEY, value); }
  void SetCharismaPercentage(int value) { Write(_charismaPercentage, CHARISMAPERCENTAGEKEY, value); }

  // Adds a won level's percentages; reaching 100 adds one level (at most one per call)
  // and keeps the remainder. The gain's levels are not used.
  void AddAttributesLevel(const AttributeLevels& gain);

 private:
  static constexpr int Unread = INT_MIN;

  int Read(int& field, std::string_view key) const;
  void Write(int& field, std::string_view key, int value);

  bool _savedTotals;
  // Read lazily for the saved totals, hence mutable.
  mutable int _brainLevel;
  mutable int _muscleLevel;
  mutable int _charismaLevel;
  mutable int _brainPercentage;
  mutable int _musclePercentage;
  mutable int _charismaPercentage;
};

}  // namespace MiniGameSystem::UI::Popups
