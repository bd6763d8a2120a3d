/*
 * Edits a string from batches of typed characters while the field is focused. Each batch works on
 * a copy that is handed to SetText once, so listeners hear of one change per batch, not per
 * character.
 */
#include "platform/ui/InputField.h"

#include <cctype>

namespace engine {

bool InputField::Accepts(CharacterValidation validation, std::string_view current, char c) {
  // std::isdigit is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes.
  const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
  switch (validation) {
    case CharacterValidation::None:
      return true;
    case CharacterValidation::Integer:
      return digit || (c == '-' && current.empty());
    case CharacterValidation::Decimal:
      if (digit || (c == '-' && current.empty())) return true;
      return (c == '.' || c == ',') && current.find_first_of(".,") == std::string_view::npos;
  }
  return false;
}

void InputField::SetText(std::string text) {
  // Setting the same text again notifies nobody, so a listener may write the value back without
  // looping.
  if (text == _text) return;
  _text = std::move(text);
  Show();
  onValueChanged.Invoke(_text);
}

void InputField::OnSelect(BaseEventData&) { _focused = IsActiveAndEnabled() && IsInteractable(); }

void InputField::OnDeselect(BaseEventData&) {
  if (!_focused) return;
  _focused = false;
  onEndEdit.Invoke(_text);
}

void InputField::OnTextInput(std::string_view typed) {
  if (!_focused) return;
  std::string next = _text;
  bool submit = false;
  for (char c : typed) {
    if (c == '\b') {
      // Whole UTF-8 characters: drop continuation bytes with their lead byte.
      while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) next.pop_back();
      if (!next.empty()) next.pop_back();
    } else if (c == '\n') {
      // The rest of the batch is discarded: "12\n3" typed into an empty field leaves "12".
      submit = true;
      break;
    } else if (Accepts(characterValidation, next, c)) {
      next += c;
    }
  }
  // Stored before onEndEdit, so its listeners get the finished text.
  SetText(std::move(next));
  if (submit) onEndEdit.Invoke(_text);
}

void InputField::Show() {
  if (Text* t = textComponent.Get()) t->text = _text;
}

}  // namespace engine
