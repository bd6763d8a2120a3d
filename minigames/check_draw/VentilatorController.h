#pragma once
// The breathing stage: taps fill the ventilator gauge against a steady drain; a
// tap while the gauge shows more than 95 % ends the stage.
#include "core/input/GenericInputHandler.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

struct VentilatorSettings {
  float _dropStepSize = 0.3f;       // per second
  float _increaseStepSize = 0.12f;  // per tap
  float _smoothTime = 5.0f;
  int _upperLimit = 12;  // breathing rate shown at a full gauge
  int _lowerLimit = 5;
};

class VentilatorController : public engine::Component, public VentilatorSettings {
 public:
  // A tap above this shown fill ends the stage.
  static constexpr float FullEnough = 0.95f;

  engine::Event<> OnStageCompleted;

  void Activate();
  void Deactivate();
  void Tap(engine::PointerEventData& data);
  int CalculateRhythm() const;
  void Update() override;

  float FillValue() const { return _fillValue; }
  void SetFillValue(float value);
  float TargetFillValue() const { return _targetFillValue; }

  // Set with the scene.
  engine::Weak<engine::SpriteRenderer> _fillImage;
  engine::Weak<GenericInputHandler> _input;
  engine::Weak<engine::Animator> _tapAnimator;
  engine::Weak<engine::Animator> _ventilatorAnimator;
  engine::Weak<engine::GameObject> _tap;
  engine::Weak<engine::Text> _text;

 private:
  void ShowTapAnimator(bool shown);

  float _fillValue = 0.0f;
  bool _inputEnabled = false;
  float _targetFillValue = 0.0f;
};

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
