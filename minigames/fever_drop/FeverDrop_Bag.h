#pragma once
// The cold bag in the doctor's hand: steered over the face with its joystick,
// pressed to dive towards her and wipe (its brush paints while pressed), and
// the camera turns with it.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

class CameraRotator;

namespace MiniGames::FeverDrop {

class FeverDrop_BagInput;

struct FeverDrop_BagSettings {
  float _leftPos = -0.5f;
  float _rightPos = 0.5f;
  float _upPos = 0.45f;
  float _downPos = -0.45f;
  float _lerpTime = 8.0f;
  float _xAngleClamp = 20.0f;
  float _zAngleClamp = 15.0f;
  float _zDifferenceRelease = 0.3f;
};

class FeverDrop_Bag : public engine::Component, public FeverDrop_BagSettings {
 public:
  engine::Weak<FeverDrop_BagInput> _input;
  engine::Weak<engine::ParticleSystem> _tssParticle;
  engine::Weak<engine::Animator> _handAnimator;
  engine::Weak<engine::Transform> _controllerObject;
  engine::Weak<engine::GameObject> _painter;
  engine::Weak<CameraRotator> _cameraRotator;
  engine::Event<> HandReleased;
  engine::Event<> HandSelected;

  void InitHand();
  // Out of play where it is: the camera turns back and the hand leaves.
  void ExitHand();
  void SelectInput();
  void ReleaseInput();
  void DragInput(engine::Vector2 ratio);

  bool InputEnabled() const { return _inputEnabled; }
  engine::Vector3 TargetPosition() const { return _targetPos; }
  engine::Vector3 TargetRotation() const { return _targetRot; }

  void Update() override;

 private:
  engine::Vector3 _initialRot{0, 0, 0};
  engine::Vector3 _targetRot{0, 0, 0};
  engine::Vector3 _initialPos{0, 0, 0};
  engine::Vector3 _targetPos{0, 0, 0};
  engine::Vector3 _finalPosition{0, 0, 0};
  float _ratioX = 0;
  float _ratioY = 0;
  bool _inputEnabled = false;
};

}  // namespace MiniGames::FeverDrop
