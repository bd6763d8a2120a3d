#pragma once
// The thermometer's tip: in the mouth (layer 25) it drains the ring, 1.2 s for a
// full ring, and pauses when it leaves; an eye (layers 23, 24) only makes her
// flinch. A drained ring opens her mouth and ends the measurement.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenDescr.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

struct Measure_ThermoCollisionSettings {
  int mouthLayer = 25;
  int leftEyeLayer = 23;
  int rightEyeLayer = 24;
  float secondsPerFullRing = 1.2f;
  // Below this the ring counts as drained.
  float completeBelow = 0.05f;
};

class Measure_ThermoCollision : public engine::Component, public Measure_ThermoCollisionSettings {
 public:
  engine::Weak<engine::GameObject> _detectorSpriteObject;
  engine::Weak<engine::SpriteRenderer> _detectorSprite;  // "_Fill" 1 full, 0 empty
  engine::Weak<engine::Animator> _womanFaceAnimator;
  engine::Event<> CircleCompleted;

  void Init() { SetFillValue(1.0f); }
  void SetFillingSequence(bool activate);
  void ResetTriggers();
  void OnCircleCompleted();

  float FillValue() const { return _fillValue; }
  void SetFillValue(float value);
  bool IsCircleCompleted() const { return _circleCompleted; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  float _fillValue = 1.0f;
  engine::TweenId _fillingTween = 0;
  bool _circleCompleted = false;
};
