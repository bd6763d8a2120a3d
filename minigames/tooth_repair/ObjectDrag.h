#pragma once
// The finger's hold on one implant: a selection (locked for a moment against a
// second touch), the implant carried on the mouth's plane within bounds, and
// on release the glide back to where it lay.
#include "core/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Camera.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

class PlaceableObject;

struct ObjectDragSettings {
  float _minX = -2.0f;  // bounds of the world x while dragged
  float _maxX = 0.6f;
  float _minZ = 1.8f;  // bounds of the world z while dragged
  float _maxZ = 6.0f;
  float _selectFuncDelayTime = 0.35f;  // a new selection is ignored this long
  float _moveTime = 0.2f;              // the return to the start position
  float _dragPlaneHeight = 0.0f;       // the world y of the plane the finger carries it on
};

class ObjectDrag : public engine::Component, public ObjectDragSettings {
 public:
  ObjectDrag() : Component(NoUpdates{}) {}

  engine::Weak<GenericInputHandler> _inputHandler;  // set with the template

  bool Selected() const { return _selected; }

  void Init(PlaceableObject& placeableObject);
  void ControlActivate();
  void ControlDeactivate();
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);

 private:
  engine::Weak<engine::Camera> _cam;
  engine::Weak<PlaceableObject> _placeableObject;
  bool _selected = false;
  bool _selectionFuncIsBusy = false;
  engine::Vector3 _initPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 _newPos{0.0f, 0.0f, 0.0f};
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
