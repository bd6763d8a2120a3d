/*
 * Drives one animator parameter, Progress, through two tweens: 0 to 0.38 on the first press and
 * 0.38 to 1 on the second. _opened picks which of the two a press starts. The stick reads that
 * same flag, so it is shared state and not just a private marker.
 */
#include "minigames/piercing_hero/RingPiercingBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

using MiniGameSystem::Managers::VibrationManager;

void RingPiercingBehaviour::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (!_opened)
    Open();
  else
    Remove();
}

// The time is 1 / _openingSpeed whatever the span: at a speed of 2, opening and leaving take half
// a second each. The callback holds the animator weakly, as it may go before the tween ends.
engine::TweenDescr RingPiercingBehaviour::Run(float from, float to) {
  engine::Weak<engine::Animator> animator = _animator;
  return engine::Tween::Value(gameObject(), from, to, 1.0f / _openingSpeed).SetOnUpdate([animator](float value) {
    if (engine::Animator* a = animator.Get()) a->SetFloat(ProgressParameter, value);
  });
}

void RingPiercingBehaviour::Open() {
  // Set before the event is raised, because the stick rereads this flag while handling it.
  _opened = true;
  VibrationManager::Vibrate(engine::sdk::HapticTypes::MediumImpact);
  _opening = Run(0.0f, OpenProgress);
  IncreaseStickMovementRange.Raise(_increasedStickMovementY, _index);
}

void RingPiercingBehaviour::Remove() {
  // With the collider off, no third press can start a second removal.
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
  VibrationManager::Vibrate(engine::sdk::HapticTypes::Success);
  // A ring still opening goes straight on to its way out.
  _opening.Cancel();
  engine::Weak<RingPiercingBehaviour> self(this);
  Run(OpenProgress, 1.0f).SetOnComplete([self] {
    if (RingPiercingBehaviour* ring = self.Get()) ring->OnCircleRemoved.Raise();
  });
}

void RingPiercingBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_collider", static_cast<bool>(_collider));
}

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
