/*
 * Turns squeeze readings into cap movement and squirts of gel, counting the gel left down from
 * 100. InitBottle has to run first, because squirts and cap motion stay off until it opens the
 * input. MoveCap and Release set the cap's target and pass a reading to ApplyEjeculation, while
 * Update eases the cap towards that target.
 */
#include "minigames/baby_detector/BabyDetector_BottleBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BabyDetector {

using MiniGameSystem::Managers::VibrationManager;

void BabyDetector_BottleBehaviour::SetBlendValue(float value) {
  _blendValue = value;
  if (engine::SkinnedMeshRenderer* gel = _blendedGelObject.Get()) gel->SetBlendShapeWeight(0, value);
}

void BabyDetector_BottleBehaviour::InitBottle() {
  _targetValue = 100;
  if (engine::Transform* cap = _cap.Get()) _targetCapPosition = _initialCapPosition = cap->localPosition();
  SetBlendValue(100);
  _inputEnabled = true;
  _readyToEject = true;
}

void BabyDetector_BottleBehaviour::MoveCap(float value) {
  _targetCapPosition.y = engine::Lerp(_capClampDown, _capClampUp, value);
  ApplyEjeculation(value);
}

void BabyDetector_BottleBehaviour::Release() {
  _targetCapPosition.y = _capClampUp;
  ApplyEjeculation(1.0f);
}

void BabyDetector_BottleBehaviour::ApplyEjeculation(float value) {
  if (!_inputEnabled) return;
  if (_readyToEject && value < _ejectThresold) {
    _readyToEject = false;
    if (engine::ParticleSystem* gel = _gelParticle.Get()) gel->Play();
    LargeHandGel();
    VibrationManager::TransientVibration(0.9f, 0.9f);
  } else if (!_readyToEject && value > 1.0f - _ejectThresold) {
    VibrationManager::TransientVibration(0.9f, 0.1f);
    _readyToEject = true;
  }
}

void BabyDetector_BottleBehaviour::LargeHandGel() {
  const float step = 100.0f / static_cast<float>(_ejectCount);
  _targetValue -= step;
  // With four ejects the target runs 75, 50, 25, 0, and the fourth squeeze completes the bottle
  // instead of starting a tween. Testing against 1 rather than 0 absorbs rounding when the step is
  // not exact, as with three ejects.
  if (_targetValue < 1.0f) {
    CompleteBottle();
    return;
  }
  tween = engine::Tween::Value(gameObject(), _targetValue + step, engine::Clamp(_targetValue, 0.0f, 100.0f),
                               gelTweenSeconds)
              .SetEase(engine::EaseType::OutBack)
              .SetOnUpdate([this](float value) { SetBlendValue(value); })
              .Id();
}

void BabyDetector_BottleBehaviour::CompleteBottle() {
  // Input stays open during exitDelay, so another squeeze can still arrive here; the flag keeps
  // completion to a single event.
  if (stageCompleted) return;
  BottleCompleted.Raise();
  engine::Tween::DelayedCall(gameObject(), exitDelay, [this] {
    _inputEnabled = false;
    if (engine::Animator* bottle = _bottleAnimator.Get()) bottle->SetTrigger("Exit");
  });
  stageCompleted = true;
  engine::Tween::Cancel(tween);
}

void BabyDetector_BottleBehaviour::Update() {
  if (!_inputEnabled) return;
  if (engine::Transform* cap = _cap.Get())
    StageBased::FollowLocalTarget(*cap, _targetCapPosition, engine::Time::deltaTime(), _lerpTime);
}

}  // namespace MiniGames::BabyDetector
