/*
 * Fills the record of one level load by copying the level's data and the saved money and looking
 * up its game letter in the configuration and the preferences, so later changes to those values do
 * not reach it.
 */
#include "core/managers/PrivateSessionData.h"

#include "core/config/GameConfig.h"
#include "core/gamedata/GameDataManager.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::Managers {

using GameData::GameConfig;

// GameType must stay declared before the four members initialised from it, because C++ initialises
// members in declaration order, not in the order written here.
LevelManager::PrivateSessionData::PrivateSessionData(int levelIndex, const LevelData& levelData,
                                                     MiniGameManager* miniGameTemplate)
    : MinigameManagerPrefab(miniGameTemplate),
      CurrentLevelIndex(levelIndex),
      CurrentLevelId(levelData.LevelID()),
      MiniGameType(levelData.MiniGameType()),
      MiniGameLevelIndex(levelData.MiniGameLevel()),
      Score(GameDataManager::Score()),
      SecondaryScore(GameDataManager::SecondaryScore()),
      GameType(GameData::GameLetterOf(levelData.LevelID())),
      IsPrimaryMoneyBubbledLevel(GameConfig::CanGameShowPrimaryMoneyBubble(GameType)),
      IsSecondaryMoneyBubbledLevel(GameConfig::CanGameShowSecondaryMoneyBubble(GameType)),
      GameDescription(GameConfig::GetMiniGameDescription(GameType)),
      HasPlayedThisMiniGameBefore(engine::Preferences::GetInt(std::string(MiniGamePlayedKeyPrefix) + GameType, 0) > 0) {
}

}  // namespace MiniGameSystem::Managers
