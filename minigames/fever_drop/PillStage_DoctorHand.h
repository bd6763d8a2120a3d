#pragma once
// The doctor's hand over the patient's mouth: slides sideways with the finger
// within its clamps and pours pills while the finger is down.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace MiniGames::FeverDrop {

class PillStage_Input;
class PillStage_Pourer;

struct PillStage_DoctorHandSettings {
  float _leftClamp = -0.4f;
  float _rightClamp = 0.4f;
  float _deltaToXValue = 0.6f;  // local x units per inch of finger travel
  float _lerpMultiplier = 10.0f;
};

class PillStage_DoctorHand : public engine::Component, public PillStage_DoctorHandSettings {
 public:
  engine::Weak<PillStage_Input> _input;
  engine::Weak<engine::Transform> _controllerObject;
  engine::Weak<PillStage_Pourer> _pourer;
  engine::Weak<engine::Animator> _handAnimator;

  void InitHand();
  void DragHand(float deltaX);
  void Select();
  void Release();
  // Stops listening and plays the hand's "Exit".
  void ExitHand();

  engine::Vector3 TargetPosition() const { return _targetPos; }

  void Update() override;

 private:
  engine::Vector3 _targetPos{0, 0, 0};
  engine::Vector3 _initPos{0, 0, 0};
  // The hand stays where the scene put it until it is initialised.
  bool _initialized = false;
};

}  // namespace MiniGames::FeverDrop
