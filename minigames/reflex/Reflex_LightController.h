#pragma once
// The penlight: steered over the eye with the floating joystick (the knob's
// vertical runs against the light's local y), its beam kept aimed through it,
// the pupil following the knob every frame; a touch switches it on and turns
// the pupil, a lift switches it off and opens the lids.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class Reflex_EyeCloseLid;
class Reflex_EyeController;

namespace MiniGames::Reflex {

class Reflex_Input;

struct Reflex_LightControllerSettings {
  float _leftPos = -0.1f;  // local x at the knob's far left
  float _rightPos = 0.1f;
  float _upPos = 0.08f;  // local y, reached at the knob's bottom
  float _downPos = -0.08f;
  float _lerpTime = 8.0f;  // 1/s
};

class Reflex_LightController : public engine::Component,
                               public Reflex_LightControllerSettings,
                               public Common::WiredComponent {
 public:
  engine::Weak<Reflex_Input> _input;
  engine::Weak<Reflex_EyeController> _eye;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::Transform> _flashLight;  // the beam, aimed at the light
  std::vector<engine::Weak<Reflex_EyeCloseLid>> _lids;

  void Init();
  void EnableInput() { _inputEnabled = true; }
  // Out of play: input off, the handlers gone, the light leaves.
  void DisposeLight();
  void LighterOn();
  void LighterOff();
  void LighterDrag(engine::Vector2 ratio);

  bool InputEnabled() const { return _inputEnabled; }
  engine::Vector3 TargetPosition() const { return _targetPos; }
  void ReportWiring(Common::WiringReport& report) override;

  void Update() override;

 private:
  void AimBeam();

  engine::Vector3 _initialPos{0, 0, 0};
  engine::Vector3 _targetPos{0, 0, 0};
  engine::Vector3 _finalPosition{0, 0, 0};
  float _ratioX = 0;
  float _ratioY = 0;
  bool _inputEnabled = false;
};

}  // namespace MiniGames::Reflex
