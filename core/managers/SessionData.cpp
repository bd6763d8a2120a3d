/*
 * Answers questions about the current level by looking the record up afresh on each call, through
 * a weak reference to the level manager. The getters share one lookup and substitute a neutral
 * value when it finds nothing, so callers need a null check for the template pointer alone.
 */
#include "core/managers/SessionData.h"

#include "core/managers/PrivateSessionData.h"

namespace MiniGameSystem::Managers {

// Null both when the manager is gone and when it holds no record. The pointer must not be kept
// across a load, which replaces the record.
const LevelManager::PrivateSessionData* LevelManager::SessionData::Record() const {
  const LevelManager* owner = _owner.Get();
  return owner ? owner->_currentSession.get() : nullptr;
}

// Can be null even with a record, because the record holds the template weakly.
MiniGameManager* LevelManager::SessionData::MiniGameManagerPrefab() const {
  const PrivateSessionData* r = Record();
  return r ? r->MinigameManagerPrefab.Get() : nullptr;
}

// The fallback Aa is also an ordinary level id, so the result cannot tell a missing session from
// that level.
GameData::LevelIDs LevelManager::SessionData::CurrentLevelID() const {
  const PrivateSessionData* r = Record();
  return r ? r->CurrentLevelId : GameData::LevelIDs::Aa;
}

int LevelManager::SessionData::CurrentLevelIndex() const {
  const PrivateSessionData* r = Record();
  return r ? r->CurrentLevelIndex : 0;
}

int LevelManager::SessionData::ModdedLevelIndex() const {
  const int index = CurrentLevelIndex();
  const LevelManager* owner = _owner.Get();
  const int count = owner ? static_cast<int>(owner->_levels.size()) : 0;
  if (count <= 0) return index;
  // With 10 levels, index 23 gives 3; index -3 leaves a remainder of -3, which becomes 7.
  const int modded = index % count;
  return modded < 0 ? modded + count : modded;  // a corrupt negative index still names a level
}

GameData::MiniGameTypes LevelManager::SessionData::MiniGameType() const {
  const PrivateSessionData* r = Record();
  return r && r->MiniGameType ? *r->MiniGameType : static_cast<GameData::MiniGameTypes>(0);
}

// The saved money as it was when the record was built, not the present balance.
int LevelManager::SessionData::Score() const {
  const PrivateSessionData* r = Record();
  return r ? r->Score : 0;
}

int LevelManager::SessionData::SecondaryScore() const {
  const PrivateSessionData* r = Record();
  return r ? r->SecondaryScore : 0;
}

int LevelManager::SessionData::MiniGameLevelIndex() const {
  const PrivateSessionData* r = Record();
  return r ? r->MiniGameLevelIndex : 0;
}

bool LevelManager::SessionData::IsPrimaryMoneyBubbledLevel() const {
  const PrivateSessionData* r = Record();
  return r && r->IsPrimaryMoneyBubbledLevel;
}

bool LevelManager::SessionData::IsSecondaryMoneyBubbledLevel() const {
  const PrivateSessionData* r = Record();
  return r && r->IsSecondaryMoneyBubbledLevel;
}

bool LevelManager::SessionData::HasPlayedThisMiniGameBefore() const {
  const PrivateSessionData* r = Record();
  return r && r->HasPlayedThisMiniGameBefore;
}

std::string LevelManager::SessionData::GameDescription() const {
  const PrivateSessionData* r = Record();
  return r ? r->GameDescription : std::string();
}

std::string LevelManager::SessionData::GameType() const {
  const PrivateSessionData* r = Record();
  return r ? r->GameType : std::string();
}

}  // namespace MiniGameSystem::Managers
