/*
 * Turns presses into spraying. Start subscribes to the input once the lock time is over; OnSelect
 * and OnRelease then vibrate and call StartSpray or StopSpray, which drive the hand, the jets and
 * the OnSpraying event. _motionTime remembers the hand's position between tweens. Dispose ends the
 * spray and moves it away.
 */
#include "minigames/earwax/WaterSprayBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

using MiniGameSystem::Managers::VibrationManager;

void WaterSprayBehaviour::Start() {
  // The component may be gone when the delay ends, so the callback checks a weak handle first.
  engine::Weak<WaterSprayBehaviour> self(this);
  engine::Tween::DelayedCall(gameObject(), _inputLockSeconds, [self] {
    WaterSprayBehaviour* spray = self.Get();
    if (!spray) return;
    if (GenericInputHandler* input = spray->_genericInputHandler.Get()) {
      input->OnSelect.Add(spray, &WaterSprayBehaviour::OnSelect);
      input->OnRelease.Add(spray, &WaterSprayBehaviour::OnRelease);
    }
  });
}

void WaterSprayBehaviour::OnSelect(engine::PointerEventData& /*data*/) {
  VibrationManager::TransientVibration(_pressIntensity, _pressSharpness);
  StartSpray();
}

void WaterSprayBehaviour::OnRelease(engine::PointerEventData& /*data*/) {
  VibrationManager::TransientVibration(_releaseIntensity, _releaseSharpness);
  StopSpray();
}

// Starts from the current _motionTime: a release at 0.4 runs from 0.4 to 0, still over the full
// release time.
void WaterSprayBehaviour::TweenHolder(float to, float seconds) {
  engine::Animator* holder = _holder.Get();
  if (!holder) return;
  engine::Weak<WaterSprayBehaviour> self(this);
  engine::Weak<engine::Animator> animator(holder);
  engine::Tween::Value(holder->gameObject(), _motionTime, to, seconds).SetOnUpdate([self, animator](float value) {
    if (WaterSprayBehaviour* spray = self.Get()) spray->_motionTime = value;
    if (engine::Animator* a = animator.Get()) a->SetFloat(MotionTimeParameter, value);
  });
}

void WaterSprayBehaviour::StartSpray() {
  TweenHolder(1.0f, _pressSeconds);
  for (auto& jet : _waterSpray)
    if (engine::ParticleSystem* system = jet.Get()) system->Play();
  OnSpraying.Raise(true);
}

void WaterSprayBehaviour::StopSpray() {
  // Ends a press tween still under way; otherwise two tweens would write the motion time at once.
  if (engine::Animator* holder = _holder.Get()) engine::Tween::Cancel(holder->gameObject());
  TweenHolder(0.0f, _releaseSeconds);
  for (auto& jet : _waterSpray)
    if (engine::ParticleSystem* system = jet.Get()) system->Stop();
  OnSpraying.Raise(false);
}

void WaterSprayBehaviour::Dispose() {
  // Comes first, so listeners hear false even if the finger is still down when the input is
  // unhooked.
  StopSpray();
  if (GenericInputHandler* input = _genericInputHandler.Get()) {
    input->OnSelect.Remove(this, &WaterSprayBehaviour::OnSelect);
    input->OnRelease.Remove(this, &WaterSprayBehaviour::OnRelease);
  }
  engine::Weak<engine::GameObject> object(&gameObject());
  engine::Tween::MoveZ(gameObject(), _exitZ, _exitSeconds).SetDelay(_exitDelay).SetOnComplete([object] {
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
  });
}

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
