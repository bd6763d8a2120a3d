/*
 * Computes how much room a row, column or grid needs and then places its children in the room it
 * got. For each axis CalculateLayoutInput stores totals, which a parent group or a
 * ContentSizeFitter reads through LayoutUtility, and SetLayout later uses the rect's final size to
 * position the children. The first must run before the second on the same axis, because the row
 * and column code shares out space by the stored totals. Groups and fitters register with
 * LayoutSystem while enabled, and that system calls them in the right order.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/LayoutSystem.h"

namespace engine {

namespace {
int Index(RectTransform::Axis axis) { return static_cast<int>(axis); }
}  // namespace

void LayoutGroup::OnEnable() { world().Get<LayoutSystem>().Add(*this); }
void LayoutGroup::OnDisable() { world().Get<LayoutSystem>().Remove(*this); }

// Adds a RectTransform when the object has none, so even the const methods that call this can
// change the object.
RectTransform& LayoutGroup::rect() const {
  RectTransform* r = gameObject().GetComponent<RectTransform>();
  return r ? *r : gameObject().AddComponent<RectTransform>();
}

// Looks at direct children only. Both layout steps use this list, so the spacing counted in the
// totals matches the children that are placed.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().Children()) {
    if (!child->gameObject().activeInHierarchy()) continue;
    RectTransform* r = child->gameObject().GetComponent<RectTransform>();
    if (r && !LayoutUtility::IgnoresLayout(*r)) out.push_back(r);
  }
  return out;
}

// Reads the alignment's number as row * 3 + column and turns each into 0, 0.5 or 1. A value of 5
// is column 2 and row 1, giving 1 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(RectTransform::Axis axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == RectTransform::Axis::Horizontal ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Measured from the left or top edge. With width 200, padding 10 on both sides, a block of 100 and
// alignment 0.5, the result is 10 + (200 - 120) * 0.5 = 50. A block too large for the rect makes
// the free space negative, so a centred one sticks out equally at both ends of the padded area.
float LayoutGroup::StartOffset(RectTransform::Axis axis, float requiredSpace) const {
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  const float available = horizontal ? rect().rect().width : rect().rect().height;
  const float required = requiredSpace + (horizontal ? padding.horizontal() : padding.vertical());
  return (horizontal ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

// Moves both of the child's anchors on this axis to the left or top edge, replacing whatever
// anchors it had, so pos grows rightwards or downwards.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(
      axis == RectTransform::Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, RectTransform::Axis axis) const {
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  const bool control = horizontal ? childControlWidth : childControlHeight;
  const bool expand = horizontal ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = LayoutUtility::Sizes(child, axis);
  } else {
    // An uncontrolled child has equal min and preferred, so it is not squeezed. sizeDelta is its
    // real size once SetChildAlongAxis has put both anchors on one edge.
    s.min = s.preferred = child.sizeDelta()[Index(axis)];
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

// Along the group's own direction sizes add up; across it the largest child decides. With padding
// totalling 20, spacing 5 and preferred sizes 50 and 30, the first gives 20 + 55 + 35 - 5 = 105
// and the second 50 + 20 = 70.
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(RectTransform::Axis axis) {
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  const float pad = horizontal ? padding.horizontal() : padding.vertical();
  // True on the axis across the group's direction, such as the height of a row.
  const bool alongOther = _vertical == horizontal;
  LayoutSizes total{pad, pad, 0};
  const auto children = LayoutChildren();
  for (RectTransform* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis);
    if (alongOther) {
      total.min = std::max(s.min + pad, total.min);
      total.preferred = std::max(s.preferred + pad, total.preferred);
      total.flexible = std::max(s.flexible, total.flexible);
    } else {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    }
  }
  // The loop added spacing after every child, one more than there are gaps. With no children none
  // was added, so none is taken back.
  if (!alongOther && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  SetTotals(axis, total);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(RectTransform::Axis axis) {
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  const bool control = horizontal ? childControlWidth : childControlHeight;
  const float size = horizontal ? rect().rect().width : rect().rect().height;
  const float alignment = AlignmentOnAxis(axis);
  const auto children = LayoutChildren();
  if (_vertical != horizontal) {  // the axis the children follow each other on
    const LayoutSizes total = totals(axis);
    float pos = horizontal ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
      // No child can absorb the surplus, so the whole block is aligned instead. StartOffset adds
      // the padding itself, so it is taken out of the total here to avoid counting it twice.
      if (total.flexible == 0)
        pos = StartOffset(axis, total.preferred - (horizontal ? padding.horizontal() : padding.vertical()));
      else
        flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Between the min and preferred totals, children shrink by the same fraction: totals 100 and
    // 200 in a rect of 150 give 0.5, so each gets a size halfway between its own two. The check
    // avoids dividing by zero.
    if (total.min != total.preferred) minMaxLerp = Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
      const LayoutSizes s = ChildSizes(*child, axis);
      // Surplus is shared by flexible weight: 60 spare over weights 1 and 2 gives a multiplier of
      // 20, so the children gain 20 and 40.
      const float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
      if (control) {
        SetChildAlongAxis(*child, axis, pos, childSize);
      } else {
        const float own = child->sizeDelta()[Index(axis)];
        // The child keeps its own size inside its slot: 50 in a slot of 80 at alignment 0.5 moves
        // by 15. The next position still advances by the full slot.
        SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment, own);
      }
      pos += childSize + spacing;
    }
  } else {
    const float inner = size - (horizontal ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      const LayoutSizes s = ChildSizes(*child, axis);
      // With size 120, inner 100, min 20 and preferred 60, the child gets 60, or 100 when it is
      // flexible.
      const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : std::max(s.min, s.preferred));
      const float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float own = child->sizeDelta()[Index(axis)];
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment, own);
      }
    }
  }
}

// Min and preferred are the same and flexible is 0, so a parent group neither squeezes a grid nor
// stretches it by weight of its own. The width reserves all columns even if there are fewer
// children.
void GridLayoutGroup::CalculateLayoutInput(RectTransform::Axis axis) {
  const int count = static_cast<int>(LayoutChildren().size());
  const int columns = std::max(1, columnCount);
  float space = 0;
  if (axis == RectTransform::Axis::Horizontal) {
    space = padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
  } else {
    // Rounds up, so 5 children in 2 columns need (5 + 1) / 2 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    space = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  }
  SetTotals(axis, {space, space, 0});
}

void GridLayoutGroup::SetLayout(RectTransform::Axis axis) {
  const auto children = LayoutChildren();
  const int columns = std::max(1, columnCount);
  const int n = static_cast<int>(children.size());
  const int rows = (n + columns - 1) / columns;
  // Alignment goes by the columns in use: a single child in a grid of 3 columns is centred as one
  // cell, not as the first of three.
  const int usedColumns = std::min(columns, std::max(n, 1));
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  const float required =
      horizontal ? cellSize.x * static_cast<float>(usedColumns) + spacing.x * static_cast<float>(usedColumns - 1)
                 : cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
  const float start = StartOffset(axis, required);
  for (int i = 0; i < n; ++i) {
    // Child 3 in 2 columns lands in column 1, row 1. The two axes are placed in separate calls.
    const int cell = horizontal ? i % columns : i / columns;
    const float step = horizontal ? cellSize.x + spacing.x : cellSize.y + spacing.y;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis, start + step * static_cast<float>(cell),
                      horizontal ? cellSize.x : cellSize.y);
  }
}

void ContentSizeFitter::SetLayout(RectTransform::Axis axis) {
  const FitMode mode = axis == RectTransform::Axis::Horizontal ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform* r = gameObject().GetComponent<RectTransform>();
  if (!r) return;
  // Reads the object's own text or group totals, so a group on the same object must already have
  // calculated this axis.
  const LayoutSizes s = LayoutUtility::Sizes(*r, axis);
  r->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

void ContentSizeFitter::OnEnable() { world().Get<LayoutSystem>().Add(*this); }
void ContentSizeFitter::OnDisable() { world().Get<LayoutSystem>().Remove(*this); }

}  // namespace engine
