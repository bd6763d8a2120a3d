#pragma once
// The keyboard front end bound to a text field: typed characters are appended,
// back deletes the last one, enter starts a new line; the field keeps the focus.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class CanvasGroup;
class RichTextInputField;
}  // namespace engine

namespace VirtualKeyboard {

class KeyboardFunction;

class VirtualKeyboard : public engine::Component {
 public:
  static constexpr float AreaFadeSeconds = 0.2f;

  // ---- set with the scene ----
  engine::Weak<KeyboardFunction> keyboard;
  engine::Weak<engine::RichTextInputField> inputAnswer;
  engine::Weak<engine::CanvasGroup> inputArea;

  void Start() override;
  void Update() override;

  void ShowKeyboard(bool flag);
  void OnInputFieldSubmit(const std::string& message);
  void OnInputFieldChange();

  const std::vector<char>& CurrentText() const { return _currentText; }

 private:
  void SelectField();

  std::vector<char> _currentText;
};

}  // namespace VirtualKeyboard
