/*
 * Handles a bacterium's tap and its two ways of appearing, scaling the animator's object rather
 * than the bacterium's own. A press goes through MakeHarmless, which tells listeners through
 * OnBacteriaHarmless. The stage calls either DoScaleUp or AdditionalSpawn, and the second ends in
 * the first after its delay.
 */
#include "minigames/microscope_tap/Bacterium.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

using MiniGameSystem::Managers::VibrationManager;

void Bacterium::MakeHarmless() {
  if (!_isInfected) return;
  // Cleared before the event is raised, so a second press stops at the check above and cannot be
  // counted twice.
  _isInfected = false;
  if (engine::Animator* animator = _animator.Get()) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
    animator->SetTrigger(Destroy1);
  }
  OnBacteriaHarmless.Raise();
}

void Bacterium::DoScaleUp() {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  engine::GameObject& body = animator->gameObject();
  body.transform().SetLocalScale(engine::kZero);
  engine::Tween::Scale(body, engine::kOne, _scaleUpSeconds);
}

void Bacterium::AdditionalSpawn() {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  animator->SetEnabled(false);
  animator->transform().SetLocalScale(engine::kZero);
  // With the defaults the body stays at zero size for 0.5 s and is full size after about 1 s. The
  // animator is looked up again because it may be gone after the wait.
  Common::After(*this, additionalSpawnDelay, [](Bacterium& bacterium) {
    if (engine::Animator* a = bacterium._animator.Get()) a->SetEnabled(true);
    bacterium.DoScaleUp();
  });
}

void Bacterium::OnPointerDown(engine::PointerEventData& /*data*/) { MakeHarmless(); }

void Bacterium::ReportWiring(Common::WiringReport& report) { report.Need("_animator", static_cast<bool>(_animator)); }

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
