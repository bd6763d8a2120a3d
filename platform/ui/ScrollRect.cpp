/*
 * Moves content inside a viewport by measuring its corners in the viewport's space and closing any
 * gap. Drags and size changes both go through SetContentAnchoredPosition, which gets its
 * correction from ClampOffset and raises onValueChanged only on a real move. The mask test at the
 * end stands apart and uses only the Transform chain.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

namespace {

// The rect's corners in the viewport's own space: (min, max).
std::pair<Vector2, Vector2> BoundsIn(const RectTransform& rect, const RectTransform& view) {
  const auto corners = rect.WorldCorners();
  // The box starts inside out, so the first corner sets both ends. Taking all corners keeps it
  // right for rotated content.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& c : corners) {
    const Vector3 local = view.transform().InverseTransformPoint(c);
    lo = glm::min(lo, Vector2(local.x, local.y));
    hi = glm::max(hi, Vector2(local.x, local.y));
  }
  return {lo, hi};
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return *v;
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  // Adds a rect when the object has none, so callers get a valid reference even though the method
  // is const.
  return own ? *own : gameObject().AddComponent<RectTransform>();
}

Vector2 ScrollRect::ClampOffset(Vector2 position) const {
  RectTransform* c = content.Get();
  if (!c) return {0, 0};
  const Vector2 saved = c->anchoredPosition();
  c->SetAnchoredPosition(position);
  const RectTransform& view = viewRect();
  const Rect v = view.rect();
  const auto [lo, hi] = BoundsIn(*c, view);
  // Undoes the trial move above. Otherwise a drag that clamps back to its start would return early
  // in SetContentAnchoredPosition and leave the content at the trial position.
  c->SetAnchoredPosition(saved);
  Vector2 offset{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float viewMin = v.min()[axis], viewMax = v.max()[axis];
    const float size = hi[axis] - lo[axis];
    if (size <= viewMax - viewMin) {
      // Smaller than the view: rest on the pivot's side (a top pivot rests at the top).
      const float target = viewMin + (viewMax - viewMin - size) * c->pivot()[axis];
      // With a view from -100 to 0, content 60 long and pivot 1, target is -100 + 40 * 1 = -60, so
      // the content ends flush at 0. Pivot 0.5 gives -80 and centres it.
      offset[axis] = target - lo[axis];
    } else if (lo[axis] > viewMin) {
      // Content longer than the view can leave a gap at one end only. For a view of 0 to 100 and
      // content at 20 to 200, the offset is -20.
      offset[axis] = viewMin - lo[axis];
    } else if (hi[axis] < viewMax) {
      offset[axis] = viewMax - hi[axis];
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 before = c->anchoredPosition();
  if (!horizontal) position.x = before.x;
  if (!vertical) position.y = before.y;
  Vector2 clamped = position + ClampOffset(position);
  // ClampOffset corrects both axes, so a locked axis has to be put back a second time.
  if (!horizontal) clamped.x = before.x;
  if (!vertical) clamped.y = before.y;
  if (clamped == before) return;
  c->SetAnchoredPosition(clamped);
  onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* c = content.Get();
  if (!c) return {0, 0};
  const RectTransform& view = viewRect();
  const Rect v = view.rect();
  const auto [lo, hi] = BoundsIn(*c, view);
  Vector2 out{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float range = (hi[axis] - lo[axis]) - (v.max()[axis] - v.min()[axis]);
    // The share of the overflow that lies before the view's low edge: a view of 0 to 100 over
    // content from -50 to 200 gives 50 / 150, about 0.33. Without overflow there is no range to
    // divide by, so the answer is just 0 or 1.
    out[axis] = range <= 0 ? (v.min()[axis] > lo[axis] ? 1.0f : 0.0f) : (v.min()[axis] - lo[axis]) / range;
  }
  return out;
}

void ScrollRect::OnBeginDrag(PointerEventData&) { _dragging = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || !content) return;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // The delta is divided by the canvas scale, so a drag of 30 at scale 2 moves the content 15
  // units.
  SetContentAnchoredPosition(content->anchoredPosition() + eventData.delta / (scale > 0 ? scale : 1.0f));
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 size = c->rect().size();
  // The stored size starts at -1, -1, which makes the first frame with content clamp it too.
  if (size == _lastContentSize) return;
  _lastContentSize = size;
  SetContentAnchoredPosition(c->anchoredPosition());
}

// The walk starts at the graphic's own object, so a mask there counts as well. Each mask is tested
// with the event camera of its own canvas, and one without a RectTransform clips nothing.
bool RectMask2D::PassesClipping(const GameObject& graphicObject, Vector2 screenPoint) {
  for (const Transform* t = &graphicObject.transform(); t; t = t->parent()) {
    for (const RectMask2D* mask : t->gameObject().GetComponents<RectMask2D>()) {
      if (!mask->enabled()) continue;
      const RectTransform* r = t->gameObject().GetComponent<RectTransform>();
      const Canvas* canvas = r ? r->canvas() : nullptr;
      if (r && !RectTransformUtility::RectangleContainsScreenPoint(*r, screenPoint,
                                                                   canvas ? canvas->eventCamera() : nullptr))
        return false;
    }
  }
  return true;
}

}  // namespace engine
