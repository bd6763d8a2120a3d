/*
 * LoadFromStorage fills the fields, the getters answer from them, and each setter updates field
 * and store together. Until it has run, the numbers are 0 and both switches are off, whatever was
 * saved.
 */
#include "core/gamedata/GameDataBase.h"

#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::GameData {

using engine::Preferences;

void GameDataBase::LoadFromStorage() {
  _currentLevel = Preferences::GetInt(LEVELKEY, 0);
  _score = Preferences::GetInt(SCOREKEY, 0);
  _secondaryScore = Preferences::GetInt(SECONDARYSCOREKEY, 0);
  _currentKeyCount = Preferences::GetInt(REWARDEDKEYKEY, 0);
  // A missing key counts as 1, so vibration, like sound below, is on for a new player, while
  // levels, scores and counts start at 0. Any nonzero value reads as on.
  _vibration = Preferences::GetInt(VIBRATIONKEY, 1) != 0;
  _rewardedSpinCount = Preferences::GetInt(REWARDEDSPINKEY, 0);
  _soundSystemEnabled = Preferences::GetInt(SOUNDKEY, 1) != 0;
}

// Like the other setters, it stores the value as given, with no range check, and writes even when
// nothing changed.
void GameDataBase::SetCurrentLevel(int value) {
  _currentLevel = value;
  Preferences::SetInt(LEVELKEY, value);
}

void GameDataBase::SetRewardedSpinCount(int value) {
  _rewardedSpinCount = value;
  Preferences::SetInt(REWARDEDSPINKEY, value);
}

void GameDataBase::SetScore(int value) {
  _score = value;
  Preferences::SetInt(SCOREKEY, value);
}

void GameDataBase::SetSecondaryScore(int value) {
  _secondaryScore = value;
  Preferences::SetInt(SECONDARYSCOREKEY, value);
}

void GameDataBase::SetVibration(bool value) {
  _vibration = value;
  Preferences::SetInt(VIBRATIONKEY, value ? 1 : 0);
}

void GameDataBase::SetSound(bool value) {
  _soundSystemEnabled = value;
  Preferences::SetInt(SOUNDKEY, value ? 1 : 0);
}

void GameDataBase::SetCurrentKeyCount(int value) {
  _currentKeyCount = value;
  Preferences::SetInt(REWARDEDKEYKEY, value);
}

}  // namespace MiniGameSystem::GameData
