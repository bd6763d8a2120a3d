#pragma once
// The scanner head: drags tilt it about two axes within limits; when both
// gauges stand in their windows during a drag, it snaps straight.
#include "core/input/GenericInputHandler.h"
#include "minigames/dental_tomography/BarController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

struct TomographySettings {
  float _stepSize = 0.01f;   // degrees per pixel of drag
  float _rotateTime = 0.5f;  // seconds of the snap
  float _xClampMin = -30.0f;
  float _xClampMax = 30.0f;
  float _yClampMin = -5.0f;
  float _yClampMax = 60.0f;
};

class TomographyController : public engine::Component, public TomographySettings {
 public:
  engine::Event<> OnDeviceSnapped;

  void Init(GenericInputHandler& handler);
  void Activate();
  void Deactivate();
  void OnSelected(engine::PointerEventData& data);
  void Move(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void MoveBarArrows();
  void CheckToolSnapped();
  void Update() override;

  // The head's local angles in (-180, 180].
  engine::Vector3 Angles() const;
  bool IsEnabled() const { return _isEnable; }

  // Set with the scene.
  engine::Weak<BarController> _barUpper;  // follows the x angle
  engine::Weak<BarController> _barRight;  // follows the y angle

 private:
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::Transform> _targetPosWithoutLerp;
  engine::Vector3 _objectRotation{0.0f, 0.0f, 0.0f};
  bool _isEnable = false;
  bool _isMoved = false;
};

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
