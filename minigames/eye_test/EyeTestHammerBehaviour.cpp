/*
 * Turns trigger contacts of the hammer's head into knocked-out pieces and raises OnGlassCleaned
 * once, when the count reaches the total. The total has to be set before the last piece is hit,
 * since it is compared only when a new piece is counted.
 */
#include "minigames/eye_test/EyeTestHammerBehaviour.h"

#include <algorithm>

#include "core/feedback/VibrationManager.h"
#include "minigames/eye_test/EyeTestSettings.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

using MiniGameSystem::Managers::VibrationManager;

void EyeTestHammerBehaviour::PlayHitAnim() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(HitTrigger);
}

void EyeTestHammerBehaviour::StopHit() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(IdleTrigger);
}

// Pieces are compared by address; an entry whose piece is gone yields null and matches nothing.
bool EyeTestHammerBehaviour::AlreadyKnocked(const engine::GameObject& piece) const {
  return std::any_of(_knocked.begin(), _knocked.end(),
                     [&](const engine::Weak<engine::GameObject>& knocked) { return knocked.Get() == &piece; });
}

void EyeTestHammerBehaviour::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& piece = other.gameObject();
  if (piece.layer() != BrokenGlassLayer || AlreadyKnocked(piece)) return;
  // Recorded before the fall starts, so entering the same piece again changes nothing.
  _knocked.emplace_back(&piece);
  if (engine::ParticleSystem* particle = _hitParticle.Get()) particle->Play();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
  if (const engine::Transform* target = _targetPoint.Get())
    engine::Tween::MoveY(piece, target->position().y, _pushTime).SetEase(engine::EaseType::OutBounce);
  engine::Tween::RotateAround(piece, {1.0f, 0.0f, 0.0f}, KnockDegrees, _pushTime);
  ++_glassCounter;
  // With a total of 3, the third different piece raises the event. A total of 0 is never matched,
  // because the counter is already 1 at the first comparison.
  if (_glassCounter == _totalBrokenGlass && !_cleaned) {
    _cleaned = true;
    OnGlassCleaned.Raise();
  }
}

void EyeTestHammerBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_targetPoint", static_cast<bool>(_targetPoint));
  report.Need("_hitParticle", static_cast<bool>(_hitParticle));
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
