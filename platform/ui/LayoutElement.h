#pragma once
// Layout sizes of one element: what a layout group reads from its children.
// A LayoutElement overrides the computed sizes (values below zero leave them)
// or takes the element out of its parent's layout.
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class LayoutElement : public Component {
 public:
  LayoutElement() : Component(NoUpdates{}) {}
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

class LayoutUtility {
 public:
  // Min, preferred (never below min) and flexible size of the element along an axis, from its
  // text (or an input field's text), its layout group and its LayoutElement, in that order of
  // precedence (last wins).
  static LayoutSizes Sizes(const RectTransform& rect, RectTransform::Axis axis);
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
