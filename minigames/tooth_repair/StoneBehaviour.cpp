/*
 * A stone's collider doubles as its state: Init turns it off, Activate turns it on, and the first
 * contact turns it off again before the push, the growth and OnStoneFound. Init must run before
 * Activate, or the stone ends up unarmed.
 */
#include "minigames/tooth_repair/StoneBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

using MiniGameSystem::Managers::VibrationManager;

void StoneBehaviour::Init() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
}

void StoneBehaviour::Activate() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(true);
}

void StoneBehaviour::OnTriggerEnter(engine::Collider& /*other*/) {
  engine::BoxCollider* collider = _collider.Get();
  // Off from the first contact: a second contact of the same step counts nothing.
  if (!collider || !collider->enabled()) return;
  collider->SetEnabled(false);
  if (engine::ParticleSystem* particle = _particle.Get()) particle->Play();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  // The sideways direction is drawn at random: with the default 10 the force is (10, 10, -20) or
  // (-10, 10, -20).
  const float m = _speedMultiplier;
  const float side = engine::Random::Shared().Value() < 0.5f ? m : -m;
  if (engine::Rigidbody* body = _rigidbody.Get()) body->AddForce({side, m, -2.0f * m});
  engine::Tween::Scale(gameObject(), engine::Vector3(_knockScale), _knockScaleTime);
  OnStoneFound.Raise();
  // The wait runs from the knock, alongside the growth, so it should outlast _knockScaleTime: 2 s
  // against 0.2 s by default.
  Common::After(*this, _hideDelay, [](StoneBehaviour& stone) { stone.gameObject().SetActive(false); });
}

void StoneBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_collider", static_cast<bool>(_collider));
  report.Need("_rigidbody", static_cast<bool>(_rigidbody));
  report.Need("_particle", static_cast<bool>(_particle));
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
