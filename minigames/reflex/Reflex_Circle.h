#pragma once
// A marked circle on the eye: it fills while the penlight's beam rests on it,
// starts over when the beam leaves, and once full it leaves, turns its collider
// off and announces itself.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

struct Reflex_CircleSettings {
  float completeAbove = 0.99f;
};

class Reflex_Circle : public engine::Component, public Reflex_CircleSettings {
 public:
  static constexpr float STEP_SIZE = 1.1f;  // fill per second

  engine::Weak<engine::Animator> _anim;
  engine::Weak<engine::SpriteRenderer> _fillSprite;  // "_Fill" shows 1 - value
  engine::Event<> CircleCompleted;
  float _currentTime = 0;  // kept with the scene's data, not read

  void EnableCircle();
  void FillCircle();
  void StopFilling();

  float FillValue() const { return _fillValue; }
  void SetFillValue(float value);
  bool IsFilling() const { return _counterWorks; }
  bool IsCompleted() const { return _circleCompleted; }

  void Update() override;

 private:
  void Complete();

  float _fillValue = 0;
  bool _circleCompleted = false;
  bool _counterWorks = false;
};
