/*
 * Forwards each polled input call to the InputSystem of the world that is current at that moment.
 * The system is looked up again on every call, so no reference here can outlive a change of world.
 */
#include "platform/input/Input.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {
InputSystem& System() { return World::Current().Get<InputSystem>(); }
}  // namespace

int Input::touchCount() { return System().touchCount(); }

Touch Input::GetTouch(int index) {
  const auto& touches = System().touches();
  // The test runs before the cast, where a negative index would wrap. With two touches, index 2
  // gives a touch with finger 0 in phase Began, so the value alone doesn't reveal the error.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Debug::LogErrorFormat("Input::GetTouch({}) out of range: {} touches.", index, touches.size());
    return {};
  }
  return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && System().mouseButtonDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && System().mouseButton(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && System().mouseButtonUp(); }

Vector3 Input::mousePosition() {
  const Vector2 p = System().mousePosition();
  return {p.x, p.y, 0.0f};
}

bool Input::multiTouchEnabled() { return System().multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { System().SetMultiTouchEnabled(enabled); }

}  // namespace engine
