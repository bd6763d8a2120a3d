#pragma once
// The glove bar: every tap adds to the target, the target decays between taps,
// and the bar (and the gloves' animation with it) follows the target; past 0.98
// the bar is full and the gloves are on.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace MiniGames::HandCleaning {

class HandCleaning_JoystickInput;

struct HandCleaning_TapTapSettings {
  float _increaseStepSize = 0.12f;  // fill added per tap
  float _dropStepSize = 0.25f;      // fill lost per second
  float _smoothTime = 10.0f;        // 1/s
  float completeAbove = 0.98f;
};

class HandCleaning_TapTap : public engine::Component, public HandCleaning_TapTapSettings {
 public:
  engine::Weak<HandCleaning_JoystickInput> _input;
  engine::Weak<engine::SpriteRenderer> _fillImage;  // "_Fill" shows 1 - value
  engine::Weak<engine::Animator> _controlledAnim;   // the gloves, float "MotionTime"
  engine::Weak<engine::Animator> _taptapAnimator;
  engine::Event<> FinishAction;

  void InitBar();
  void Tap();

  float FillValue() const { return _fillValue; }
  void SetFillValue(float value);
  float TargetFillValue() const { return _targetFillValue; }
  bool BarCompleted() const { return _barCompleted; }

  void Update() override;

 private:
  float _targetFillValue = 0;
  float _fillValue = 0;
  bool _barCompleted = false;
  bool _barStarted = false;
};

}  // namespace MiniGames::HandCleaning
