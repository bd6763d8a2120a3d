#pragma once
// The touch input of one world: simulated touch events are queued and, at the
// start of the next frame, applied to the polled touch list and dispatched in
// order to the EventSystem as pointer notifications.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/WorldSystem.h"
#include "platform/input/Input.h"

namespace engine {

class World;
class EventSystem;
class ScreenState;

class InputSystem final : public WorldSystem {
 public:
  explicit InputSystem(World& world);

  // Queued; applied at the start of the next frame, in the order given. Several
  // events of one finger in one frame are each dispatched. A move or up of a
  // finger that is not down, or a down of one that is, is logged and dropped.
  void TouchDown(int fingerId, Vector2 screenPos);
  void TouchMove(int fingerId, Vector2 screenPos);
  void TouchUp(int fingerId, Vector2 screenPos);
  // The system took the touch away: no click, phase Canceled.
  void TouchCancel(int fingerId);
  // Keyboard text, queued like touches: at the start of the next frame, after the
  // touches, it goes to the selected object's text input handlers.
  void TypeText(std::string text);

  // This frame's touches in the order they went down: those down now, and those
  // that lifted this frame (phase Ended or Canceled). One entry per finger: when a
  // finger has several events in a frame, its phase is the last one, except that
  // Began is kept over a later move.
  int touchCount() const { return static_cast<int>(_touches.size()); }
  const std::vector<Touch>& touches() const { return _touches; }
  const Touch* FindTouch(int fingerId) const;

  bool mouseButtonDown() const { return _mouseDownThisFrame; }
  bool mouseButton() const { return _mouseFinger >= 0; }
  bool mouseButtonUp() const { return _mouseUpThisFrame; }
  Vector2 mousePosition() const { return _mousePosition; }
  // The finger the mouse mirrors, or -1.
  int mouseFinger() const { return _mouseFinger; }

  // Stored in the screen state, so Screen's flag and Input's are one switch.
  bool multiTouchEnabled() const;
  void SetMultiTouchEnabled(bool enabled);

  void InputPhase() override;

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Queued {
    Kind kind;
    int fingerId;
    Vector2 position;
  };

  bool Accept(const Queued& e);
  void ApplyToTouches(Queued& e);
  Touch* Find(int fingerId);

  World& _world;
  EventSystem& _events;
  ScreenState& _screen;
  std::vector<Queued> _queue;
  std::vector<std::string> _typed;
  std::vector<Touch> _touches;
  std::vector<int> _down;     // accepted fingers now down
  std::vector<int> _ignored;  // fingers down but filtered out (multi-touch off)
  int _mouseFinger = -1;
  Vector2 _mousePosition{0, 0};
  bool _mouseDownThisFrame = false;
  bool _mouseUpThisFrame = false;
  // For tap counts: where and when the last touch lifted.
  double _lastTapTime = -1;
  Vector2 _lastTapPosition{0, 0};
  int _lastTapCount = 0;
};

}  // namespace engine
