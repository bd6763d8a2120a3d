/*
 * Keeps one saved experience total and derives both the degree and the share of it from that
 * number, so the two cannot drift apart. Getters for experience and gender write a default when
 * the key is absent, so even a first read can save the store.
 */
#include "screens/micro_games/level_up/LevelUpSystemDataController.h"

#include <algorithm>

#include "platform/engine/Saturating.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

using engine::Preferences;

float LevelUpSystemDataController::RewardedPercent() const {
  // Not capped at 1: a reward larger than a degree gives more than a full bar.
  return static_cast<float>(rewardedXp) / static_cast<float>(SafeXpPerLevel());
}

float LevelUpSystemDataController::LevelCompletePercent() const {
  return static_cast<float>(levelUpXp) / static_cast<float>(SafeXpPerLevel());
}

int LevelUpSystemDataController::Xp_Get() const {
  if (!Preferences::HasKey(_dataPrefKey)) {
    Preferences::SetInt(_dataPrefKey, 0);
    Preferences::Save();
  }
  return Preferences::GetInt(_dataPrefKey);
}

void LevelUpSystemDataController::Xp_Raise(int xp) const {
  // Saturates at the integer limit instead of wrapping to a negative total, which would read as
  // degree 0.
  Preferences::SetInt(_dataPrefKey, engine::SaturatingAdd(Xp_Get(), xp));
  Preferences::Save();
}

// At 1000 per degree, 2300 gives degree 2 and a share of 0.3; a negative total counts as 0.
int LevelUpSystemDataController::Level_Get() const { return std::max(0, Xp_Get()) / SafeXpPerLevel(); }

float LevelUpSystemDataController::GetCurrentLevelPercent() const {
  return static_cast<float>(std::max(0, Xp_Get()) % SafeXpPerLevel()) / static_cast<float>(SafeXpPerLevel());
}

bool LevelUpSystemDataController::IsSettingsApplied() const {
  return Preferences::HasKey(_settingsAppliedPrefKey) && Preferences::GetInt(_settingsAppliedPrefKey) != 0;
}

void LevelUpSystemDataController::SettingsApplied_Set(bool value) const {
  Preferences::SetInt(_settingsAppliedPrefKey, value ? 1 : 0);
  Preferences::Save();
}

int LevelUpSystemDataController::Gender_Get() const {
  if (!Preferences::HasKey(_genderPrefKey)) {
    Preferences::SetInt(_genderPrefKey, Man);
    Preferences::Save();
  }
  return Preferences::GetInt(_genderPrefKey);
}

void LevelUpSystemDataController::Gender_Set(int value) const {
  // Out-of-range values are pulled to the nearest gender, so 5 is stored as 1.
  Preferences::SetInt(_genderPrefKey, std::clamp(value, Man, Woman));
  Preferences::Save();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
