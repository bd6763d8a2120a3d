#pragma once
// A one-line text field: a press selects it, and while selected it takes the
// typed text (InputSystem::TypeText) through its character validation; a line
// break ends the edit (onEndEdit). Its text component shows the text.
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public ISelectOnPressHandler, public IDeselectHandler, public ITextInputHandler {
 public:
  // Integer: digits and a leading minus. Decimal: digits, a leading minus and one
  // decimal separator, '.' or ','.
  enum class CharacterValidation { None, Integer, Decimal };

  CharacterValidation characterValidation = CharacterValidation::None;
  Weak<Text> textComponent;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return _text; }
  // Set by code: kept as given, without validation.
  void SetText(std::string text);
  bool isFocused() const { return _focused; }
  // Whether `c` may follow `current` under the validation.
  static bool Accepts(CharacterValidation validation, std::string_view current, char c);

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnTextInput(std::string_view typed) override;

 private:
  void Show();
  std::string _text;
  bool _focused = false;
};

}  // namespace engine
