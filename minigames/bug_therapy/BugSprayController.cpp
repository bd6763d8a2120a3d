/*
 * Runs the spray can from install to disposal. OnInstall connects press and release, Initialize
 * slides the can in and connects dragging afterwards, Update moves and tilts it, and Dispose
 * disconnects everything. A press switches on the cap movement, particles, trigger collider and
 * haptics together, and a release ends them and stops the bug's progress.
 */
#include "minigames/bug_therapy/BugSprayController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/bug_therapy/BugBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

void BugSprayController::SprayBehaviour::OnPressed() {
  if (engine::GameObject* top = _top.Get()) Tween::MoveLocalY(*top, TopPressedY, 0.1f);
  if (engine::ParticleSystem* particle = _sprayParticle.Get()) particle->Play();
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
}

void BugSprayController::SprayBehaviour::OnReleased() {
  if (engine::ParticleSystem* particle = _sprayParticle.Get()) particle->Stop();
  if (engine::GameObject* top = _top.Get()) {
    // After a quick tap the downward move may still be running, and it would compete with the move
    // back up.
    Tween::Cancel(*top);
    Tween::MoveLocalY(*top, TopRestY, 0.1f);
  }
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void BugSprayController::OnInstall(BugBehaviour* bugBehaviour) {
  _bugBehaviour = bugBehaviour;
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Add(this, &BugSprayController::OnSelected);
    input->OnRelease.Add(this, &BugSprayController::OnReleased);
  }
}

void BugSprayController::Initialize() {
  // Dragging is connected in the slide's completion, since both would otherwise move the can at
  // once.
  Common::SlideIn(gameObject(), Entrance, [this] {
    if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Add(this, &BugSprayController::OnDragged);
    ResetTargetToMovingObject();
  });
}

void BugSprayController::Dispose() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Remove(this, &BugSprayController::OnDragged);
    input->OnSelect.Remove(this, &BugSprayController::OnSelected);
    input->OnRelease.Remove(this, &BugSprayController::OnReleased);
  }
  // With the release handler removed above, a finger still down could no longer end the haptic.
  VibrationManager::StopContinuousHaptic();
  Common::SlideOut(gameObject(), Exit);
  // Disabling the component ends the following in Update, which would pull against the slide out.
  SetEnabled(false);
}

void BugSprayController::Update() {
  FollowTarget(engine::Time::deltaTime());
  if (engine::GameObject* moving = _movingObject.Get()) {
    const engine::Vector3 p = moving->transform().position();
    // The can tilts with its position. The pitch reaches its limits at y = 0.25 (50) and y =
    // -0.075 (-15); the yaw has no clamp, so x = 0.1 gives -20.
    moving->transform().SetEulerAngles({engine::Clamp(200.0f * p.y, -15.0f, 50.0f), -200.0f * p.x, 0.0f});
  }
}

void BugSprayController::OnDragged(engine::PointerEventData& data) { DragTarget(data.delta); }

void BugSprayController::OnSelected(engine::PointerEventData& /*data*/) {
  _sprayBehaviour.OnPressed();
  VibrationManager::ContinuousHaptic(0.2f, 1.0f, 99.0f, this, true);
}

void BugSprayController::OnReleased(engine::PointerEventData& /*data*/) {
  VibrationManager::StopContinuousHaptic();
  _sprayBehaviour.OnReleased();
  if (BugBehaviour* bug = _bugBehaviour.Get()) bug->ForceTriggerExit();
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
