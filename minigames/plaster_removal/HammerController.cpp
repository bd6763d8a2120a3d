/*
 * Turns a tap into a hammer blow: a ray from the camera looks for an unbroken piece, the hammer
 * moves to the hit point, and a delayed call strikes when the swing lands. InitializeHammer must
 * run first to connect the input. _striking turns further taps away until the blow, and
 * _turnAgainAt holds back the turning in Update.
 */
#include "minigames/plaster_removal/HammerController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/plaster_removal/PlasterPiece.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

using MiniGameSystem::Managers::VibrationManager;

void HammerController::InitializeHammer() {
  if (GenericInputHandler* input = _inputManager.Get()) input->OnSelect.Add(this, &HammerController::SendRaycast);
  if (engine::Transform* idle = _idlePointTransform.Get())
    engine::Tween::MoveLocal(gameObject(), idle->localPosition(), _idleSeconds);
  if (engine::Transform* aim = _idleLookAt.Get()) transform().LookAt(aim->position());
}

void HammerController::SendRaycast(engine::PointerEventData& data) {
  engine::Camera* camera = _camera.Get();
  if (!camera || _striking) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(data.position), hit)) return;
  engine::Collider* collider = hit.collider.Get();
  // The piece must be on the same object as the collider that was hit; a hit on anything else is
  // dropped.
  auto* piece = collider ? collider->gameObject().GetComponent<PlasterPiece>() : nullptr;
  if (!piece || piece->isHit()) return;
  // Set only once a piece is certain, so a missed tap does not block the next one.
  _striking = true;
  _turnAgainAt = engine::Time::time() + _noTurnSeconds;
  // Stops a move to the idle point that would pull against the strike, so it must come before the
  // new tweens.
  engine::Tween::Cancel(gameObject());
  engine::Tween::Move(gameObject(), hit.point + hammerPosOffset, _hitTime);
  if (engine::Animator* animator = _hammerAnimator.Get()) animator->SetTrigger(HitTrigger);
  // Weak handles let the delayed call find out whether the hammer or the piece has gone in the
  // meantime.
  engine::Weak<HammerController> self(this);
  engine::Weak<PlasterPiece> struck(piece);
  const engine::Vector3 point = hit.point;
  engine::Tween::DelayedCall(gameObject(), _hammerExactHitDelay, [self, struck, point] {
    if (HammerController* hammer = self.Get()) hammer->Strike(struck, point);
  });
}

void HammerController::Strike(engine::Weak<PlasterPiece> piece, engine::Vector3 hitPoint) {
  // Cleared before the piece is checked; otherwise a vanished piece would leave the hammer
  // refusing taps.
  _striking = false;
  PlasterPiece* target = piece.Get();
  if (!target) return;
  StrikePiece(*target, transform().position(), hitPoint, _hammerPower);
  VibrationManager::Vibrate(engine::sdk::HapticTypes::HeavyImpact);
}

void HammerController::Update() {
  engine::Transform* aim = _idleLookAt.Get();
  if (!aim || engine::Time::time() < _turnAgainAt) return;
  const engine::Vector3 towards = aim->position() - transform().position();
  // A zero vector gives no direction to turn to.
  if (glm::length(towards) <= 0.0f) return;
  // Each frame covers a share of the angle that is left, so the turn slows down near the aim.
  transform().SetRotation(
      engine::Slerp(transform().rotation(), engine::LookRotation(towards), engine::Time::deltaTime() * _turnSpeed));
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
