/*
 * Passes hand movements from a mini-game to the overlay that shows them, and keeps the latest one
 * for a restart. The manager's state is static: showing clears the finished flag and stores the
 * movement, hiding sets the flag, and a restart replays the stored movement only while the flag is
 * clear. Requests have no effect until Initialize has run and, for showing, unless a level session
 * exists. EasyTutorialHandler delays a phase through one tween and ends in the same static calls.
 */
#include "core/managers/TutorialManager.h"

#include "core/config/GameConfig.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "core/ui/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::Managers {

void TutorialManager::Initialize() {
  // Set first, because HandOverlay reaches the overlay through this instance.
  statics->_instance = this;
  UI::UIManager* ui = GameManager::UIManager();
  if (!_tutorialHandOverlayUi && ui)
    _tutorialHandOverlayUi = ui->GetOverlayUI<UI::OverlayUI>(UI::OverlayTypes::TutorialHandOverlayUI);
  if (!HandOverlay()) engine::Debug::LogWarning("TutorialManager: no tutorial hand overlay; no hand will show");
  OpenHandOverlay();
  LevelManager::LevelSessionStarted.Remove(this, &TutorialManager::OnLevelSessionStarted);
  LevelManager::LevelSessionStarted.Add(this, &TutorialManager::OnLevelSessionStarted);
  // Must precede HideHand, which returns early while this flag is false.
  statics->_isInitialized = true;
  HideHand();
}

void TutorialManager::OnDestroy() {
  LevelManager::LevelSessionStarted.Remove(this, &TutorialManager::OnLevelSessionStarted);
}

TutorialManager::IHandOverlay* TutorialManager::HandOverlay() {
  TutorialManager* self = statics->_instance.Get();
  // Null as well when the overlay set with the scene does not implement IHandOverlay.
  return self ? dynamic_cast<IHandOverlay*>(self->_tutorialHandOverlayUi.Get()) : nullptr;
}

void TutorialManager::OpenHandOverlay() {
  UI::UIManager* ui = GameManager::UIManager();
  if (ui && HandOverlay()) ui->OpenOverlay(UI::OverlayTypes::TutorialHandOverlayUI);
}

void TutorialManager::ShowHand(const HandMovementData& data) {
  if (!statics->_isInitialized || !LevelManager::HasSession()) return;
  if (!GameData::GameConfig::CanGameTutorialHand(LevelManager::Session()->GameType())) return;
  statics->_isAlreadyFinished = false;
  OpenHandOverlay();
  if (IHandOverlay* overlay = HandOverlay()) overlay->DoHandMovement(data);
  // Stored even when no overlay took the movement, so a later restart can still try it.
  statics->_lastHand = data;
}

void TutorialManager::HideHand() {
  if (!statics->_isInitialized) return;
  // Set even without an overlay, so that RestartTutorialHand does not bring the hand back.
  statics->_isAlreadyFinished = true;
  if (IHandOverlay* overlay = HandOverlay()) overlay->HideHand();
}

void TutorialManager::RestartTutorialHand() {
  if (!statics->_lastHand || !statics->_lastHand->RenderingCam || statics->_isAlreadyFinished) return;
  ShowHand(*statics->_lastHand);
}

void TutorialManager::OnLevelSessionStarted() {
  // Drops a movement left from an earlier level, so a restart cannot replay it here; on a level
  // that allows the hand it is kept.
  if (!LevelManager::HasSession() || !GameData::GameConfig::CanGameTutorialHand(LevelManager::Session()->GameType()))
    statics->_lastHand.reset();
}

engine::GameObject* TutorialManager::ParentObject() const {
  const engine::Transform* parent = gameObject().transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

void TutorialManager::Enable() {
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(true);
  if (engine::GameObject* main = MainObject()) main->SetActive(true);
}

void TutorialManager::Disable() {
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(false);
  if (engine::GameObject* main = MainObject()) main->SetActive(false);
}

// ---- EasyTutorialHandler ----

TutorialManager::HandMovementData EasyTutorialHandler::HandMovementDataWithTransforms::ToHandMovementData() const {
  // A missing object yields the world origin instead of failing.
  const engine::Vector3 from = FromObject ? FromObject->position() : engine::Vector3{0.0f};
  const engine::Vector3 to = ToObject ? ToObject->position() : engine::Vector3{0.0f};
  return {RenderingCamera.Get(), HandActionType, from, to, LoopType, Time};
}

const EasyTutorialHandler::HandMovementDataWithTransforms* EasyTutorialHandler::Phase(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _tutorialPhases.size()) {
    engine::Debug::LogErrorFormat("EasyTutorialHandler: no tutorial phase {} on {}", index, gameObject().name());
    return nullptr;
  }
  return &_tutorialPhases[static_cast<std::size_t>(index)];
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
  _tweenWrapper.Cancel(false);
  // The delayed call holds the handler weakly, so a handler destroyed during the delay is not
  // touched.
  engine::Weak<EasyTutorialHandler> self(this);
  auto show = [self, index] {
    EasyTutorialHandler* handler = self.Get();
    if (!handler) return;
    // The positions are read now: the phase's objects may have moved during the delay.
    if (const auto* phase = handler->Phase(index)) TutorialManager::ShowHand(phase->ToHandMovementData());
  };
  _tweenWrapper = Utilities::TweenWrapper(engine::Tween::DelayedCall(gameObject(), delay, show), &gameObject());
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, engine::Camera* camera, float delay) {
  // Cancelled before the index check, so a bad index still stops the pending show.
  _tweenWrapper.Cancel(false);
  const HandMovementDataWithTransforms* phase = Phase(index);
  if (!phase) return;
  // Unlike in ShowTutorial, the positions are captured now, and objects that move during the delay
  // do not move the hand. Working on a copy lets the camera be replaced without changing the
  // phase.
  TutorialManager::HandMovementData data = phase->ToHandMovementData();
  data.RenderingCam = camera;
  _tweenWrapper = Utilities::TweenWrapper(
      engine::Tween::DelayedCall(gameObject(), delay, [data] { TutorialManager::ShowHand(data); }), &gameObject());
}

void EasyTutorialHandler::Finish() {
  // Without this, a show still waiting for its delay would bring the hand back after the hide.
  _tweenWrapper.Cancel(false);
  TutorialManager::HideHand();
}

}  // namespace MiniGameSystem::Managers
