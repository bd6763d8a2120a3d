/*
 * Moves one pill from firing to its first trigger contact, then either reports it as eaten or
 * puffs it away. _isMoving gates both the fall and the contact, and FirePill sets it again so the
 * same object can be reused.
 */
#include "minigames/fever_drop/PillStage_PillController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace MiniGames::FeverDrop {

using MiniGameSystem::Managers::VibrationManager;

void PillStage_PillController::FirePill() {
  // A reused pill may still wait to be put away from its last fall.
  engine::Tween::Cancel(gameObject());
  _isMoving = true;
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(true);
}

void PillStage_PillController::Update() {
  if (!_isMoving) return;
  engine::Transform& t = transform();
  // Scaling by frame time keeps the speed independent of frame rate: 2.5 over 0.02 s is a step of
  // 0.05.
  t.SetPosition(t.position() - t.up() * (_speed * engine::Time::deltaTime()));
}

void PillStage_PillController::OnTriggerEnter(engine::Collider& other) {
  if (!_isMoving) return;
  // Cleared before anything else, so an overlapping second trigger cannot count the pill twice and
  // Update no longer moves it against a swallow tween.
  _isMoving = false;
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
  const int layer = other.gameObject().layer();
  if (layer == mouthLayer) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
    EatPill.Raise(*this);
  } else if (layer == missLayer) {
    PuffPill(false);
  }
}

void PillStage_PillController::PuffPill(bool isSuccess) {
  if (engine::Animator* animator = _pillAnimator.Get()) animator->SetTrigger(isSuccess ? "Eat" : "Puff");
  // The weak handle turns the delayed call into a no-op if the pill is gone by then.
  engine::Weak<engine::GameObject> self(&gameObject());
  engine::Tween::DelayedCall(gameObject(), puffSeconds, [self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace MiniGames::FeverDrop
