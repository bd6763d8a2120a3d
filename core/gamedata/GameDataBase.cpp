#include "core/gamedata/GameDataBase.h"

#include "platform/prefs/PlayerPrefs.h"

namespace MiniGameSystem::GameData {

using engine::PlayerPrefs;

void GameDataBase::LoadFromStorage() {
  _currentLevel = PlayerPrefs::GetInt(LEVELKEY, 0);
  _score = PlayerPrefs::GetInt(SCOREKEY, 0);
  _secondaryScore = PlayerPrefs::GetInt(SECONDARYSCOREKEY, 0);
  _currentKeyCount = PlayerPrefs::GetInt(REWARDEDKEYKEY, 0);
  _vibration = PlayerPrefs::GetInt(VIBRATIONKEY, 1) != 0;
  _rewardedSpinCount = PlayerPrefs::GetInt(REWARDEDSPINKEY, 0);
  _soundSystemEnabled = PlayerPrefs::GetInt(SOUNDKEY, 1) != 0;
}

void GameDataBase::SetCurrentLevel(int value) {
  _currentLevel = value;
  PlayerPrefs::SetInt(LEVELKEY, value);
}

void GameDataBase::SetRewardedSpinCount(int value) {
  _rewardedSpinCount = value;
  PlayerPrefs::SetInt(REWARDEDSPINKEY, value);
}

void GameDataBase::SetScore(int value) {
  _score = value;
  PlayerPrefs::SetInt(SCOREKEY, value);
}

void GameDataBase::SetSecondaryScore(int value) {
  _secondaryScore = value;
  PlayerPrefs::SetInt(SECONDARYSCOREKEY, value);
}

void GameDataBase::SetVibration(bool value) {
  _vibration = value;
  PlayerPrefs::SetInt(VIBRATIONKEY, value ? 1 : 0);
}

void GameDataBase::SetSound(bool value) {
  _soundSystemEnabled = value;
  PlayerPrefs::SetInt(SOUNDKEY, value ? 1 : 0);
}

void GameDataBase::SetCurrentKeyCount(int value) {
  _currentKeyCount = value;
  PlayerPrefs::SetInt(REWARDEDKEYKEY, value);
}

}  // namespace MiniGameSystem::GameData
