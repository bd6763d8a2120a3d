#pragma once
// One key of the on-screen keyboard: its labels and preview, its touch area, and
// what a finger going down, sliding in or out and lifting does to it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "screens/widgets/keyboard/KeyboardFunction.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace OnScreenKeyboard {
class KeyInput;
}

namespace VirtualKeyboard {

class KeyFunction : public engine::Component {
 public:
  static constexpr float ExpectedScale = 1.5f;
  static constexpr float SpacePressSeconds = 0.1f;

  // ---- set with the scene ----
  KeyboardFunction::KeyCode KeyCode = KeyboardFunction::KeyCode::Normal;
  engine::Weak<engine::CanvasGroup> _keyUpCanvas;
  engine::Weak<engine::Text> _text;
  engine::Weak<engine::Text> _textKeyUp;
  engine::Weak<OnScreenKeyboard::KeyInput> _keyInput;
  engine::Color bgPressedColor{0.8f, 0.8f, 0.8f, 1.0f};

  engine::Event<KeyFunction&> KeyPressEvent;

  KeyFunction() : Component(NoUpdates{}) {}

  void Initialize(KeyboardFunction& keyboardFunctionRef, const std::string& keyText);
  void Dispose();
  void SetKeyVisual(const std::string& t);
  std::string GetKeyStr() const;
  void SetUppercase(bool upper);
  void ChangeBackgroundToWhite(bool white);
  // The text label when true, the caps-lock icon (second child) when false.
  void ShowStringKey(bool flag);
  void SetIcon(const std::string& sprite);
  void KeyUpCanvasShow();
  void KeyUpCanvasHide();
  void PressKey() { KeyPressEvent.Raise(*this); }
  void ScaleUp();
  void ScaleReset();
  engine::Transform* GetInputAreaTransform() const;

  bool IsLetterOrBackground() const {
    return KeyCode == KeyboardFunction::KeyCode::Normal || KeyCode == KeyboardFunction::KeyCode::BG;
  }

  void OnObjectSelected(engine::PointerEventData& data);
  void OnObjectReleased(engine::PointerEventData& data);
  void OnObjectEntered(engine::PointerEventData& data);
  void OnObjectExited(engine::PointerEventData& data);

 private:
  void SetBackground(engine::Color color);

  engine::Weak<engine::Image> bg;
  engine::Color bgOrgColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Weak<KeyboardFunction> _keyboardFunctionRef;
};

}  // namespace VirtualKeyboard
