/*
 * Takes a spine from contact to disappearance in two phases. Fetch handles the contact at once and
 * schedules the shrink; when that delay ends isFetched turns true, which lets Update fly the spine
 * to the stored point.
 */
#include "minigames/hedgehog_attack/SingleSpike.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

void SingleSpike::SetUpFromScene() {
  _capsuleCollider = gameObject().GetComponent<engine::CapsuleCollider>();
  engine::Transform* parent = transform().parent();
  // Without a parent the animator stays empty, and ReportWiring shows it.
  _animator = parent ? parent->gameObject().GetComponent<engine::Animator>() : nullptr;
}

void SingleSpike::Fetch(engine::Transform& point) {
  if (isFetched) return;
  fetchTransform = &point;
  // The trigger is set only where the animator has a trigger parameter of that name.
  if (engine::Animator* animator = _animator.Get())
    for (const auto& parameter : animator->parameters())
      if (parameter.name == FetchTrigger && parameter.type == engine::AnimatorControllerParameterType::Trigger)
        animator->SetTrigger(FetchTrigger);
  if (engine::CapsuleCollider* collider = _capsuleCollider.Get()) collider->SetEnabled(false);
  // Raised before the delay, so the master's count does not wait for the flight.
  OnFetch.Raise();
  Common::After(*this, shrinkDelay, [](SingleSpike& self) {
    engine::Tween::Scale(self.gameObject(), engine::Vector3(self.shrinkScale), self.shrinkSeconds);
    if (engine::Animator* animator = self._animator.Get()) animator->SetEnabled(false);
    self.isFetched = true;
  });
}

void SingleSpike::Update() {
  engine::Transform* point = fetchTransform.Get();
  if (!isFetched || _arrived || !point) return;
  engine::Transform& t = transform();
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 look = point->position() + additionalRotate - t.position();
  // A spine already on the look point gives a zero vector, which has no direction to turn to.
  if (glm::length(look) > 1e-6f) t.SetRotation(engine::Slerp(t.rotation(), engine::LookRotation(look), dt * turnSpeed));
  t.SetPosition(engine::MoveTowards(t.position(), point->position(), flySpeed * dt));
  // MoveTowards does not overshoot, so the distance shrinks until it is under arrivedDistance;
  // _arrived then stops the flight and keeps the vanishing tween from starting twice.
  if (engine::Distance(t.position(), point->position()) >= arrivedDistance) return;
  _arrived = true;
  engine::Tween::Scale(gameObject(), engine::Vector3(0.0f), vanishSeconds);
}

void SingleSpike::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_capsuleCollider", static_cast<bool>(_capsuleCollider));
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
