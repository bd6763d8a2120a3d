/*
 * Handles the touches and the look of a single key. Initialize connects the key to its input
 * area's events, and the handlers share the selected key, its pointer and the IsInputDown flag
 * through the keyboard. Letter and background keys are typed on release, so a finger can slide to
 * another key first; the others act on touch. The preview above the key and the pressed colour
 * follow the finger.
 */
#include "screens/widgets/keyboard/KeyFunction.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/widgets/keyboard/KeyInput.h"

namespace VirtualKeyboard {

using Code = KeyboardFunction::KeyCode;

void KeyFunction::Initialize(KeyboardFunction& keyboardFunctionRef, const std::string& keyText) {
  // Drops earlier handlers first, so that a second Initialize does not make one touch count twice.
  Dispose();
  if (OnScreenKeyboard::KeyInput* input = _keyInput.Get()) {
    input->Selected.Add(this, &KeyFunction::OnObjectSelected);
    input->Released.Add(this, &KeyFunction::OnObjectReleased);
    input->Entered.Add(this, &KeyFunction::OnObjectEntered);
    input->Exited.Add(this, &KeyFunction::OnObjectExited);
  }
  _keyboardFunctionRef = &keyboardFunctionRef;
  bg = GetComponent<engine::Image>();
  // The colour found now becomes the rest colour to which the handlers return, so call this while
  // the key is not shown as pressed.
  if (engine::Image* image = bg.Get()) bgOrgColor = image->color;
  // Other kinds of key ignore keyText and keep the look they have.
  if (KeyCode == Code::Normal) SetKeyVisual(keyText);
}

// Has to mirror the four Add calls in Initialize; a handler missing here would stay connected.
void KeyFunction::Dispose() {
  if (OnScreenKeyboard::KeyInput* input = _keyInput.Get()) {
    input->Selected.Remove(this, &KeyFunction::OnObjectSelected);
    input->Released.Remove(this, &KeyFunction::OnObjectReleased);
    input->Entered.Remove(this, &KeyFunction::OnObjectEntered);
    input->Exited.Remove(this, &KeyFunction::OnObjectExited);
  }
}

void KeyFunction::SetKeyVisual(const std::string& t) {
  if (engine::Text* label = _text.Get()) label->text = t;
  if (engine::Text* preview = _textKeyUp.Get()) preview->text = t;
}

// The label itself stores the key's text, so SetUppercase also changes what this returns. Without
// a label the result is empty.
std::string KeyFunction::GetKeyStr() const {
  const engine::Text* label = _text.Get();
  return label ? label->text : std::string();
}

void KeyFunction::SetUppercase(bool upper) {
  engine::Text* label = _text.Get();
  if (!label) return;
  label->text = upper ? engine::ToUpperAscii(label->text) : engine::ToLowerAscii(label->text);
  if (engine::Text* preview = _textKeyUp.Get()) preview->text = label->text;
}

void KeyFunction::ChangeBackgroundToWhite(bool white) { SetBackground(white ? engine::Color::white : bgOrgColor); }

void KeyFunction::ShowStringKey(bool flag) {
  if (engine::Text* label = _text.Get()) label->gameObject().SetActive(flag);
  // Child 1 is the icon, the same one SetIcon changes, and it shows exactly when the text does
  // not. The order of the key's children therefore matters.
  if (transform().childCount() > 1) transform().GetChild(1)->gameObject().SetActive(!flag);
}

void KeyFunction::SetIcon(const std::string& sprite) {
  if (transform().childCount() < 2) return;
  if (auto* icon = transform().GetChild(1)->gameObject().GetComponent<engine::Image>()) icon->sprite = sprite;
}

void KeyFunction::KeyUpCanvasShow() {
  if (engine::CanvasGroup* preview = _keyUpCanvas.Get()) preview->alpha = 1.0f;
}

void KeyFunction::KeyUpCanvasHide() {
  if (engine::CanvasGroup* preview = _keyUpCanvas.Get()) preview->alpha = 0.0f;
}

void KeyFunction::ScaleUp() {
  if (engine::Transform* area = GetInputAreaTransform()) area->SetLocalScale({ExpectedScale, ExpectedScale, 1.0f});
}

// Space keeps its colour here, because the delayed call in OnObjectSelected restores it and a
// reset now would cut the highlight short.
void KeyFunction::ScaleReset() {
  if (engine::Transform* area = GetInputAreaTransform()) area->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (KeyCode != Code::Space) SetBackground(bgOrgColor);
}

engine::Transform* KeyFunction::GetInputAreaTransform() const {
  OnScreenKeyboard::KeyInput* input = _keyInput.Get();
  return input ? &input->transform() : nullptr;
}

void KeyFunction::SetBackground(engine::Color color) {
  if (engine::Image* image = bg.Get()) image->color = color;
}

// ---- touches ----

void KeyFunction::OnObjectSelected(engine::PointerEventData& data) {
  KeyboardFunction* keyboard = _keyboardFunctionRef.Get();
  if (!keyboard) return;
  if (IsLetterOrBackground()) {
    // Example: finger 0 holds A and finger 1 touches B. B is selected and pressed at once, then
    // the selection is cleared, so a later release finds no selected key and types nothing.
    if (keyboard->GetSelectedKey() && keyboard->GetSelectedPointerID() != data.pointerId) {
      // A second finger types at once and ends the first finger's selection.
      keyboard->SetSelectedKey(this, data.pointerId);
      // Pressed while the selection is still set, since the selected key is the one typed.
      PressKey();
      KeyUpCanvasHide();
      keyboard->IsInputDown = false;
      keyboard->SetSelectedKey(nullptr, -1);
      return;
    }
    keyboard->IsInputDown = true;
    keyboard->SetSelectedKey(this, data.pointerId);
    KeyUpCanvasShow();
    SetBackground(bgPressedColor);
    return;
  }
  if (KeyCode == Code::Space) {
    SetBackground(bgPressedColor);
    // The key may be gone before the delay is over, hence the weak reference.
    engine::Weak<KeyFunction> self(this);
    engine::Tween::DelayedCall(SpacePressSeconds, [self] {
      if (KeyFunction* key = self.Get()) key->SetBackground(key->bgOrgColor);
    });
  }
  // Keys that are neither letter nor background act here, on touch, and set no selection;
  // OnObjectReleased ignores them.
  PressKey();
}

void KeyFunction::OnObjectReleased(engine::PointerEventData& /*data*/) {
  KeyboardFunction* keyboard = _keyboardFunctionRef.Get();
  if (!keyboard || !IsLetterOrBackground() || !keyboard->GetSelectedKey()) return;
  KeyUpCanvasHide();
  keyboard->IsInputDown = false;
  // The selected key is what is typed: the one the finger slid onto.
  PressKey();
  // Cleared after PressKey, which needs the selection; -1 stands for no pointer.
  keyboard->SetSelectedKey(nullptr, -1);
  SetBackground(bgOrgColor);
}

void KeyFunction::OnObjectEntered(engine::PointerEventData& data) {
  KeyboardFunction* keyboard = _keyboardFunctionRef.Get();
  // Without a held letter, moving over a key does nothing.
  if (!keyboard || !IsLetterOrBackground() || !keyboard->IsInputDown) return;
  KeyFunction* selected = keyboard->GetSelectedKey();
  if (selected && keyboard->GetSelectedPointerID() != data.pointerId) {
    selected->PressKey();
    selected->KeyUpCanvasHide();
    return;
  }
  // The same finger slid here: the selection moves along and nothing is typed until the release.
  keyboard->SetSelectedKey(this, data.pointerId);
  KeyUpCanvasShow();
  SetBackground(bgPressedColor);
}

void KeyFunction::OnObjectExited(engine::PointerEventData& /*data*/) {
  KeyboardFunction* keyboard = _keyboardFunctionRef.Get();
  if (!keyboard || !keyboard->IsInputDown) return;
  // Changes the look alone. The selection stays, so a finger lifted before it enters another key
  // still types this one.
  KeyUpCanvasHide();
  SetBackground(bgOrgColor);
}

}  // namespace VirtualKeyboard
