#pragma once
// The image on the ultrasound screen: moves with the probe, and while its target
// stays within reach of the baby's mark the ring fills for 2 s and the baby is
// found.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenDescr.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

struct BabyDetector_DetectorSpriteSettings {
  float _leftPos = -0.3f;
  float _rightPos = 0.3f;
  float _upPos = 0.2f;
  float _downPos = -0.2f;
  float _lerpTime = 8.0f;
  float _enoughDistance = 0.06f;
  float detectionSeconds = 2.0f;
};

class BabyDetector_DetectorSprite : public engine::Component, public BabyDetector_DetectorSpriteSettings {
 public:
  engine::Weak<engine::Transform> _detectorCorrectTransform;
  engine::Weak<engine::SpriteRenderer> _fillRenderer;  // "_Fill"
  engine::Event<> BabyFound;

  void Init();
  void MoveSprite(float ratioX, float ratioY);
  void StartDetectionSequence();
  void CancelDetectionSequence();

  float FillValue() const { return _fillValue; }
  void SetFillValue(float value);
  bool IsBabyFound() const { return _isBabyFound; }
  bool Completed() const { return _stageCompleted; }
  engine::Vector3 TargetPosition() const { return _targetPos; }

  void Update() override;

 private:
  engine::Vector3 _initialRot{0, 0, 0};
  engine::Vector3 _targetRot{0, 0, 0};
  engine::Vector3 _initialPos{0, 0, 0};
  engine::Vector3 _targetPos{0, 0, 0};
  float _fillValue = 1;
  engine::TweenId _tween = 0;
  bool _isBabyFound = false;
  bool _stageCompleted = false;
  bool _initialized = false;
};
