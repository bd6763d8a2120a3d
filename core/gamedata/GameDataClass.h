#pragma once
// The saved-data record the game uses: the base values plus a 30-day calendar of
// completed days and the player's attribute totals.
#include <array>
#include <string_view>

#include "core/gamedata/AttributeLevels.h"
#include "core/gamedata/GameDataBase.h"

namespace MiniGameSystem::GameData {

class GameDataClass : public GameDataBase {
 public:
  static constexpr std::string_view DAYSUCCESSFULLYCOMPLETEDKEY = "__DAYSUCCESSFULLYCOMPLETEDKEY__";
  static constexpr int DayCount = 30;

  GameDataClass() = default;

  void LoadFromStorage() override;
  // A level index that is a multiple of 30 (0 included) starts a new calendar.
  void LevelSessionStarted() override;

  void ResetDays();
  // Indexes outside 0..29 are logged and ignored (read as not done).
  void SetDay(int index, bool value);
  bool GetDay(int index) const;

  MiniGameSystem::UI::Popups::AttributeLevels& AttributeLevels() { return _attributeLevels; }
  const MiniGameSystem::UI::Popups::AttributeLevels& AttributeLevels() const { return _attributeLevels; }
  // Replaces the record in memory; writes nothing.
  void SetAttributeLevels(const MiniGameSystem::UI::Popups::AttributeLevels& levels) { _attributeLevels = levels; }

  static std::string DayKey(int index);

 private:
  std::array<bool, DayCount> _days{};
  MiniGameSystem::UI::Popups::AttributeLevels _attributeLevels;
};

}  // namespace MiniGameSystem::GameData
