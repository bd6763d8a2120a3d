/*
 * Moves the screen image after the joystick and runs a timed fill while its target lies near the
 * baby's mark. MoveSprite sets the target and starts or cancels the detection on each call, and
 * Update eases the image towards it. Init must come first, as Update does nothing before it.
 */
#include "minigames/baby_detector/BabyDetector_DetectorSprite.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

using MiniGameSystem::Managers::VibrationManager;

void BabyDetector_DetectorSprite::SetFillValue(float value) {
  _fillValue = value;
  if (engine::SpriteRenderer* fill = _fillRenderer.Get()) fill->material().SetFloat("_Fill", value);
}

void BabyDetector_DetectorSprite::Init() {
  _initialPos = _targetPos = transform().localPosition();
  _initialRot = _targetRot = transform().localEulerAngles();
  _initialized = true;
}

void BabyDetector_DetectorSprite::MoveSprite(float ratioX, float ratioY) {
  _targetPos.x = MiniGames::StageBased::JoystickAxisTarget(_leftPos, _rightPos, ratioX);
  _targetPos.y = MiniGames::StageBased::JoystickAxisTarget(_downPos, _upPos, ratioY);
  _targetPos.z = transform().localPosition().z;
  // The target is local to the screen; the baby's mark is compared in world space.
  engine::Transform* parent = transform().parent();
  const engine::Vector3 targetWorld = parent ? parent->TransformPoint(_targetPos) : _targetPos;
  // The test uses the target, not the eased position, so detection can start before the image has
  // visibly arrived. Without a mark it takes the cancel branch.
  engine::Transform* mark = _detectorCorrectTransform.Get();
  if (mark && engine::Distance(targetWorld, mark->position()) < _enoughDistance)
    StartDetectionSequence();
  else
    CancelDetectionSequence();
}

void BabyDetector_DetectorSprite::StartDetectionSequence() {
  // MoveSprite calls this repeatedly while in reach, and only the first call may start the tween.
  // _isBabyFound therefore means that a detection is running or done; _stageCompleted marks the
  // real end.
  if (_isBabyFound || _stageCompleted) return;
  _isBabyFound = true;
  VibrationManager::ContinuousHaptic(0.0f, 0.5f, 999.0f, this, true);
  _tween = engine::Tween::Value(gameObject(), 1.0f, 0.0f, detectionSeconds)
               .SetOnUpdate([this](float value) {
                 // The value falls from 1 to 0, so the first haptic argument climbs from 0 to 0.4
                 // and is 0.2 when the ring is at one half.
                 VibrationManager::UpdateContinuousHaptic((1.0f - value) * 0.4f, 0.4f, 999.0f, true);
                 SetFillValue(value);
               })
               .SetOnComplete([this] {
                 // Set before the event, so a handler that moves the sprite can neither cancel nor
                 // restart the detection.
                 _stageCompleted = true;
                 BabyFound.Raise();
                 VibrationManager::StopAllHaptics();
                 VibrationManager::StopContinuousHaptic();
               })
               .Id();
}

void BabyDetector_DetectorSprite::CancelDetectionSequence() {
  if (!_isBabyFound || _stageCompleted) return;
  // Progress is not kept: coming back into reach starts again from 1 for the full
  // detectionSeconds.
  _isBabyFound = false;
  SetFillValue(1.0f);
  engine::Tween::Cancel(_tween);
  _tween = 0;
  VibrationManager::StopAllHaptics();
  VibrationManager::StopContinuousHaptic();
}

void BabyDetector_DetectorSprite::Update() {
  // Before its Init the sprite keeps the pose the scene gave it.
  if (!_initialized) return;
  engine::Transform& t = transform();
  MiniGames::StageBased::FollowLocalTarget(t, _targetPos, engine::Time::deltaTime(), _lerpTime);
  t.SetLocalEulerAngles(_targetRot);
}
