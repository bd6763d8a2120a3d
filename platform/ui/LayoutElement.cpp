/*
 * Measures one UI object along one axis for the layout pass. Sizes starts from zeros, lets text,
 * an input field's text and a layout group replace the whole result in turn, then applies
 * LayoutElement values one at a time. IgnoresLayout is the separate check a group makes before it
 * counts a child. Nothing is cached here, so text is measured again on each call.
 */
#include "platform/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Nothing is drawn, so text is measured with a fixed model: each character half
// the font size wide, each line 1.2 font sizes high; wrapped lines when the
// rect's width is known.
constexpr float kCharWidth = 0.5f;
constexpr float kLineHeight = 1.2f;

// Only the preferred size is set; min and flexible stay 0. At font size 10, the lines "ab" and
// "abcd" are 4 * 5 = 20 wide and 2 * 10 * 1.2 = 24 high. With wrapping in a rect 15 wide, the
// second line takes ceil(20 / 15) = 2 rows and the height becomes 36, while the preferred width
// stays 20.
LayoutSizes TextSizes(const Text& text, const RectTransform& rect, RectTransform::Axis axis) {
  const std::string plain = text.PlainText();
  const float charWidth = text.fontSize * kCharWidth;
  std::size_t longest = 0;
  float lines = 0;
  const float width = rect.rect().width;
  std::string_view rest(plain);
  while (true) {
    const std::size_t end = rest.find('\n');
    const std::size_t count = end == std::string_view::npos ? rest.size() : end;
    longest = std::max(longest, count);
    const float lineWidth = static_cast<float>(count) * charWidth;
    lines += (text.enableWordWrapping && width > 0 && lineWidth > width) ? std::ceil(lineWidth / width) : 1.0f;
    // npos + 1 wraps to 0, so without this exit the last line would be measured forever.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  LayoutSizes s;
  s.preferred = axis == RectTransform::Axis::Horizontal ? static_cast<float>(longest) * charWidth
                                                        : lines * text.fontSize * kLineHeight;
  return s;
}

}  // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>())
    if (e->enabled() && e->ignoreLayout) return true;
  return false;
}

LayoutSizes LayoutUtility::Sizes(const RectTransform& rect, RectTransform::Axis axis) {
  LayoutSizes s;
  const GameObject& g = rect.gameObject();
  if (const Text* text = g.GetComponent<Text>(); text && text->enabled()) s = TextSizes(*text, rect, axis);
  // A field is as large as the text it shows.
  if (const InputField* field = g.GetComponent<InputField>(); field && field->enabled())
    if (const Text* text = field->textComponent.Get())
      if (const RectTransform* textRect = text->gameObject().GetComponent<RectTransform>())
        s = TextSizes(*text, *textRect, axis);
  // These are stored totals: the group's CalculateLayoutInput must have run for this axis first.
  if (const LayoutGroup* group = g.GetComponent<LayoutGroup>(); group && group->enabled()) s = group->totals(axis);
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  for (const LayoutElement* e : g.GetComponents<LayoutElement>()) {
    if (!e->enabled()) continue;
    // Zero counts as an override. With several enabled elements, the last one that sets a value
    // wins, separately for each value.
    if (const float v = horizontal ? e->minWidth : e->minHeight; v >= 0) s.min = v;
    if (const float v = horizontal ? e->preferredWidth : e->preferredHeight; v >= 0) s.preferred = v;
    if (const float v = horizontal ? e->flexibleWidth : e->flexibleHeight; v >= 0) s.flexible = v;
  }
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

}  // namespace engine
