/*
 * Turns drags into an aim and a firing hold, and tests the beam in the physics step while that
 * hold lasts. Initilize subscribes the handlers, and drags do nothing before it. Rotate sets
 * _onHold, FixedUpdate reads it and Release clears it. _lastHitCheck and _lastHitGo together
 * remember a stone in its hit state, so that a miss or a release can end it.
 */
#include "minigames/tonsil_remover/LaserController.h"

#include <algorithm>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/tonsil_remover/RockBehaviour.h"
#include "minigames/tonsil_remover/ToolStageAnimation.h"
#include "minigames/tonsil_remover/UvulaBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/sdk/haptics/Haptics.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
void PlayFailure() { engine::sdk::Haptics::Current().Play(engine::sdk::HapticTypes::Failure); }
}  // namespace

void LaserController::Trigger(std::string_view name) {
  if (engine::Animator* anim = _laserAnim.Get()) anim->SetTrigger(name);
}

void LaserController::Initilize() {
  _stageRunning = true;
  // The position read as Euler angles gives a quaternion component in [-1, 1], kept as degrees.
  _deltaRotation.x = engine::Euler(transform().position()).x;
  _startingRotation = transform().localEulerAngles();
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Add(this, &LaserController::Rotate);
    input->OnRelease.Add(this, &LaserController::Release);
  }
  // The end of the stage stops further drags from turning the laser or starting a new hold.
  if (LaserBehaviour* stage = _laserBehaviour.Get()) stage->OnLaserCompleted.Add(this, &LaserController::Dispose);
}

void LaserController::Rotate(engine::PointerEventData& data) {
  if (!_stageRunning) return;
  // The first drag event starts the hold, not the press, so a finger resting still does not fire.
  // The flag keeps the trigger and the haptic to one per hold.
  if (!_onHold) {
    _onHold = true;
    Trigger(TonsilRemoverClips::LaserTapped);
    PlayFailure();
  }
  _deltaRotation.y += data.delta.x * _movementSpeed;
  _deltaRotation.z -= data.delta.y * _movementSpeed;
  // The stored angle is clamped, not just the applied one, so no overshoot builds up. With a bound
  // of 30, going from 28 by 5 stops at 30, and 5 back gives 25 at once. The x bounds limit the y
  // angle, the y bounds the z angle.
  _deltaRotation.y = std::clamp(_deltaRotation.y, _rotationMin.x, _rotationMax.x);
  _deltaRotation.z = std::clamp(_deltaRotation.z, _rotationMin.y, _rotationMax.y);
  transform().SetEulerAngles(_deltaRotation);
}

void LaserController::Release(engine::PointerEventData& /*data*/) {
  _onHold = false;
  PlayFailure();
  Trigger(TonsilRemoverClips::LaserReleased);
  if (_lastHitCheck) {
    _lastHitCheck = false;
    if (engine::GameObject* rock = _lastHitGo.Get()) RemoveHitState(*rock);
  }
}

void LaserController::Dispose() {
  // Only the drag is dropped. The release handler stays, so lifting the finger after the stage has
  // completed still ends the hold and sends the release trigger.
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Remove(this, &LaserController::Rotate);
}

void LaserController::FixedUpdate() {
  if (!_onHold) return;
  engine::Transform* muzzle = originalRay.Get();
  engine::Transform* back = rayDirection.Get();
  if (!muzzle || !back) return;
  const engine::Vector3 origin = muzzle->position();
  // From the back point to the muzzle: with the back at z 0 and the muzzle at z 2 the beam points
  // along +z.
  const engine::Vector3 direction = engine::Normalized(origin - back->position());
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin, direction, hit, rayLength, rayMask) && hit.collider) {
    engine::GameObject& object = hit.collider->gameObject();
    // Whatever rayMask lets through that is not on stoneLayer counts as the uvula, so a layer
    // added to the mask would swing it too.
    if (object.layer() == stoneLayer) {
      VibrateRocks();
      AddHitState(object);
    } else {
      VibrateUvula();
      if (UvulaBehaviour* uvula = _uvulaBehaviour.Get()) uvula->MoveUvula();
    }
    return;
  }
  if (_lastHitCheck) {
    _lastHitCheck = false;
    if (engine::GameObject* rock = _lastHitGo.Get()) RemoveHitState(*rock);
  }
}

void LaserController::AddHitState(engine::GameObject& rock) {
  _lastHitGo = &rock;
  // This repeats on every physics step of a hit, which is harmless because entering the state only
  // sets the same values again.
  if (auto* stone = rock.GetComponent<RockBehaviour>()) stone->EnterHitState();
  _lastHitCheck = true;
}

void LaserController::RemoveHitState(engine::GameObject& rock) {
  if (auto* stone = rock.GetComponent<RockBehaviour>()) stone->RemoveHitState();
}

void LaserController::VibrateRocks() {
  // Pulses asked for while the gate is shut are dropped, not queued. With a gap of 0.2 seconds and
  // 50 physics steps a second, about one step in ten vibrates. The uvula has its own flag, so
  // neither target silences the other.
  if (!_vibrationAvailable) return;
  _vibrationAvailable = false;
  VibrationManager::TransientVibration(rockHapticIntensity, rockHapticSharpness);
  Common::After(*this, rockHapticGap, [](LaserController& self) { self._vibrationAvailable = true; });
}

void LaserController::VibrateUvula() {
  if (!_uvulaVibrationAvailable) return;
  _uvulaVibrationAvailable = false;
  PlayFailure();
  Common::After(*this, uvulaHapticGap, [](LaserController& self) { self._uvulaVibrationAvailable = true; });
}

void LaserController::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputManager", static_cast<bool>(_inputManager));
  report.Need("_laserAnim", static_cast<bool>(_laserAnim));
  report.Need("rayDirection", static_cast<bool>(rayDirection));
  report.Need("originalRay", static_cast<bool>(originalRay));
  report.Need("_laserBehaviour", static_cast<bool>(_laserBehaviour));
  report.Need("_uvulaBehaviour", static_cast<bool>(_uvulaBehaviour));
}

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
