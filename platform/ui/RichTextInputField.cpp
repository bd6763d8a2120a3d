/*
 * Stores the new text before raising onValueChanged, so listeners that read text() see it; equal
 * text raises nothing.
 */
#include "platform/ui/RichTextInputField.h"

namespace engine {

void RichTextInputField::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  onValueChanged.Invoke(_text);
}

void RichTextInputField::OnPointerClick(PointerEventData& /*eventData*/) { ActivateInputField(); }

}  // namespace engine
