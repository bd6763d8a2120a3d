#pragma once
// The player's saved progress: loaded from the preference store once, and each value
// written back the moment it changes (write-through setters). Booleans are 1 and 0.
#include <string_view>

namespace MiniGameSystem::GameData {

class GameDataBase {
 public:
  static constexpr std::string_view LEVELKEY = "__FISHLEVELSAVEKEY__";
  static constexpr std::string_view SCOREKEY = "__SCORESAVEKEY__";
  static constexpr std::string_view SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
  static constexpr std::string_view VIBRATIONKEY = "__VIBRATIONKEY__";
  static constexpr std::string_view SOUNDKEY = "__SOUNDKEY";
  static constexpr std::string_view REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
  static constexpr std::string_view REWARDEDSPINKEY = "__REWARDEDSPINKEY";

  virtual ~GameDataBase() = default;
  GameDataBase(const GameDataBase&) = delete;
  GameDataBase& operator=(const GameDataBase&) = delete;

  virtual void LoadFromStorage();

  // Called by the game data manager when a level starts, restarts and completes.
  virtual void LevelSessionStarted() {}
  virtual void LevelSessionRestarted() {}
  virtual void LevelSessionFinished() {}

  virtual int CurrentLevel() const { return _currentLevel; }
  virtual void SetCurrentLevel(int value);
  virtual int RewardedSpinCount() const { return _rewardedSpinCount; }
  virtual void SetRewardedSpinCount(int value);
  virtual int Score() const { return _score; }
  virtual void SetScore(int value);
  virtual int SecondaryScore() const { return _secondaryScore; }
  virtual void SetSecondaryScore(int value);
  virtual bool Vibration() const { return _vibration; }
  virtual void SetVibration(bool value);
  virtual bool Sound() const { return _soundSystemEnabled; }
  virtual void SetSound(bool value);
  virtual int CurrentKeyCount() const { return _currentKeyCount; }
  virtual void SetCurrentKeyCount(int value);

 protected:
  GameDataBase() = default;

  int _score = 0;
  int _secondaryScore = 0;
  int _currentLevel = 0;
  int _currentKeyCount = 0;
  bool _vibration = false;
  int _rewardedSpinCount = 0;
  bool _soundSystemEnabled = false;
};

}  // namespace MiniGameSystem::GameData
