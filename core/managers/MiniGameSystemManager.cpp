#include "core/managers/MiniGameSystemManager.h"

#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/TypeRegistry.h"

namespace MiniGameSystem::Managers {

engine::Event<GameData::MiniGameTypes> MiniGameSystemManager::MiniGameStarted;
engine::Event<GameData::MiniGameTypes, const MiniGameFinishArray&> MiniGameSystemManager::MiniGameFinished;
engine::Event<> MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption;
engine::Event<> MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption;
engine::Event<int, const GameData::FeedbackTypes&> MiniGameSystemManager::MiniGameScored;
engine::Event<int, const GameData::FeedbackTypes&> MiniGameSystemManager::MiniGameSecondaryScored;

namespace {
[[maybe_unused]] const int resetRegistered =
    engine::StaticReset::Register([] { MiniGameSystemManager::ResetStatics(); });

// The services layer finds the start event by name to learn that the main scene runs.
[[maybe_unused]] const bool typeRegistered = [] {
  engine::TypeRegistry::Instance()
      .Register("MiniGameSystem.Managers.MiniGameSystemManager")
      .Event("MiniGameStarted", MiniGameSystemManager::MiniGameStarted);
  return true;
}();
}  // namespace

void MiniGameSystemManager::ResetStatics() {
  MiniGameStarted.Clear();
  MiniGameFinished.Clear();
  MiniGameRestartedWithoutOwnRestartOption.Clear();
  MiniGameRestartedWithHasOwnRestartOption.Clear();
  MiniGameScored.Clear();
  MiniGameSecondaryScored.Clear();
}

void MiniGameSystemManager::Initialize(const MiniGamesPrefabList& miniGamesPrefabList) {
  _minigameAssetReferenceList = miniGamesPrefabList.MiniGamePrefabs;
  LevelManager::LevelDataLoaded.Add(this, &MiniGameSystemManager::OnLevelDataLoaded);
}

void MiniGameSystemManager::OnLevelDataLoaded(bool restarted) {
  const LevelManager::SessionData* session = LevelManager::Session();
  if (!session) return;
  engine::Debug::LogFormat("MiniGameSystemManager: level {} ({}) is ready{}; starting mini-games is not built yet",
                           session->CurrentLevelIndex(), GameData::ToString(session->CurrentLevelID()),
                           restarted ? " again" : "");
}

}  // namespace MiniGameSystem::Managers
