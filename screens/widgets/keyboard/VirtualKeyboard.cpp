/*
 * Ties the on-screen keyboard to one text field: Start makes key presses edit the field's text,
 * Update keeps the field focused, and a submitted message empties it for the next one.
 * ShowKeyboard fades the input area in, or closes and clears it at once. The field, keyboard and
 * area are weak references tested at each use, so a missing one skips only the work that depends
 * on it.
 */
#include "screens/widgets/keyboard/VirtualKeyboard.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RichTextInputField.h"
#include "screens/widgets/keyboard/AnimationHelper.h"
#include "screens/widgets/keyboard/KeyboardFunction.h"

namespace VirtualKeyboard {

void VirtualKeyboard::Start() {
  engine::RichTextInputField* field = inputAnswer.Get();
  KeyboardFunction* keys = keyboard.Get();
  // Both are needed; with either missing nothing is wired.
  if (!field || !keys) return;
  field->onSubmit.AddListener(this, &VirtualKeyboard::OnInputFieldSubmit);
  field->onFocusSelectAll = false;
  keys->gameObject().SetActive(true);
  engine::Weak<engine::RichTextInputField> weakField(field);
  // A plain assignment, so a handler already in the field is replaced, here and in the two below.
  // The done callback is left as it was.
  keys->onKeyPressEvent = [weakField](const std::string& character) {
    if (engine::RichTextInputField* f = weakField.Get()) f->SetText(f->text() + character);
  };
  keys->onBackKeyPressEvent = [weakField] {
    engine::RichTextInputField* f = weakField.Get();
    // An empty text has to be ruled out, because pop_back on an empty string is undefined.
    if (!f || f->text().empty()) return;
    std::string text = f->text();
    text.pop_back();
    f->SetText(std::move(text));
  };
  keys->onEnterKeyPressEvent = [weakField] {
    // The enter key adds a line break to the text; it does not submit.
    if (engine::RichTextInputField* f = weakField.Get()) f->SetText(f->text() + "\n");
  };
}

void VirtualKeyboard::SelectField() {
  engine::RichTextInputField* field = inputAnswer.Get();
  if (!field) return;
  // The selection is optional: without an event system the field is still activated.
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(&field->gameObject());
  field->ActivateInputField();
}

void VirtualKeyboard::Update() {
  // The field keeps the focus whatever else is touched.
  if (engine::RichTextInputField* field = inputAnswer.Get(); field && !field->isFocused()) SelectField();
}

void VirtualKeyboard::OnInputFieldSubmit(const std::string& message) {
  // An empty submit changes neither the text nor the focus.
  if (message.empty()) return;
  if (engine::RichTextInputField* field = inputAnswer.Get()) field->SetText("");
  SelectField();
}

void VirtualKeyboard::ShowKeyboard(bool flag) {
  engine::RichTextInputField* field = inputAnswer.Get();
  // Copied for the lambdas, which can outlive this call and must cope with a destroyed area.
  engine::Weak<engine::CanvasGroup> area = inputArea;
  if (flag) {
    AnimationHelper::lerpMe(
        AreaFadeSeconds,
        [area](float value) {
          // Clamped so that a step outside 0 to 1 cannot reach the alpha.
          if (engine::CanvasGroup* g = area.Get()) g->alpha = std::clamp(value, 0.0f, 1.0f);
        },
        [area] {
          if (engine::CanvasGroup* g = area.Get()) {
            g->interactable = true;
            g->blocksRaycasts = true;
          }
        });
    if (field) {
      SelectField();
      field->shouldHideMobileInput = true;
      field->shouldHideSoftKeyboard = false;
    }
  } else {
    if (engine::CanvasGroup* g = area.Get()) {
      // Hiding has no fade: touches are refused and the area disappears in the same call.
      g->interactable = false;
      g->blocksRaycasts = false;
      g->alpha = 0.0f;
    }
    if (field) {
      field->SetText("");
      field->shouldHideMobileInput = true;
      field->DeactivateInputField();
    }
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
  }
  if (KeyboardFunction* keys = keyboard.Get()) keys->ShowKeyboard(0.0f);
}

// Keeps a copy of the field's text and puts the caret behind the last character, since the key
// handlers also append there.
void VirtualKeyboard::OnInputFieldChange() {
  engine::RichTextInputField* field = inputAnswer.Get();
  if (!field) return;
  _currentText.assign(field->text().begin(), field->text().end());
  field->MoveTextEnd();
}

}  // namespace VirtualKeyboard
