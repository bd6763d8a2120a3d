/*
 * Resolves UI rectangles from anchors, pivot and parent size, and keeps each Transform's local x
 * and y in step with the anchored position. Setters go through Change, which first takes in any
 * outside move, then edits the fields and rewrites the subtree. ApplySelf does the writing and
 * remembers the result in _lastWritten, and Moved detects outside moves by comparing against it.
 * ApplyChain refreshes the path from the root to this rect, while ApplyTree refreshes this rect
 * and its descendants.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
}  // namespace

// A non-null result means the screen decides this rect's size and pose, and its anchors and size
// delta are ignored.
const Canvas* RectTransform::DrivingCanvas() const {
  const Canvas* c = GetComponent<Canvas>();
  return c && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace ? c : nullptr;
}

// Checks the immediate parent only: a plain object in between cuts the rect off from rects higher
// up.
RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectValue() const {
  const RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

// The pivot picks a point between the two anchors. In a parent spanning -100 to 100, anchors 0 and
// 1 with pivot 0.5 give 0, while both anchors at 1 give 100 whatever the pivot.
Vector2 RectTransform::ReferencePoint(const Rect& parent) const {
  const Vector2 lo = parent.min() + _anchorMin * parent.size();
  const Vector2 hi = parent.min() + _anchorMax * parent.size();
  return lo + (hi - lo) * _pivot;
}

Rect RectTransform::rect() const {
  if (DrivingCanvas()) return RectIn(Rect{});
  return RectIn(ParentRectValue());
}

// The origin is at the pivot. Anchors 0 to 1 in a parent 200 wide with size delta -20 give a width
// of 180, and pivot 0.5 puts x at -90. For a driving canvas, a screen 1920 wide at scale 2 gives
// 960.
Rect RectTransform::RectIn(const Rect& parent, const Canvas* driving) const {
  Vector2 size;
  if (driving)
    size = driving->screenSize() / driving->scaleFactor();
  else
    size = (_anchorMax - _anchorMin) * parent.size() + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::Awake() {
  transform().SetListener(this);
  _listening = true;
  // Children laid out before this rect existed measured against no parent rect.
  world().Get<UISystem>().QueueTree(*this);
}

void RectTransform::OnDestroy() {
  // Only a rect whose Awake ran has set itself as listener, so only that one clears it.
  if (_listening) transform().SetListener(nullptr);
  _listening = false;
  // Rect children now measure against no parent rect.
  if (auto* ui = world().TryGet<UISystem>())
    for (Transform* child : transform().Children())
      if (auto* r = child->gameObject().GetComponent<RectTransform>()) ui->QueueTree(*r);
}

void RectTransform::OnTransformChanged(bool reparented) {
  // Writes made by ApplySelf arrive here too; without this check each layout would queue the rect
  // again.
  if (_writing) return;
  UISystem& ui = world().Get<UISystem>();
  // A new parent can change the size of this rect and so of those below it. A plain move changes
  // only this rect's anchored position.
  if (reparented)
    ui.QueueTree(*this);
  else
    ui.QueueSelf(*this);
}

// False until the first write, so the pose a Transform held before that is not taken as a move.
// Only x and y are compared.
bool RectTransform::Moved() const { return _written && XY(transform().localPosition()) != _lastWritten; }

Vector2 RectTransform::anchoredPosition() const {
  // Works out the moved position without storing it; Adopt is what stores it.
  if (Moved()) return XY(transform().localPosition()) - ReferencePoint(ParentRectValue());
  return _anchored;
}

// Converts the moved position with the current anchors and pivot, so it has to run before those
// change. With local x at 30 and the reference point at -50, the anchored x becomes 80. A rect
// driven by a canvas keeps its stored position.
void RectTransform::Adopt(const Rect& parent, const Canvas* driving) const {
  if (driving) return;
  if (Moved()) {
    _anchored = XY(transform().localPosition()) - ReferencePoint(parent);
    _lastWritten = XY(transform().localPosition());
  }
}

void RectTransform::ApplySelf(const Rect& parent, const Canvas* driving) const {
  Transform& t = transform();
  _writing = true;
  // Clears _writing on every way out, including the early return for a driving canvas.
  struct Done {
    const RectTransform& r;
    ~Done() { r._writing = false; }
  } done{*this};
  if (const Canvas* c = driving) {
    const Vector2 screen = c->screenSize();
    const float scale = c->scaleFactor();
    const Camera* cam = c->renderMode == RenderMode::ScreenSpaceCamera ? c->worldCamera.Get() : nullptr;
    if (cam) {
      const Transform& ct = cam->transform();
      const float d = c->planeDistance;
      const float worldHeight =
          cam->orthographic ? 2.0f * cam->orthographicSize : 2.0f * d * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
      // World units per canvas unit, so that the canvas fills the camera's view at distance d. An
      // orthographic size of 5 sees 10 units; a screen 1000 high at scale 2 is 500 canvas units,
      // so s is 0.02.
      const float s = worldHeight / (screen.y / scale);
      t.SetPosition(ct.position() + ct.forward() * d);
      t.SetRotation(ct.rotation());
      t.SetLocalScale(Vector3(s));
    } else {
      // World units are pixels here, so a 1920 by 1080 screen puts the canvas at (960, 540). A
      // camera-mode canvas with no camera assigned also ends up here.
      t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
      t.SetRotation(kIdentity);
      t.SetLocalScale(Vector3(scale));
    }
    // The canvas owns this pose; should it stop doing so, the pose is adopted.
    _lastWritten = XY(t.localPosition());
    _written = true;
    return;
  }
  // Must come before the write below, which would otherwise overwrite a move made through the
  // Transform.
  Adopt(parent, nullptr);
  const Vector2 p = ReferencePoint(parent) + _anchored;
  const Vector3 local = t.localPosition();
  // Layout owns x and y only; z stays as the Transform has it.
  t.SetLocalPosition({p.x, p.y, local.z});
  _lastWritten = p;
  _written = true;
}

void RectTransform::ApplyChain() const {
  // From the root down, each rect measured once, against its parent's.
  std::vector<const Transform*> chain;
  for (const Transform* t = &transform(); t; t = t->parent()) chain.push_back(t);
  Rect parent{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const RectTransform* r = (*it)->gameObject().GetComponent<RectTransform>();
    if (!r) {
      // An ancestor without a rect breaks the chain, so the next rect below it measures against an
      // empty parent.
      parent = Rect{};
      continue;
    }
    const Canvas* driving = r->DrivingCanvas();
    r->ApplySelf(parent, driving);
    parent = r->RectIn(parent, driving);
  }
}

// Starts from the parent's computed rect and does not write the ancestors' Transforms; ApplyChain
// does that. Inactive children are visited as well.
void RectTransform::ApplyTree() const {
  // Each node with the rect its children measure against.
  std::vector<std::pair<const Transform*, Rect>> stack{{&transform(), ParentRectValue()}};
  while (!stack.empty()) {
    // Copied, because pop_back destroys the entry and later pushes may move the stack's storage.
    const auto [t, parent] = stack.back();
    stack.pop_back();
    Rect own{};
    if (auto* r = t->gameObject().GetComponent<RectTransform>()) {
      const Canvas* driving = r->DrivingCanvas();
      r->ApplySelf(parent, driving);
      own = r->RectIn(parent, driving);
    }
    const auto& kids = t->Children();
    // Pushed in reverse so that children are popped in sibling order.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.emplace_back(*it, own);
  }
}

// Adopt needs the old anchors, and ApplyTree needs the new ones, so the edit has to sit between
// them.
template <typename F>
void RectTransform::Change(F&& change) {
  Adopt();
  change();
  ApplyTree();
}

// The anchored position and size delta keep their values, so the rect itself changes. In a parent
// 200 wide, moving the min anchor from 0.5 to 0 with the max at 0.5 and size delta 100 widens it
// from 100 to 200.
void RectTransform::SetAnchorMin(Vector2 v) {
  Change([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Change([&] { _anchorMax = v; });
}
void RectTransform::SetPivot(Vector2 v) {
  Change([&] { _pivot = v; });
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Change([&] { _anchored = v; });
}
Vector3 RectTransform::anchoredPosition3D() const { return {anchoredPosition(), transform().localPosition().z}; }
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  Change([&] {
    _anchored = XY(v);
    Vector3 local = transform().localPosition();
    local.z = v.z;
    transform().SetLocalPosition(local);
    // x and y were not changed here. Recording them as written keeps Moved false, so ApplySelf
    // uses the new _anchored instead of replacing it with the old position.
    _lastWritten = XY(local);
  });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Change([&] { _sizeDelta = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
  Change([&] {
    const Vector2 offset = v - (_anchored - _sizeDelta * _pivot);
    _sizeDelta -= offset;
    _anchored += offset * (Vector2(1.0f) - _pivot);
  });
}

// The mirror case: from the same start, a maximum of 80 gives size 130 and anchored 15, and the
// minimum stays at -50.
void RectTransform::SetOffsetMax(Vector2 v) {
  Change([&] {
    const Vector2 offset = v - (_anchored + _sizeDelta * (Vector2(1.0f) - _pivot));
    _sizeDelta += offset;
    _anchored += offset * _pivot;
  });
}

Vector3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::SetLocalScale(Vector3 s) { transform().SetLocalScale(s); }

void RectTransform::Stretch() {
  Change([&] {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {0.0f, 0.0f};
    _anchored = {0.0f, 0.0f};
  });
}

// Takes off the part of the size that the anchors already supply: for 150 in a parent of 200 with
// anchors 0 to 1, the size delta becomes -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const float parentSize = ParentRectValue().size()[i];
  Change([&] { _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Change([&] {
    _anchorMin[i] = _anchorMax[i] = end ? 1.0f : 0.0f;
    _sizeDelta[i] = size;
    // The pivot's distance from the edge, negative when measured back from the right or top. Inset
    // 10, size 100 and pivot 0.5 give 60 from the left and -60 from the right.
    _anchored[i] = end ? -inset - size * (1.0f - _pivot[i]) : inset + size * _pivot[i];
  });
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  // Brings the ancestors and this rect up to date first, since the matrix below is built from
  // their Transforms. A const query can therefore move Transforms.
  ApplyChain();
  auto corners = LocalCorners();
  const glm::mat4 m = transform().localToWorldMatrix();
  for (auto& c : corners) c = Vector3(m * glm::vec4(c, 1.0f));
  return corners;
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  const auto c = LocalCorners();
  for (int i = 0; i < 4; ++i) out[i] = c[static_cast<std::size_t>(i)];
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  const auto c = WorldCorners();
  for (int i = 0; i < 4; ++i) out[i] = c[static_cast<std::size_t>(i)];
}

Canvas* RectTransform::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

Rect RectTransform::ScreenRect() const {
  const Canvas* c = canvas();
  const Camera* cam = c ? c->rootCanvas().eventCamera() : nullptr;
  // Starts inverted so the first corner replaces both bounds. A rotated rect yields the box around
  // its four projected corners.
  Vector2 lo(kInfinity), hi(-kInfinity);
  for (const Vector3& w : WorldCorners()) {
    const Vector2 s = RectTransformUtility::WorldToScreenPoint(cam, w);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
