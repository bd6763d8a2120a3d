#pragma once
// One instrument on the tray: picked up, dragged within bounds on its own
// depth plane and let go to fall under gravity; the drop zone reports it.
#include "core/input/GenericInputHandler.h"
#include "minigames/asist_the_surgeon/ObjectType.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

// The instrument's drag: bounds in world units, the pick-up delay, the lift per
// pixel of drag and the snap time, seconds.
struct ObjectControllerSettings {
  float _minX = -2.0f;
  float _maxX = 0.6f;
  float _minY = 1.8f;
  float _maxY = 6.0f;
  float _selectFuncDelayTime = 0.35f;
  float _yOffsetMultiplier = 0.02f;
  float _moveTime = 0.2f;
};

class ObjectController : public engine::Component, public ObjectControllerSettings, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_inputHandler", static_cast<bool>(_inputHandler));
    report.Need("_rigidbody", static_cast<bool>(_rigidbody));
    report.Need("_targetPos", static_cast<bool>(_targetPos));
  }

  ObjectController() : Component(NoUpdates{}) {}

  ObjectType GetObjectType() const { return _objectType; }
  bool Selected() const { return _selected; }

  // Raised by InvokeEvent: the instrument was let go into the drop zone.
  engine::Event<ObjectController&, ObjectType> OnDragCompleted;

  void Init();
  void ControlActivate();
  void ControlDeactivate();
  void PhysicsActivate();
  void PhysicsDeactivate();
  void InvokeEvent();
  // Flies to the surgeon's hand, then the instrument's object goes inactive.
  void MoveToSurgeonHand();

  void OnSelected(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);

  // Set with the scene.
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::Rigidbody> _rigidbody;
  ObjectType _objectType = ObjectType::Default;
  engine::Weak<engine::Transform> _targetPos;

 private:
  engine::Weak<engine::Camera> _cam;
  engine::Vector3 _newPos{0, 0, 0};
  bool _selected = false;
  bool _selectionFuncIsBusy = false;
  engine::Vector3 _offset{0, 0, 0};
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
