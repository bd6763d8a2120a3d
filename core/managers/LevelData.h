#pragma once
// One level: its identifier, the mini-game kind that plays it and the variant
// index handed to that mini-game.
#include <string>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"

namespace MiniGameSystem::Managers {

class LevelData {
 public:
  LevelData() = default;
  LevelData(GameData::MiniGameTypes miniGameType, int miniGameLevelIndex);
  LevelData(std::string levelName, GameData::LevelIDs levelID, GameData::MiniGameTypes miniGameType,
            int miniGameLevelIndex);

  const std::string& LevelName() const { return _levelName; }
  GameData::LevelIDs LevelID() const { return _levelID; }
  GameData::MiniGameTypes MiniGameType() const { return _miniGameType; }
  int MiniGameLevel() const { return _miniGameLevelIndex; }

 private:
  std::string _levelName;  // for the level's authors only
  GameData::LevelIDs _levelID = GameData::LevelIDs::Aa;
  GameData::MiniGameTypes _miniGameType = GameData::MiniGameTypes::BugTherapy;
  int _miniGameLevelIndex = 0;
};

}  // namespace MiniGameSystem::Managers
