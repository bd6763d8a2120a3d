/*
 * Plays the four stages, each started by StartStage and ended by its own single call path to
 * CompleteStage. The flick waits for its hand controller's event, the capsule and the drawing
 * watch a value cross a threshold, and the eject waits for a timer. The middle two stay subscribed
 * to the shared input after they end, so their _inputEnabled flags are what keep later touches and
 * updates from acting on them.
 */
#include "minigames/syringe/SyringeStages.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/syringe/Fiske_HandController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

namespace {
void Fire(const engine::Weak<engine::Animator>& animator, std::string_view trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
}  // namespace

namespace MiniGames::Syringe {

void Fiske_Stage::StartStage() {
  Fiske_HandController* hand = _handController.Get();
  if (!hand) return;
  // InitHand only subscribes and queues a delayed call, so the completion listener added after it
  // cannot miss the event.
  hand->InitHand();
  hand->FiskeCompleted.Add(this, [this] { CompleteStage(); });
}

}  // namespace MiniGames::Syringe

void Break_Stage::SetFillValue(float value) {
  _fillValue = value;
  if (engine::SpriteRenderer* fill = _fillImage.Get()) fill->material().SetFloat("_Fill", 1.0f - value);
}

void Break_Stage::ShowPrompt(bool shown) {
  if (engine::Animator* prompt = _tapAnimator.Get()) prompt->gameObject().SetActive(shown);
}

void Break_Stage::StartStage() {
  SetFillValue(0);
  // Taps and decay both begin with the prompt, so the bar stands at zero until then.
  Tween::DelayedCall(gameObject(), promptDelay, [this] {
    ShowPrompt(true);
    if (auto* input = _input.Get()) input->OnSelect.Add(this, &Break_Stage::Tap);
    _inputEnabled = true;
  });
}

void Break_Stage::Tap() {
  if (!_inputEnabled) return;
  SetFillValue(_fillValue + _increaseStepSize);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  // Eight taps of 0.12 reach 0.96 and break the capsule if no time passes between them. At a loss
  // of 0.3 per second, slower than 2.5 taps per second gains nothing lasting.
  if (_fillValue <= breakAbove) return;
  // Stops the decay in Update as well as further taps, so completion is booked once.
  _inputEnabled = false;
  Fire(_handAniamtor, "Break");
  Fire(_leftHandAnimator, "Break");
  Fire(_tapAnimator, "Exit");
  Tween::DelayedCall(gameObject(), completeDelay, [this] {
    ShowPrompt(false);
    CompleteStage();
  });
}

void Break_Stage::Update() {
  if (!_inputEnabled) return;
  SetFillValue(engine::Clamp(_fillValue - engine::Time::deltaTime() * _dropStepSize, 0.0f, 1.0f));
}

namespace MiniGames::Syringe {

void Suck_Stage::SetMotionTime(float value) {
  _motionTime = value;
  if (engine::Animator* syringe = _syringeAnimator.Get()) syringe->SetFloat("MotionTime", value);
  if (engine::Animator* capsule = _capsuleAnimator.Get()) capsule->SetFloat("MotionTime", value);
}

void Suck_Stage::StartStage() {
  if (Syringe_Input* input = _input.Get()) {
    input->OnSelect.Add(this, &Suck_Stage::Tap);
    input->OnRelease.Add(this, &Suck_Stage::Release);
  }
  _inputEnabled = true;
  SetMotionTime(0);
  Fire(_syringeAnimator, "Enter");
  Fire(_capsuleAnimator, "Suck");
}

void Suck_Stage::Tap() {
  if (!_inputEnabled) return;
  _isSucking = true;
  VibrationManager::ContinuousHaptic(hapticIntensity, _motionTime, hapticDuration, this, true);
}

// Lifting the finger pauses the drawing: _currentTime is kept, and the next Tap carries on from
// it.
void Suck_Stage::Release() {
  if (!_inputEnabled) return;
  _isSucking = false;
  VibrationManager::StopAllHaptics();
  VibrationManager::StopContinuousHaptic();
}

void Suck_Stage::Update() {
  if (!_isSucking || !_inputEnabled) return;
  // At 0.5 per second the threshold of 0.95 is passed after about 1.9 seconds of holding, summed
  // over all holds.
  _currentTime += engine::Time::deltaTime() * _stepSize;
  SetMotionTime(engine::Clamp(_currentTime, 0.0f, 1.0f));
  VibrationManager::UpdateContinuousHaptic(hapticIntensity, _motionTime, hapticDuration, true);
  if (_motionTime <= completeAbove) return;
  _inputEnabled = false;
  // The haptics must be stopped here, since Release returns early once the input flag is down.
  VibrationManager::StopAllHaptics();
  VibrationManager::StopContinuousHaptic();
  Fire(_syringeAnimator, "Rotate");
  Fire(_capsuleAnimator, "Exit");
  CompleteStage();
}

void Eject_Stage::StartStage() {
  Tween::DelayedCall(gameObject(), ejectSeconds, [this] { CompleteStage(); });
}

}  // namespace MiniGames::Syringe
