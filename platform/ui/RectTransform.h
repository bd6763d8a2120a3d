#pragma once
// The layout rectangle of a UI element, next to the object's Transform (which stays
// the pose). The rect is resolved from the parent's rect, or, for a root canvas in
// screen space, from the screen divided by the canvas scale factor.
//
// Layout space: an overlay canvas sits at the centre of the screen with world
// positions in screen pixels (origin bottom-left), scaled by its scale factor. Each
// rect's anchored position is the offset of its pivot from the anchor reference
// point; the Transform's local x and y are kept equal to the pivot's position in
// the parent rect's space (relative to the parent pivot). A new rect starts at its
// anchors (anchored position zero) whatever the Transform held. From then on
// writes through either side are seen by the other: moving the Transform changes
// the anchored position, and the layout pass moves the Transform when a parent's
// size changed. A rect change lays out its subtree at once; the pass (after
// LateUpdate and before a UI ray cast) lays out only what changed since the last
// one: the rects whose Transform moved or was reparented, and whole canvases
// whose screen size, scale factor, mode or camera changed.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/render/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component, private TransformListener {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  Vector3 localScale() const;
  void SetLocalScale(Vector3 s);
  // Stretches over the parent: anchors 0..1, offsets 0.
  void Stretch();

  // In this rect's own space (origin at the pivot).
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;
  void GetLocalCorners(Vector3 out[4]) const;
  void GetWorldCorners(Vector3 out[4]) const;
  // Bounding pixel rectangle on screen, through the canvas's event camera
  // (none for overlay canvases, whose world space is screen pixels).
  Rect ScreenRect() const;

  // The nearest enabled canvas on this object or above it.
  Canvas* canvas() const;
  RectTransform* parentRect() const;

  // Layout: this rect (after its ancestors) / this rect and every descendant.
  void ForceUpdateRectTransforms() const { ApplyTree(); }
  void ApplyChain() const;
  void ApplyTree() const;

  void Awake() override;
  void OnEnable() override { ApplyChain(); }
  void OnDestroy() override;

 private:
  friend class UISystem;
  friend class GraphicCaster;
  Rect ParentRectValue() const;
  // rect() given the parent's rect, so a pass down the tree computes each rect once.
  Rect RectIn(const Rect& parent) const { return RectIn(parent, DrivingCanvas()); }
  // The same for a caller that knows the canvas sizing this rect (null: its parent does).
  Rect RectIn(const Rect& parent, const Canvas* driving) const;
  Vector2 ReferencePoint(const Rect& parent) const;
  bool Moved() const;
  // Takes a Transform move into the anchored position before a property changes.
  void Adopt() const { Adopt(ParentRectValue()); }
  void Adopt(const Rect& parent) const { Adopt(parent, DrivingCanvas()); }
  void Adopt(const Rect& parent, const Canvas* driving) const;
  void ApplySelf() const { ApplySelf(ParentRectValue()); }
  void ApplySelf(const Rect& parent) const { ApplySelf(parent, DrivingCanvas()); }
  void ApplySelf(const Rect& parent, const Canvas* driving) const;
  void OnTransformChanged(bool reparented) override;
  template <typename F>
  void Change(F&& change);
  const Canvas* DrivingCanvas() const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.0f, 100.0f};
  // The layout cache: what this rect last wrote into the Transform.
  mutable Vector2 _anchored{0.0f, 0.0f};
  mutable Vector2 _lastWritten{0.0f, 0.0f};
  mutable bool _written = false;
  mutable bool _writing = false;  // the layout's own writes are no moves
  bool _listening = false;
  // Waiting in the UI system's queue for the next pass.
  bool _queuedSelf = false, _queuedTree = false;
};

}  // namespace engine
