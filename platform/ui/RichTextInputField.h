#pragma once
// The text field of the rich-text package: text typed into it by code (an
// on-screen keyboard), focus on a tap or by call, submit and change events.
#include <string>

#include "platform/engine/Component.h"
#include "platform/input/EventHandlers.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RichTextInputField : public Component, public IPointerClickHandler {
 public:
  RichTextInputField() : Component(NoUpdates{}) {}

  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onSubmit;
  bool onFocusSelectAll = true;
  bool shouldHideMobileInput = false;   // the platform's own text-entry overlay
  bool shouldHideSoftKeyboard = false;  // the system's soft keyboard

  const std::string& text() const { return _text; }
  // Raises onValueChanged when the text changes.
  void SetText(std::string text);
  int caretPosition = 0;
  void MoveTextEnd() { caretPosition = static_cast<int>(_text.size()); }

  bool isFocused() const { return _focused; }
  void ActivateInputField() { _focused = true; }
  void DeactivateInputField() { _focused = false; }
  // Raises onSubmit with the text (the platform's return key).
  void SubmitText() { onSubmit.Invoke(_text); }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDisable() override { _focused = false; }

 private:
  std::string _text;
  bool _focused = false;
};

}  // namespace engine
