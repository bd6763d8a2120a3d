#pragma once
// The record a pointer notification carries: one per finger, kept by the
// EventSystem and updated on each of that finger's events. Header-only, so
// libraries below input (ui) can implement handlers without linking it.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  // Cleared before each notification round of a finger's event.
  bool used = false;
  void Use() { used = true; }
};

// Which object a pointer ray cast found, and where.
struct RaycastResult {
  Weak<GameObject> gameObject;
  Vector3 worldPosition{0, 0, 0};
  Vector3 worldNormal{0, 0, 0};
  float distance = 0;  // 0 for interface graphics
  Vector2 screenPosition{0, 0};
  bool fromInterface = false;  // an interface graphic rather than a collider

  bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
 public:
  int pointerId = 0;  // the finger id
  Vector2 position{0, 0};
  // Movement since this finger's previous event (zero on the press).
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  InputButton button = InputButton::Left;
  int clickCount = 0;
  double clickTime = 0;  // unscaled time of the last press

  Weak<GameObject> pointerEnter;     // topmost hovered object
  Weak<GameObject> pointerPress;     // the object that took the press (none once released)
  Weak<GameObject> lastPress;        // the previous pointerPress whenever it changes
  Weak<GameObject> rawPointerPress;  // the object hit at the press, handler or not
  Weak<GameObject> pointerDrag;      // the object that takes the drags of this press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Weak<GameObject>> hovered;  // every object the pointer has entered
  bool eligibleForClick = false;
  bool dragging = false;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  // Keeps lastPress as the engine model does: it takes the old value on every change.
  void SetPointerPress(GameObject* press) {
    if (pointerPress.Get() == press) return;
    lastPress = pointerPress;
    pointerPress = press;
  }
};

}  // namespace engine
