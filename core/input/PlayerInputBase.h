#pragma once
// The base of every touch input: takes the pointer relay on its object, decides
// which finger is the object's finger (single- or multi-touch rules) and turns
// the relay's notifications into select, drag, release, other-finger drag and
// finger change.
#include <vector>

#include "core/input/InputEventHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGameSystem::Utilities {

class PlayerInputBase : public engine::Component {
 public:
  // Takes the relay on this object, adding one when there is none.
  void Awake() override;
  // Hears the relay (for the object's whole life), then activates.
  void Start() override;

  // Enables the relay and lets the subclass choose its finger rules.
  virtual void ActivateController();
  // Disables the relay; the finger state is left as it is.
  virtual void DeactivateController();

  // The tracked finger, -1 for none.
  int TouchingInputID() const { return _touchingInputID; }

  engine::Weak<InputEventHandler> inputEventHandler;
  // Which finger rules apply; subclasses set it in InitOnActivate.
  bool MultiTouchSupport = false;

 protected:
  PlayerInputBase() = default;

  virtual void OnMultitouchOtherFingersDragged(engine::PointerEventData& data) = 0;
  virtual void OnObjectDragged(engine::PointerEventData& data) = 0;
  virtual void OnObjectSelected(engine::PointerEventData& data) = 0;
  virtual void OnObjectReleased(engine::PointerEventData& data) = 0;
  // The tracked finger lifted while others stayed down: `newFingerID` takes over.
  virtual void OnFingerChanged(engine::PointerEventData& oldFingerData, int newFingerID) = 0;
  virtual void InitOnActivate() = 0;

  int _touchingInputID = -1;
  // Multi-touch only: the fingers down on the object, in the order they went down.
  std::vector<int> _touchIDlist;

 private:
  void HandleObjectSelected(engine::PointerEventData& data);
  void HandleObjectDragged(engine::PointerEventData& data);
  void HandleObjectReleased(engine::PointerEventData& data);
};

}  // namespace MiniGameSystem::Utilities
