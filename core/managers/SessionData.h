#pragma once
// The read-only view of the current level, created once by the level manager:
// every member reads the record of the level loaded last at the moment it is
// read. Before the first load the members read as zero and empty.
#include <string>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/managers/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Managers {

class LevelManager::SessionData {
 public:
  explicit SessionData(LevelManager& owner) : _owner(owner) {}

  // The template's mini-game component, to instantiate.
  MiniGameManager* MiniGameManagerPrefab() const;
  GameData::LevelIDs CurrentLevelID() const;
  int CurrentLevelIndex() const;
  // CurrentLevelIndex modulo the play-list length (the index itself for an empty list).
  int ModdedLevelIndex() const;
  // The value 0 when the record has no kind.
  GameData::MiniGameTypes MiniGameType() const;
  int Score() const;
  int SecondaryScore() const;
  int MiniGameLevelIndex() const;
  bool IsPrimaryMoneyBubbledLevel() const;
  bool IsSecondaryMoneyBubbledLevel() const;
  // As it was when the level loaded.
  bool HasPlayedThisMiniGameBefore() const;
  std::string GameDescription() const;
  // The game letter, e.g. "AH" for AHa.
  std::string GameType() const;

 private:
  friend class LevelManager;
  const PrivateSessionData* Record() const;

  engine::Weak<LevelManager> _owner;
};

}  // namespace MiniGameSystem::Managers
