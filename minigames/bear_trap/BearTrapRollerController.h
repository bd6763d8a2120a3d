#pragma once
// The roller stage: drags roll the massage roller up and down the leg and tilt
// it sideways; fast enough drags away from the ends massage the wound beneath.
#include "core/input/GenericInputHandler.h"
#include "minigames/bear_trap/BearTrapRollerBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

struct BearTrapRollerSettings {
  float _angleMinClamp = 0.0f;  // z tilt range, degrees
  float _angleMaxClamp = 0.0f;
  float _minYClamp = 0.0f;  // world y range
  float _maxYClamp = 0.0f;
  float _dampenFactor = 10.0f;
  float _posStepValue = 0.01f;   // units per pixel
  float _rotStepValue = 0.1f;    // tilt degrees per pixel
  float _deltaThreshold = 0.0f;  // pixels per drag event that count as massaging
  float _rotateAmount = 0.0f;    // drum degrees per pixel
  float _vibrationInterval = 0.02f;
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};
  float _initTime = 0.0f;
};

class BearTrapRollerController : public engine::Component, public BearTrapRollerSettings {
 public:
  static constexpr float ClampEdgeTolerance = 1e-3f;  // world units

  engine::Event<> OnStonePhaseComplete;

  // The stage ends at the roller's own count of healed wounds, whatever blendCount says.
  void Init(GenericInputHandler& input, int blendCount);
  void OnDragged(engine::PointerEventData& data);
  void OnSelected(engine::PointerEventData& /*data*/) {}
  void OnReleased(engine::PointerEventData& data);
  void PlayVibration();
  void DampenMove();
  void DampenRotate();
  void RotateRoller(float amount);
  void Dispose();
  void Update() override;

  bool IsOnClampEdge() const;
  bool IsEnabled() const { return !_isDisabled; }

  // Set with the scene.
  engine::Weak<BearTrapRollerBehaviour> _rollerBehaviour;
  engine::Weak<engine::Transform> _parent;
  engine::Weak<engine::Transform> _roller;

 private:
  float Dampen() const;

  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _targetAngle{0.0f, 0.0f, 0.0f};
  engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _refVel{0.0f, 0.0f, 0.0f};
  bool _isDisabled = true;
  float _rotateAngle = 0.0f;
  int _vibrationCount = 0;
  float _vibrationDragTime = 0.0f;
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
