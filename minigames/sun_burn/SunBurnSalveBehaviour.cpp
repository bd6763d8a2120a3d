/*
 * Turns the finger's events into a squeezed, sliding tube. Arrival subscribes to the shared input
 * and enables the tube; a press plays the squeeze animation, starts a repeating haptic and runs
 * the patient's bar, while the particles wait for an event inside that animation. Drags only move
 * a target, which the frame update follows. Release and disposal both stop the particles and the
 * haptic.
 */
#include "minigames/sun_burn/SunBurnSalveBehaviour.h"

#include <string>

#include "core/feedback/VibrationManager.h"
#include "minigames/sun_burn/SunBurnWoundedBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

using MiniGameSystem::Managers::VibrationManager;

void SunBurnSalveBehaviour::OnArrived() {
  if (GenericInputHandler* input = _inputHandler.Get()) {
    input->OnSelect.Add(this, &SunBurnSalveBehaviour::OnSelected);
    input->OnRelease.Add(this, &SunBurnSalveBehaviour::OnReleased);
    input->OnDrag.Add(this, &SunBurnSalveBehaviour::OnDragged);
  }
  // The target starts where the tube stands, so the first updates do not pull it away before a
  // drag.
  _targetPosition = transform().position();
  _targetRotation = {-90.0f, 0.0f, 0.0f};
  _isDisabled = false;
}

void SunBurnSalveBehaviour::Unsubscribe() {
  if (GenericInputHandler* input = _inputHandler.Get()) {
    input->OnSelect.Remove(this, &SunBurnSalveBehaviour::OnSelected);
    input->OnRelease.Remove(this, &SunBurnSalveBehaviour::OnReleased);
    input->OnDrag.Remove(this, &SunBurnSalveBehaviour::OnDragged);
  }
}

void SunBurnSalveBehaviour::OnSelected(engine::PointerEventData& /*data*/) {
  if (_isDisabled) return;
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(Squeeze);
  // Any running chain is cancelled first: a second one would overwrite the stored id, and the
  // first could then no longer be stopped.
  StopVibration();
  VibrateAndRepeat();
  if (SunBurnWoundedBehaviour* wounded = _wounded.Get()) wounded->SuccessSqueeze();
}

void SunBurnSalveBehaviour::VibrateAndRepeat() {
  VibrationManager::Vibrate(engine::sdk::HapticTypes::SoftImpact);
  engine::Weak<SunBurnSalveBehaviour> self(this);
  // Each call schedules the next and stores its id, so StopVibration cancels whichever is pending.
  // The weak handle ends the chain if the tube is gone by then.
  _vibrationTween = engine::Tween::DelayedCall(gameObject(), vibrationInterval, [self] {
                      if (SunBurnSalveBehaviour* salve = self.Get()) salve->VibrateAndRepeat();
                    }).Id();
}

void SunBurnSalveBehaviour::StopVibration() {
  if (_vibrationTween != 0) engine::Tween::Cancel(_vibrationTween);
  _vibrationTween = 0;
}

void SunBurnSalveBehaviour::OnDragged(engine::PointerEventData& data) {
  if (_isDisabled) return;
  const float step = data.delta.x * _stepValue;
  // The target is clamped rather than the tube, so dragging past an end builds up no excess. With
  // the template's range of 29.5 to 30.5, a delta of 20 gives a step of 0.2, and a target at 30.4
  // stops at 30.5.
  _targetPosition.x = engine::Clamp(_targetPosition.x + step, _xMinClamp, _xMaxClamp);
  _targetRotation.z += step;  // not applied to the tube
}

void SunBurnSalveBehaviour::OnReleased(engine::PointerEventData& /*data*/) {
  if (engine::ParticleSystem* particle = _particle.Get()) particle->Stop();
  StopVibration();
  if (SunBurnWoundedBehaviour* wounded = _wounded.Get()) wounded->StopSqueeze();
}

void SunBurnSalveBehaviour::PlayParticle(int boolValue) {
  if (boolValue != 1) return;
  if (engine::ParticleSystem* particle = _particle.Get()) particle->Play();
  VibrationManager::Vibrate(engine::sdk::HapticTypes::Warning);
}

bool SunBurnSalveBehaviour::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) {
  if (function != PlayParticleEvent) return false;
  // An event without an integer counts as 0, which PlayParticle ignores.
  PlayParticle(arg.intParameter.value_or(0));
  return true;
}

void SunBurnSalveBehaviour::Dispose() {
  // A stage that ends under a held finger must not leave the squeeze haptic repeating.
  StopVibration();
  if (engine::ParticleSystem* particle = _particle.Get()) particle->Stop();
  SunBurnBehaviourBase::Dispose();
}

void SunBurnSalveBehaviour::Update() {
  if (_isDisabled) return;
  engine::Transform& t = transform();
  t.SetPosition(SmoothTowards(t.position(), _targetPosition, _refVel, _dampenFactor));
}

void SunBurnSalveBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_particle", static_cast<bool>(_particle));
  report.Need("_wounded", static_cast<bool>(_wounded));
  report.Need("_animator", static_cast<bool>(_animator));
}

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
