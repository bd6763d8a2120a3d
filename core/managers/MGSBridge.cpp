/*
 * Moves play from a host world into a mini-game called by kind and variant, and back again.
 * LoadLevel takes a snapshot through the mini-game host, then hides the world in the callback and
 * passes the request to the level manager. Play returns in three ways: ReturnToMainWorld ends a
 * running mini-game behind a second snapshot, while a closed level-end popup and a failed load
 * show the world directly. The bridge holds its world weakly and looks it up again at each step.
 */
#include "core/managers/MGSBridge.h"

#include "core/gamedata/GameDataManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/GamePanelUI.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/RenderSettings.h"

namespace MiniGameSystem::Managers {

namespace {

void ShowTransition() {
  if (UI::UIManager* ui = GameManager::UIManager())
    ui->ShowTransition(UI::TransitionParticleTypes::PrimarySetParticles);
}

void OpenPanelHideableObjects() {
  UI::UIManager* ui = GameManager::UIManager();
  if (!ui) return;
  if (auto* panel = ui->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel)) panel->OpenHideableObjects();
}
}  // namespace

// Publishes the instance before the world's own Initialize, so that code run from there can
// already reach the bridge. A missing world is logged but leaves the bridge registered.
void MGSBridge::Initialize(Managers::GameManager& gameManager) {
  statics->_instance = this;
  _gameManager = &gameManager;
  if (CallableMGSMainWorld* world = _callableMGSMainWorld.Get())
    world->Initialize();
  else
    engine::Debug::LogError("MGSBridge: no host world is set; mini-games cannot be called");
}

void MGSBridge::EnableWorld() {
  if (CallableMGSMainWorld* world = _callableMGSMainWorld.Get()) world->Enable();
}

void MGSBridge::DisableWorld() {
  if (CallableMGSMainWorld* world = _callableMGSMainWorld.Get()) world->Disable();
}

void MGSBridge::SetWorldActive(bool active) {
  if (CallableMGSMainWorld* world = _callableMGSMainWorld.Get()) world->gameObject().SetActive(active);
}

void MGSBridge::LoadLevel(GameData::MiniGameTypes type, int levelIndex, bool restarted) {
  MiniGameSystemManager* host = GameManager::MiniGameSystemManager();
  Managers::LevelManager* levels = GameManager::LevelManager();
  CallableMGSMainWorld* world = _callableMGSMainWorld.Get();
  // Checked before the transition starts, so a refused call changes nothing on screen.
  if (!host || !levels || !world) {
    engine::Debug::LogError("MGSBridge: LoadLevel needs the mini-game host, the level manager and a host world");
    return;
  }
  ShowTransition();
  engine::Weak<MGSBridge> self(this);
  host->Snapshot(world->Camera(), false, [self, type, levelIndex, restarted] {
    MGSBridge* bridge = self.Get();
    if (!bridge) return;
    // The world is hidden only here, once the snapshot has been taken, because the snapshot needs
    // its camera still showing it. The level manager is fetched again, since the pointer checked
    // above may be stale by the time this runs.
    bridge->SetWorldActive(false);
    if (Managers::LevelManager* manager = GameManager::LevelManager())
      manager->LoadLevelForCallableMGS(type, levelIndex, restarted);
  });
}

void MGSBridge::RestartLevel(MiniGameManager& currentMinigame, int levelIndex) {
  if (Managers::LevelManager* levels = GameManager::LevelManager())
    levels->RestartLevelForCallableMGS(currentMinigame.GameType(), levelIndex);
}

// Refreshes the world and restores the panel and lighting first, then swaps the mini-game for the
// world in the snapshot callback. A null mini-game is accepted: the snapshot gets no camera and
// the callback just shows the world.
void MGSBridge::ReturnToMainWorld(MiniGameManager* currentMinigameManager, bool showTransition) {
  if (showTransition) ShowTransition();
  if (CallableMGSMainWorld* world = _callableMGSMainWorld.Get()) world->RefreshWorld();
  OpenPanelHideableObjects();
  RestoreDefaultReflectionsAndAmbient();

  MiniGameSystemManager* host = GameManager::MiniGameSystemManager();
  if (!host) {
    engine::Debug::LogError("MGSBridge: ReturnToMainWorld needs the mini-game host");
    return;
  }
  engine::Weak<MiniGameManager> miniGame(currentMinigameManager);
  engine::Weak<MGSBridge> self(this);
  host->Snapshot(currentMinigameManager ? currentMinigameManager->MiniGameCamera() : nullptr, false, [self, miniGame] {
    MGSBridge* bridge = self.Get();
    if (!bridge) return;
    // Disposed by the host as a restart disposes it, so nothing stays wired to the
    // destroyed instance and the host no longer takes it for the running one.
    if (MiniGameManager* instance = miniGame.Get()) {
      instance->gameObject().SetActive(false);
      MiniGameSystemManager* current = GameManager::MiniGameSystemManager();
      // The host can dispose only its current mini-game. If another one has taken that place,
      // disposing would end the wrong game, so this instance is destroyed on its own.
      if (current && MiniGameSystemManager::CurrentMiniGameManager() == instance)
        current->DisposeCurrentMiniGame();
      else
        bridge->world().Destroy(&instance->gameObject());
    }
    // The light's object has its own active flag, so activating the world alone would not switch
    // it back on.
    if (CallableMGSMainWorld* world = bridge->_callableMGSMainWorld.Get())
      if (engine::Light* light = world->Light()) light->gameObject().SetActive(true);
    bridge->SetWorldActive(true);
  });
}

void MGSBridge::OnLevelEndPopupClosed() {
  OpenPanelHideableObjects();
  RestoreDefaultReflectionsAndAmbient();
  ShowWorldAgain();
}

// Leaves reflections and ambient light as they are, unlike the two other ways back.
void MGSBridge::OnCallableLoadFailed() {
  engine::Debug::LogError("MGSBridge: the called mini-game cannot be played; back to the host world");
  OpenPanelHideableObjects();
  ShowWorldAgain();
}

// Activates the world before refreshing it; ReturnToMainWorld does it the other way round.
void MGSBridge::ShowWorldAgain() {
  SetWorldActive(true);
  if (CallableMGSMainWorld* world = _callableMGSMainWorld.Get()) world->RefreshWorld();
}

void MGSBridge::RestoreDefaultReflectionsAndAmbient() {
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  settings.customReflection = MiniGameSystemManager::DefaultRenderSettings.Cubemap;
  settings.ambientLight = MiniGameSystemManager::DefaultRenderSettings.AmbientColor;
}

void MGSBridge::MiniGameRelatedScore(int score) {
  if (GameDataManager* data = GameManager::GameDataManager()) data->MGSBridgeSessionScore(score, {}, true);
}

void MGSBridge::NonMiniGameRelatedScore(int score) {
  if (GameDataManager* data = GameManager::GameDataManager()) data->MGSBridgePermanentScore(score, {}, true);
}

}  // namespace MiniGameSystem::Managers
