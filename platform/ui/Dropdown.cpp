/*
 * Keeps a chosen index, its caption and a pooled list of toggles in step. Opening the list builds
 * the toggles still lacking, then refreshes them all from the options and the current value. A
 * toggle's listener leads back through SetValue, which clamps, updates the caption and then
 * notifies, before the list is hidden.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

void Dropdown::SetValueWithoutNotify(int value) {
  // The empty case is split off because std::clamp needs an upper bound not below the lower one.
  // With three options, 7 becomes 2.
  _value = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int value) {
  const int before = _value;
  SetValueWithoutNotify(value);
  // Compared after clamping: asking for 9 while the last option is already chosen notifies nobody.
  if (_value != before) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText.Get())
    caption->text = options.empty() ? std::string() : options[static_cast<std::size_t>(_value)];
}

bool Dropdown::IsExpanded() const {
  const RectTransform* list = listTemplate.Get();
  return list && list->gameObject().activeSelf();
}

void Dropdown::Show() {
  RectTransform* list = listTemplate.Get();
  RectTransform* parent = content.Get();
  if (!list || !parent || !itemBuilder || IsExpanded()) return;
  list->gameObject().SetActive(true);
  while (_items.size() < options.size()) {
    Item item = itemBuilder(*parent);
    if (!item.toggle) return;
    const int index = static_cast<int>(_items.size());
    // The index is captured by value and stays right because items are only appended. The bool is
    // ignored, so tapping the item already chosen closes the list as well.
    item.toggle->onValueChanged.AddListener(this, [this, index](bool) {
      SetValue(index);
      Hide();
    });
    _items.push_back(item);
  }
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  const float height = own ? own->rect().height : 0.0f;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    Toggle& toggle = *_items[i].toggle;
    // After shrinking from five options to three, items 3 and 4 stay built but inactive for later
    // use.
    const bool used = i < options.size();
    toggle.gameObject().SetActive(used);
    if (!used) continue;
    if (_items[i].text) _items[i].text->text = options[i];
    // A notifying setter here would run the listener above, changing the value and closing the
    // list while it opens.
    toggle.SetIsOnWithoutNotify(static_cast<int>(i) == _value);
    if (auto* r = toggle.gameObject().GetComponent<RectTransform>())
      r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, height * static_cast<float>(i), height);
  }
  list->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height * static_cast<float>(options.size()));
}

void Dropdown::Hide() {
  if (RectTransform* list = listTemplate.Get()) list->gameObject().SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

}  // namespace engine
