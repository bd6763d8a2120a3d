/*
 * Mirrors the completed-day calendar between an in-memory array and Preferences, one integer key
 * per day. LoadFromStorage fills the array once, then SetDay and ResetDays write both copies
 * together, so GetDay can answer from memory alone. LevelSessionStarted clears the calendar
 * according to the level index of the current session.
 */
#include "core/gamedata/GameDataClass.h"

#include <string>

#include <fmt/format.h>

#include "core/gamedata/GameDataManager.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::GameData {

using engine::Preferences;

std::string GameDataClass::DayKey(int index) { return fmt::format("{}{}", DAYSUCCESSFULLYCOMPLETEDKEY, index); }

void GameDataClass::LoadFromStorage() {
  GameDataBase::LoadFromStorage();
  // Attribute totals go back to their defaults on each load; SetAttributeLevels has to be called
  // again afterwards.
  _attributeLevels = MiniGameSystem::UI::Popups::AttributeLevels();
  for (int i = 0; i < DayCount; ++i) _days[static_cast<std::size_t>(i)] = Preferences::GetInt(DayKey(i), 0) == 1;
}

void GameDataClass::LevelSessionStarted() {
  const std::optional<Managers::LevelSessionInfo> session = Managers::GameDataManager::CurrentSession();
  if (!session) return;
  // Index 60 clears the calendar and 61 keeps it; without a session the check above leaves every
  // day as it is.
  if (session->CurrentLevelIndex % DayCount == 0) ResetDays();
}

void GameDataClass::ResetDays() {
  for (int i = 0; i < DayCount; ++i) {
    _days[static_cast<std::size_t>(i)] = false;
    Preferences::SetInt(DayKey(i), 0);
  }
}

void GameDataClass::SetDay(int index, bool value) {
  if (index < 0 || index >= DayCount) {
    engine::Debug::LogError(fmt::format("Day index {} is outside the {}-day calendar", index, DayCount));
    return;
  }
  _days[static_cast<std::size_t>(index)] = value;
  Preferences::SetInt(DayKey(index), value ? 1 : 0);
}

bool GameDataClass::GetDay(int index) const {
  if (index < 0 || index >= DayCount) return false;
  return _days[static_cast<std::size_t>(index)];
}

}  // namespace MiniGameSystem::GameData
