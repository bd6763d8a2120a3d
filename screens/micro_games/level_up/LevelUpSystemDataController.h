#pragma once
// The saved state of the level-up system: total experience, the doctor's gender
// and whether the first-open settings were applied. Every write saves the store.
#include <string>

#include "platform/engine/Component.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

struct LevelUpXpSettings {
  int xpPerLevel = 1000;
  int levelUpXp = 200;   // added when the screen opens after a won level
  int rewardedXp = 200;  // added by the screen's rewarded ad
};

class LevelUpSystemDataController : public engine::Component, public LevelUpXpSettings {
 public:
  static constexpr int Man = 0;
  static constexpr int Woman = 1;

  std::string _dataPrefKey = "_LevelUpSystemXp";
  std::string _settingsAppliedPrefKey = "LevelUpSystemSettingsApplied";
  std::string _genderPrefKey = "LevelUpSystemGender";

  LevelUpSystemDataController() : Component(NoUpdates{}) {}

  int LevelUpXp() const { return levelUpXp; }
  int RewardedXp() const { return rewardedXp; }
  int XpPerLevel() const { return xpPerLevel; }
  float RewardedPercent() const;
  float LevelCompletePercent() const;

  int Xp_Get() const;
  void Xp_Raise(int xp) const;
  // The degree, 0-based.
  int Level_Get() const;
  // The share of the current degree already earned, 0..1.
  float GetCurrentLevelPercent() const;
  bool IsSettingsApplied() const;
  void SettingsApplied_Set(bool value) const;
  int Gender_Get() const;
  void Gender_Set(int value) const;

 private:
  // A scene whose degree size is not positive would divide by zero.
  int SafeXpPerLevel() const { return xpPerLevel > 0 ? xpPerLevel : 1; }
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
