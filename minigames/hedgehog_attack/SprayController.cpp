/*
 * Adds the spray's camera, particles and haptics to the shared drag tool, which supplies the
 * movement and the hooks overridden here. Selecting starts particles and haptic together,
 * releasing stops both, and disposal stops the haptic as well.
 */
#include "minigames/hedgehog_attack/SprayController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

using Common::DragAxes;
using MiniGameSystem::Managers::VibrationManager;

// Local x and y; the lean follows its place every frame.
SprayController::SprayController()
    : DragToolController(DragAxes::Two(Common::DragSpace::Local, DragAxes::Axis::X, 1.0f, DragAxes::Axis::Y, 1.0f),
                         {Common::TiltForm::RotationValues, Common::TiltTiming::EveryFrame}) {}

void SprayController::OnArrived() {
  RunnerCameraFollower* follower = _runnerCameraFollower.Get();
  engine::GameObject* spray = _movingObject.Get();
  // Both are needed: without the spray there is no target, so the camera is left as it was.
  if (!follower || !spray) return;
  // Target and offset are set before the follower is enabled, so it does not follow an old target
  // first.
  follower->Target = &spray->transform();
  follower->Offset = camOffset;
  follower->Enabled = true;
}

void SprayController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  if (engine::ParticleSystem* particles = sprayParticle.Get()) particles->Play();
  VibrationManager::ContinuousHaptic(hapticIntensity, hapticSharpness, hapticSeconds, this);
}

void SprayController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (engine::ParticleSystem* particles = sprayParticle.Get()) particles->Stop();
  VibrationManager::StopContinuousHaptic();
}

// Disposal can come while the finger is still down, so the haptic is stopped here without waiting
// for a release.
void SprayController::OnDisposed() { VibrationManager::StopContinuousHaptic(); }

void SprayController::ReportWiring(Common::WiringReport& report) {
  DragToolController::ReportWiring(report);
  report.Need("sprayParticle", static_cast<bool>(sprayParticle));
  report.Need("_runnerCameraFollower", static_cast<bool>(_runnerCameraFollower));
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
