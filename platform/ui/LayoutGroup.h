#pragma once
// Layout groups place and size the active children of their rect: in a row, in
// a column, or in a grid. Sizes come from LayoutUtility; the pass that drives
// them (LayoutSystem) runs after LateUpdate and on a forced rebuild, each
// axis as children's sizes up, then positions down.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
 public:
  LayoutGroup() : Component(NoUpdates{}) {}
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The totals a parent group and a size fitter read.
  LayoutSizes totals(RectTransform::Axis axis) const { return _totals[static_cast<int>(axis)]; }

  // Children's sizes are known (the pass went through them first).
  virtual void CalculateLayoutInput(RectTransform::Axis axis) = 0;
  virtual void SetLayout(RectTransform::Axis axis) = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  RectTransform& rect() const;
  // Active children that take part in the layout, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  // Offset of a block of `requiredSpace` (padding excluded) placed by childAlignment.
  float StartOffset(RectTransform::Axis axis, float requiredSpace) const;
  float AlignmentOnAxis(RectTransform::Axis axis) const;
  static void SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float pos, float size);
  void SetTotals(RectTransform::Axis axis, LayoutSizes sizes) { _totals[static_cast<int>(axis)] = sizes; }

 private:
  LayoutSizes _totals[2];
};

// A row (horizontal) or column (vertical) with spacing, optional control of the
// children's sizes and optional expansion into the free space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

  void CalculateLayoutInput(RectTransform::Axis axis) override;
  void SetLayout(RectTransform::Axis axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  LayoutSizes ChildSizes(const RectTransform& child, RectTransform::Axis axis) const;
  bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the upper left, a fixed number of columns.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  int columnCount = 2;

  void CalculateLayoutInput(RectTransform::Axis axis) override;
  void SetLayout(RectTransform::Axis axis) override;
};

// Sizes its own rect to its layout sizes along the axes it fits.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  ContentSizeFitter() : Component(NoUpdates{}) {}
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(RectTransform::Axis axis);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
