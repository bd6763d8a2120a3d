#pragma once
// A drop-down: its caption shows the chosen option; a tap opens the list (its
// template, inactive until then) with one toggle item per option, the chosen
// one on; tapping an item chooses it and closes the list, a tap on the
// drop-down while open closes it. Items are built once by the item builder and
// reused; each is as high as the drop-down and follows the previous one down.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct Item {
    Toggle* toggle = nullptr;
    Text* text = nullptr;
  };
  using ItemBuilder = std::function<Item(RectTransform& content)>;

  Weak<Text> captionText;
  Weak<RectTransform> listTemplate;  // the list; shown while open
  Weak<RectTransform> content;       // the items' parent inside the list
  ItemBuilder itemBuilder;
  std::vector<std::string> options;
  UIEvent<int> onValueChanged;

  int value() const { return _value; }
  // Clamped to the options; tells the listeners only when it changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // The caption reads the chosen option (empty without options).
  void RefreshShownValue();

  bool IsExpanded() const;
  void Show();
  void Hide();
  // The built items (shown or not), in option order.
  const std::vector<Item>& items() const { return _items; }

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  std::vector<Item> _items;
  int _value = 0;
};

}  // namespace engine
