/*
 * Shows a level's description when a mini-game starts and tracks whether its animation ran to the
 * end. A start event or a restart request leads to ShowDescription, which clears the shared
 * finished flag, opens the overlay if needed and fires "Show"; the "Closed" event sets the flag
 * again. The start event is heard only while the overlay is open, whereas micro game and restart
 * events are heard from OnInitialize on.
 */
#include "screens/overlays/MiniGameDescriptionOverlayUI.h"

#include "core/config/GameConfig.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MicroGameSystemManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/managers/SessionData.h"
#include "core/minigame/MiniGameScreens.h"
#include "core/ui/UIManager.h"

namespace MGS = MiniGameSystem::Managers;
using MiniGameSystem::GameData::GameConfig;

namespace {

MiniGameSystem::UI::UIManager* Ui() { return MGS::GameManager::UIManager(); }
}  // namespace

void MiniGameDescriptionOverlayUI::OnInitialize() {
  statics->_instance = this;
  Disable();
  // Owned by this overlay: dropped with it.
  MGS::MicroGameSystemManager::MicroGameStarted.Add(
      this, [this](MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager&) { SetGraphicsEnabled(false); });
  MGS::MicroGameSystemManager::MicroGameFinished.Add(this, [this](bool) { SetGraphicsEnabled(true); });
  MiniGameSystem::MiniGameScreens::DescriptionRestartRequested.Add(this, [] { RestartDescription(); });
  // With descriptions off the overlay is not opened here, so the listener for starting mini-games
  // is not added either.
  if (!GameConfig::IsDescriptionsActive()) return;
  if (auto* ui = Ui()) ui->OpenOverlay(_type);
}

// The relay is heard from every opening on, not only the first: a resume reopens
// the overlay, and a description that ends after it must still count as ended.
void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any& /*parameters*/) {
  // Dropped first, so opening twice without a close leaves one handler of each kind.
  Unsubscribe();
  MGS::MiniGameSystemManager::MiniGameStarted.Add(this, &MiniGameDescriptionOverlayUI::OnLevelSessionStarted);
  if (auto* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccured.Add(this, &MiniGameDescriptionOverlayUI::OnAnimEventOccured);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() { Unsubscribe(); }

void MiniGameDescriptionOverlayUI::Unsubscribe() {
  MGS::MiniGameSystemManager::MiniGameStarted.Remove(this, &MiniGameDescriptionOverlayUI::OnLevelSessionStarted);
  if (auto* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccured.Remove(this, &MiniGameDescriptionOverlayUI::OnAnimEventOccured);
}

void MiniGameDescriptionOverlayUI::OnDestroy() { Unsubscribe(); }

void MiniGameDescriptionOverlayUI::OnLevelSessionStarted(MiniGameSystem::GameData::MiniGameTypes /*type*/) {
  // The session supplies the text, so without one there is nothing to show.
  if (!MGS::LevelManager::HasSession()) return;
  ShowDescription(MGS::LevelManager::Session()->GameDescription());
}

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
  if (!GameConfig::IsDescriptionsActive() || text.empty()) return;
  // Cleared before "Show", so a pause during the animation finds it unfinished and the restart
  // plays it again. An empty text returns earlier and leaves the flag as it was.
  statics->_isAlreadyFinished = false;
  // Opening also hooks up the relay through OnBeforeOpen, without which "Closed" would go
  // unnoticed.
  if (!IsOpen()) {
    if (auto* ui = Ui())
      ui->OpenOverlay(_type);
    else
      Open();
  }
  if (engine::Text* label = _descriptionText.Get()) label->text = text;
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Show");
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
  MiniGameDescriptionOverlayUI* self = statics->_instance.Get();
  if (!self || statics->_isAlreadyFinished || !MGS::LevelManager::HasSession()) return;
  self->ShowDescription(MGS::LevelManager::Session()->GameDescription());
}

void MiniGameDescriptionOverlayUI::OnAnimEventOccured(const std::string& name) {
  if (name == "Closed") statics->_isAlreadyFinished = true;
}

// Hidden under an open micro game, shown again when one finishes.
void MiniGameDescriptionOverlayUI::SetGraphicsEnabled(bool enabled) {
  // Switches just the graphics; the object, its animator and its listeners stay as they are.
  for (const auto& graphic : _maskableGraphics)
    if (engine::MaskableGraphic* g = graphic.Get()) g->SetEnabled(enabled);
}
