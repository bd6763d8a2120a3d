#pragma once
// A scroll view: dragging moves its content inside the viewport (the scroll
// view's own rect when none is set), clamped so the content never leaves a gap
// at either end; content smaller than the viewport rests at its pivot's side.
// onValueChanged carries the normalised position (0 bottom/left, 1 top/right)
// whenever the content moves, by a drag or because its size changed.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Weak<RectTransform> content;
  Weak<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  UIEvent<Vector2> onValueChanged;

  // Moves the content (clamped) and tells the listeners when it moved.
  void SetContentAnchoredPosition(Vector2 position);
  Vector2 normalizedPosition() const;
  RectTransform& viewRect() const;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;

 private:
  // How far the content must move along each axis to sit inside the clamp.
  Vector2 ClampOffset(Vector2 position) const;
  bool _dragging = false;
  Vector2 _lastPosition{0, 0};
  Vector2 _lastContentSize{-1, -1};
};

// Clips the graphics below it to its rect: outside it they take no touches.
class RectMask2D : public Component {
 public:
  RectMask2D() : Component(NoUpdates{}) {}
  // Whether every enabled mask above the graphic's object contains the screen point.
  static bool PassesClipping(const GameObject& graphicObject, Vector2 screenPoint);
};

}  // namespace engine
