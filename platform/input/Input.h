#pragma once
// The polled view of touches for game code: this frame's touch list and a
// mouse that mirrors the first finger. Static reads of World::Current()'s
// InputSystem, which owns the state.
#include "platform/engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};  // movement during this frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  static int touchCount();
  // Index in [0, touchCount()); out of range logs an error and gives a default touch.
  static Touch GetTouch(int index);

  // Button 0 is the first finger down, followed until it lifts; other buttons are never down.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // The mirrored finger's position (z 0); stays where it lifted.
  static Vector3 mousePosition();

  // When false, only the first finger down is reported and dispatched; fingers that
  // go down while it is held are ignored for their whole life. True by default.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
