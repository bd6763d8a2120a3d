/*
 * Fills level records once at construction; the class has no setters, so a record changes only
 * when a whole one is assigned over it.
 */
#include "core/managers/LevelData.h"

#include <utility>

namespace MiniGameSystem::Managers {

// Leaves the name empty and the identifier at its default, Aa.
LevelData::LevelData(GameData::MiniGameTypes miniGameType, int miniGameLevelIndex)
    : _miniGameType(miniGameType), _miniGameLevelIndex(miniGameLevelIndex) {}

LevelData::LevelData(std::string levelName, GameData::LevelIDs levelID, GameData::MiniGameTypes miniGameType,
                     int miniGameLevelIndex)
    : _levelName(std::move(levelName)),
      _levelID(levelID),
      _miniGameType(miniGameType),
      _miniGameLevelIndex(miniGameLevelIndex) {}

}  // namespace MiniGameSystem::Managers
