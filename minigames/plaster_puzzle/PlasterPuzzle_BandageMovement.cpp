/*
 * Runs one tweened value from the starting point to the target and hands each step to the tube,
 * the head and the haptic, so the three stay together. InitMovement must come before
 * StartMovement, as it sets the start and the bandage that Completed reports to.
 */
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageMovement.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageController.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_Head.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/spline/SplineTube.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PlasterPuzzle {

using MiniGameSystem::Managers::VibrationManager;

void PlasterPuzzle_BandageMovement::InitMovement(PlasterPuzzle_BandageController& bandage) {
  _bandage = &bandage;
  // The default target of 1 starts at 0; a target of 0.3 starts at 1 and rolls backwards.
  _startingPoint = StartingPointFor(_targetPoint);
}

void PlasterPuzzle_BandageMovement::StartMovement() {
  if (PlasterPuzzle_Head* head = _head.Get()) head->StartMoving();
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  // The haptic starts before the roll's delay has passed, and its 999 seconds outlast the roll, so
  // Completed has to stop it.
  VibrationManager::ContinuousHaptic(hapticIntensity, 0, hapticDuration, this, true);
  // The tween is the bandage object's: it ends with the instance.
  engine::Tween::Value(gameObject(), _startingPoint, _targetPoint, rollSeconds)
      .SetDelay(rollDelay)
      .SetOnUpdate([this](float value) {
        VibrationManager::UpdateContinuousHaptic(hapticIntensity, value, hapticDuration, true);
        SetMovementProgress(value);
      })
      .SetOnComplete([this] { Completed(); });
}

void PlasterPuzzle_BandageMovement::Completed() {
  VibrationManager::StopAllHaptics();
  VibrationManager::StopContinuousHaptic();
  // The removal is reported before the head scales out, so the next bandage can be tapped while
  // this head is still shrinking.
  if (PlasterPuzzle_BandageController* bandage = _bandage.Get()) bandage->RemovalCompleted();
  if (PlasterPuzzle_Head* head = _head.Get()) head->Dissappear();
}

void PlasterPuzzle_BandageMovement::SetMovementProgress(float value) {
  _movementProgress = value;
  // In a roll from 0 to 1, a value of 0.25 leaves the tube from 0.25 to 1, with the head at 0.25.
  if (engine::spline::SplineTube* tube = _tubeWay.Get()) tube->SetClipRange(value, _targetPoint);
  if (PlasterPuzzle_Head* head = _head.Get()) head->SetMovementValue(value);
}

void PlasterPuzzle_BandageMovement::ReportWiring(Common::WiringReport& report) {
  report.Need("_tubeWay", static_cast<bool>(_tubeWay));
  report.Need("_head", static_cast<bool>(_head));
  report.Need("_collider", static_cast<bool>(_collider));
}

}  // namespace MiniGames::PlasterPuzzle
