/*
 * Reduces the pointers on an object to one tracked finger and calls the subclass hooks for it.
 * Awake secures the relay, Start subscribes to it and activates, and from then on the three
 * handlers work on the tracked id and, in multi-touch, on the list of fingers that are down.
 */
#include "core/input/PlayerInputBase.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace MiniGameSystem::Utilities {

void PlayerInputBase::Awake() {
  InputEventHandler* relay = gameObject().GetComponent<InputEventHandler>();
  if (!relay) relay = &gameObject().AddComponent<InputEventHandler>();
  inputEventHandler = relay;
  _touchIDlist.clear();
}

void PlayerInputBase::Start() {
  if (InputEventHandler* relay = inputEventHandler.Get()) {
    relay->PointerDowned.Add(this, &PlayerInputBase::HandleObjectSelected);
    relay->PointerDragged.Add(this, &PlayerInputBase::HandleObjectDragged);
    relay->PointerUpped.Add(this, &PlayerInputBase::HandleObjectReleased);
  }
  ActivateController();
}

void PlayerInputBase::ActivateController() {
  if (InputEventHandler* relay = inputEventHandler.Get()) relay->SetEnabled(true);
  InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
  if (InputEventHandler* relay = inputEventHandler.Get()) relay->SetEnabled(false);
}

void PlayerInputBase::HandleObjectSelected(engine::PointerEventData& data) {
  const int id = data.pointerId;
  if (!MultiTouchSupport) {
    // A second finger is ignored while one is tracked, and its drag and release then fail the id
    // comparison too.
    if (_touchingInputID != -1) return;
    // The subclass sees the select before the finger counts as tracked.
    OnObjectSelected(data);
    _touchingInputID = id;
    return;
  }
  _touchIDlist.push_back(id);
  if (_touchingInputID == -1) _touchingInputID = id;
  if (id == _touchingInputID) OnObjectSelected(data);
}

void PlayerInputBase::HandleObjectDragged(engine::PointerEventData& data) {
  if (data.pointerId == _touchingInputID)
    OnObjectDragged(data);
  else if (MultiTouchSupport)
    OnMultitouchOtherFingersDragged(data);
}

void PlayerInputBase::HandleObjectReleased(engine::PointerEventData& data) {
  const int id = data.pointerId;
  if (!MultiTouchSupport) {
    if (id != _touchingInputID) return;
    // Cleared before the hook, so the subclass already reads -1 from TouchingInputID during a
    // release.
    _touchingInputID = -1;
    OnObjectReleased(data);
    return;
  }
  if (auto it = std::find(_touchIDlist.begin(), _touchIDlist.end(), id); it != _touchIDlist.end())
    _touchIDlist.erase(it);
  if (id != _touchingInputID) return;
  // With fingers 0 and 1 down and 0 tracked, lifting 0 leaves {1}: finger 1 becomes tracked and
  // the hook receives the lifted finger's data. Lifting 1 instead changes only the list.
  if (!_touchIDlist.empty()) {
    // The earliest finger still down takes over; the touch goes on, so no release.
    _touchingInputID = _touchIDlist.front();
    OnFingerChanged(data, _touchingInputID);
  } else {
    _touchingInputID = -1;
    OnObjectReleased(data);
  }
}

}  // namespace MiniGameSystem::Utilities
