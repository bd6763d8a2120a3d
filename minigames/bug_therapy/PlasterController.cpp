/*
 * Takes the plaster from its entry to its place on the wound. Initialize brings it in and lets the
 * tapes be peeled; their completion leads to PostInitialize, which turns the plaster and then
 * connects dragging. Apply ends the dragging and wraps the band, and OnHealing moves the same band
 * on to its resting pose.
 */
#include "minigames/bug_therapy/PlasterController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

void PlasterController::Start() {
  // The tape raises this once, so the drag handlers are added once too.
  if (RemovableTape* tape = _removableTape.Get()) tape->OnCompleted.Add(this, &PlasterController::PostInitialize);
}

void PlasterController::Initialize() {
  Tween::MoveX(gameObject(), 0.0f, 0.6f).SetDelay(0.15f);
  // Peeling is possible at once, while the plaster is still sliding in for 0.15 + 0.6 = 0.75 s.
  if (RemovableTape* tape = _removableTape.Get()) tape->Initialize();
}

void PlasterController::PostInitialize() {
  Tween::Rotate(gameObject(), {339.0f, 150.0f, 100.0f}, 0.25f).SetOnComplete([this] {
    if (GenericInputHandler* input = _inputManager.Get()) {
      input->OnDrag.Add(this, &PlasterController::OnDragged);
      input->OnSelect.Add(this, &PlasterController::OnSelected);
      input->OnRelease.Add(this, &PlasterController::OnReleased);
    }
    ResetTargetToMovingObject();
  });
  Tween::MoveZ(gameObject(), 0.62f, 0.45f);
  Tween::MoveX(gameObject(), -0.25f, 0.45f);
}

void PlasterController::Dispose() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Remove(this, &PlasterController::OnDragged);
    input->OnSelect.Remove(this, &PlasterController::OnSelected);
    input->OnRelease.Remove(this, &PlasterController::OnReleased);
  }
  SetEnabled(false);
}

void PlasterController::Update() { FollowTarget(engine::Time::deltaTime()); }

void PlasterController::OnDragged(engine::PointerEventData& data) { DragTarget(data.delta); }

void PlasterController::OnSelected(engine::PointerEventData& /*data*/) {
  VibrationManager::TransientVibration(0.5f, 1.0f);
}

void PlasterController::OnReleased(engine::PointerEventData& /*data*/) {}

void PlasterController::Apply() {
  // Both the wound and the bug may ask; the band wraps once.
  if (_applied) return;
  _applied = true;
  // Input and the per-frame follow stop first, so a finger still dragging cannot move the plaster
  // while it wraps.
  Dispose();
  if (engine::SkinnedMeshRenderer* band = _plasterBand.Get()) {
    Tween::MoveLocal(band->gameObject(), {-0.72f, -2.2f, -0.15f}, 0.25f);
    engine::Weak<engine::SkinnedMeshRenderer> weak(band);
    // The weight runs for the same 0.25 s as the move, so the band closes as it arrives.
    Tween::Value(band->gameObject(), 0.0f, 65.0f, 0.25f).SetOnUpdate([weak](float weight) {
      if (weak) weak->SetBlendShapeWeight(0, weight);
    });
  }
  VibrationManager::ContinuousHaptic(0.2f, 0.3f, 0.25f, this, true);
}

void PlasterController::OnHealing() {
  engine::SkinnedMeshRenderer* band = _plasterBand.Get();
  if (!band) return;
  // The delay lets the 0.25 s move in Apply finish, as the wound calls both in a row. The wound's
  // own closing has the same delay and length, so both end after 1.25 s.
  Tween::MoveLocal(band->gameObject(), {-0.42f, -4.0f, -0.157f}, 1.0f).SetDelay(0.25f);
  Tween::RotateLocal(band->gameObject(), {-67.0f, 71.0f, -70.0f}, 1.0f).SetDelay(0.25f);
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
