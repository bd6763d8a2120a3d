/*
 * Brings the game up in a fixed order and gives static access to its managers. Awake stores the
 * instance and waits for the configuration result; the first result leads to the managers being
 * looked up and the game data, the UI and the optional bridge being initialised. Two prefab lists
 * then load asynchronously, each feeding its own system manager, and once both are in the
 * remaining managers start, the level manager among them. An invalid list reference or a failed
 * load logs an error and leaves those remaining managers uninitialised.
 */
#include "core/managers/GameManager.h"

#include <any>

#include "core/animation/AnimationController.h"
#include "core/config/GameConfig.h"
#include "core/feedback/SoundManager.h"
#include "core/feedback/VibrationManager.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/ConnectionCheckerManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MGSBridge.h"
#include "core/managers/MicroGameSystemManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/managers/RateUsManager.h"
#include "core/managers/TutorialManager.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenState.h"
#include "platform/tween/Tween.h"
#include "services/remoteconfig/RCManager.h"

namespace MiniGameSystem::Managers {

using GameData::GameConfig;

GameManager* GameManager::Instance() { return statics->_instance.Get(); }

// Null while there is no instance or its handle is empty. InitializeManagers fills the handles, so
// code that runs earlier must check the result; the accessors below work the same way.
UI::UIManager* GameManager::UIManager() { return Instance() ? Instance()->_uiManager.Get() : nullptr; }
Managers::LevelManager* GameManager::LevelManager() { return Instance() ? Instance()->_levelManager.Get() : nullptr; }
Managers::GameDataManager* GameManager::GameDataManager() {
  return Instance() ? Instance()->_gameDataManager.Get() : nullptr;
}
Managers::AssetsManager* GameManager::AssetsManager() {
  return Instance() ? Instance()->_assetsManager.Get() : nullptr;
}
Managers::MiniGameSystemManager* GameManager::MiniGameSystemManager() {
  return Instance() ? Instance()->_miniGameSystemManager.Get() : nullptr;
}
Managers::MicroGameSystemManager* GameManager::MicroGameSystemManager() {
  return Instance() ? Instance()->_microGameSystemManager.Get() : nullptr;
}
Managers::TutorialManager* GameManager::TutorialManager() {
  return Instance() ? Instance()->_tutorialManager.Get() : nullptr;
}
Managers::SoundManager* GameManager::SoundManager() { return Instance() ? Instance()->_soundManager.Get() : nullptr; }
Managers::ConnectionCheckerManager* GameManager::ConnectionCheckerManager() {
  return Instance() ? Instance()->_connectionCheckerManager.Get() : nullptr;
}

// ---- start-up ----

void GameManager::Awake() {
  statics->_levelUpSystemOnScreen = false;
  VibrationManager::Initialize();
  engine::Tween::Init(TweenCapacity);
  // Stored before the fetch check below, because that check can run InitializeManagers within this
  // call, and managers started there look each other up through the instance.
  statics->_instance = this;
  engine::Screen::SetTargetFrameRate(TargetFrameRate);
  engine::Input::SetMultiTouchEnabled(true);

  Zembrio::Orvelle::RCManager::FetchingCompleted.Add(this, &GameManager::SetLevelOrderAndInitialize);
  // The usual case: the result came before the main scene started, and was applied already.
  if (Zembrio::Orvelle::RCManager::IsFetchingCompleted()) SetLevelOrderAndInitialize(false);
}

// False means that no level order is read here, either because the fetch failed or because its
// result was applied earlier. The start-up goes ahead in both cases.
void GameManager::SetLevelOrderAndInitialize(bool fetchSuccessful) {
  Zembrio::Orvelle::RCManager::FetchingCompleted.Remove(this, &GameManager::SetLevelOrderAndInitialize);
  // A second run would subscribe the session handlers and initialise the managers again.
  if (_startupStarted) return;
  _startupStarted = true;
  // An absent key reads as empty, which the parser leaves alone.
  if (fetchSuccessful) GameConfig::LevelOrderParser(Zembrio::Orvelle::RCManager::GetStringSetting("LevelOrder", ""));
  InitializeManagers();
}

void GameManager::InitializeManagers() {
  // Comes after a fetched order has been handed to LevelOrderParser, and runs also when there was
  // none.
  GameConfig::LevelOrderParse();

  // Added before the other managers start, so the popup opens before the level's result is saved.
  Managers::LevelManager::LevelSessionCompleted.Add(this, &GameManager::OnLevelSessionCompleted);
  Managers::LevelManager::LevelSessionStarted.Add(this, &GameManager::OnLevelSessionStarted);

  gameObject().AddComponent<AnimationController>();

  const engine::GameObject& root = gameObject();
  _assetsManager = root.GetComponentInChildren<Managers::AssetsManager>();
  _gameDataManager = root.GetComponentInChildren<Managers::GameDataManager>();
  _uiManager = root.GetComponentInChildren<UI::UIManager>();
  _miniGameSystemManager = root.GetComponentInChildren<Managers::MiniGameSystemManager>();
  _microGameSystemManager = root.GetComponentInChildren<Managers::MicroGameSystemManager>();
  _tutorialManager = root.GetComponentInChildren<Managers::TutorialManager>();
  _levelManager = root.GetComponentInChildren<Managers::LevelManager>();
  _rateUsManager = root.GetComponentInChildren<Managers::RateUsManager>();
  _soundManager = root.GetComponentInChildren<Managers::SoundManager>();
  _connectionCheckerManager = root.GetComponentInChildren<Managers::ConnectionCheckerManager>();
  // Set directly instead of through Initialize, so a missing assets manager leaves the instance
  // null and does not stop the start-up.
  Managers::AssetsManager::statics->_instance = _assetsManager;
  FindCallableBridge();

  // A missing manager stops the start-up where it is first needed.
  if (!_gameDataManager) {
    engine::Debug::LogError("GameManager: no GameDataManager under the game manager; start-up stops");
    return;
  }
  // Subscribed before the data manager is initialised, so that a request raised during that step
  // would be heard.
  Managers::GameDataManager::SubscriptionsRequested.Add(&Managers::LevelManager::ConnectGameDataManager);
  _gameDataManager->Initialize();
  if (!_uiManager) {
    engine::Debug::LogError("GameManager: no UIManager under the game manager; start-up stops");
    return;
  }
  _uiManager->Initialize();
  // The bridge is optional: its absence does not end the start-up, unlike that of the data or UI
  // manager.
  if (Managers::MGSBridge* bridge = _mgsBridge.Get()) bridge->Initialize(*this);

  if (!MiniGamesPrefabListAssetReference.RuntimeKeyIsValid()) {
    engine::Debug::LogError("Address of mini games list is not valid");
    return;
  }
  // The loads may complete after this manager is destroyed, so the callbacks hold a weak handle
  // and then do nothing.
  engine::Weak<GameManager> self(this);
  _miniGameLoadHandle = MiniGamesPrefabListAssetReference.LoadAssetAsync<Managers::MiniGamesPrefabList>();
  _miniGameLoadHandle->OnCompleted([self](engine::AssetLoadHandle<Managers::MiniGamesPrefabList>& handle) {
    if (GameManager* manager = self.Get()) manager->OnMiniGameListLoaded(handle);
  });

  if (!MicroGamesPrefabListAssetReference.RuntimeKeyIsValid()) {
    engine::Debug::LogError("Address of micro games list is not valid");
    return;
  }
  // Requested without waiting for the mini-game list, so the two loads may complete in either
  // order.
  _microGameLoadHandle = MicroGamesPrefabListAssetReference.LoadAssetAsync<Managers::MicroGamesPrefabList>();
  _microGameLoadHandle->OnCompleted([self](engine::AssetLoadHandle<Managers::MicroGamesPrefabList>& handle) {
    if (GameManager* manager = self.Get()) manager->OnMicroGameListLoaded(handle);
  });
}

// Finding a bridge among the children is what turns the callable mode on.
void GameManager::FindCallableBridge() {
  _mgsBridge = gameObject().GetComponentInChildren<Managers::MGSBridge>();
  _isCallableMGS = static_cast<bool>(_mgsBridge);
}

void GameManager::OnMiniGameListLoaded(engine::AssetLoadHandle<Managers::MiniGamesPrefabList>& handle) {
  // Returning here leaves the list unset, so the test in RunRemainingInitializers keeps failing
  // even when the micro-game list arrives.
  if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !handle.Result()) {
    engine::Debug::LogError("Loading asset from reference was not succeded!");
    return;
  }
  _miniGamesPrefabList = handle.Result();
  if (!_miniGameSystemManager) {
    engine::Debug::LogError("GameManager: no MiniGameSystemManager under the game manager; start-up stops");
    return;
  }
  // Must come before the call below, which can go on to start the level manager.
  _miniGameSystemManager->Initialize(*_miniGamesPrefabList);
  RunRemainingInitializers();
}

void GameManager::OnMicroGameListLoaded(engine::AssetLoadHandle<Managers::MicroGamesPrefabList>& handle) {
  if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !handle.Result()) {
    engine::Debug::LogError("Loading asset from reference was not succeded!");
    return;
  }
  _microGamesPrefabList = handle.Result();
  if (!_microGameSystemManager) {
    engine::Debug::LogError("GameManager: no MicroGameSystemManager under the game manager; start-up stops");
    return;
  }
  _microGameSystemManager->Initialize(*_microGamesPrefabList);
  // Returns at once if the mini-game list is still loading; OnMiniGameListLoaded then makes the
  // call that gets through.
  RunRemainingInitializers();
}

void GameManager::RunRemainingInitializers() {
  // Both lists must be in; whichever completes last runs this, once.
  if (!_miniGamesPrefabList || !_microGamesPrefabList || _remainingInitializersRun) return;
  _remainingInitializersRun = true;
  // The five are tested together before the first is initialised, so a missing one does not leave
  // the group half started.
  if (!_tutorialManager || !_rateUsManager || !_soundManager || !_levelManager || !_connectionCheckerManager) {
    engine::Debug::LogError("GameManager: a manager is missing under the game manager; start-up stops");
    return;
  }
  _tutorialManager->Initialize();
  _rateUsManager->Initialize();
  _soundManager->Initialize(SoundManagerSoundsList);
  // Set before the level manager is initialised, so code run from that step already reads the flag
  // as true.
  statics->_initialized = true;
  static const Managers::LevelDataList noLevels;
  // An unset level list is passed on as an empty one.
  const Managers::LevelDataList& levels = LevelManagerLevelList ? *LevelManagerLevelList : noLevels;
  _levelManager->Initialize(levels.Levels, _miniGamesPrefabList, std::nullopt);
  // Follows the level manager, so a level loaded in that step finds the popup through the handle
  // that ConnectionCheckerManager::Popup falls back on.
  _connectionCheckerManager->Initialize();
}

// The results are copied into a std::any, so the receiver must cast to exactly
// MiniGameFinishArray. Without a UI manager no popup is shown.
void GameManager::OnLevelSessionCompleted(const Managers::MiniGameFinishArray& parameters) {
  if (UI::UIManager* ui = _uiManager.Get())
    ui->ChangeToPopup(UI::PopupTypes::LevelCompletePopup, std::any(parameters), nullptr);
}

}  // namespace MiniGameSystem::Managers
