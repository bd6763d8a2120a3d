#pragma once
// The mutable record of the level loaded last, replaced by the level manager on
// every successful load; everybody else reads it through LevelManager::Session().
#include <optional>
#include <string>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/managers/LevelData.h"
#include "core/managers/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Managers {

class LevelManager::PrivateSessionData {
 public:
  // Reads the saved money, the game letter's configuration and the played-before flag now.
  PrivateSessionData(int levelIndex, const LevelData& levelData, MiniGameManager* miniGameTemplate);

  engine::Weak<MiniGameManager> MinigameManagerPrefab;
  int CurrentLevelIndex = 0;  // the growing index, not reduced modulo the play list
  GameData::LevelIDs CurrentLevelId = GameData::LevelIDs::Aa;
  std::optional<GameData::MiniGameTypes> MiniGameType;
  int MiniGameLevelIndex = 0;
  int Score = 0;
  int SecondaryScore = 0;
  std::string GameType;  // the game letter: "AH" for AHa
  bool IsPrimaryMoneyBubbledLevel = false;
  bool IsSecondaryMoneyBubbledLevel = false;
  std::string GameDescription;
  bool HasPlayedThisMiniGameBefore = false;
};

}  // namespace MiniGameSystem::Managers
