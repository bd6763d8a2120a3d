#pragma once
// The on-screen keyboard: three rows of letter keys in three layouts (characters,
// numbers, symbols), the special keys, sliding a finger across the keys with a
// preview of the key under it (typed when the finger lifts), and an expected
// letter whose key is enlarged and hit before the others.
#include <functional>
#include <string>
#include <vector>

#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace VirtualKeyboard {

class KeyFunction;

// The labels of one letter key in each layout.
struct KeyConversion {
  std::string character;
  std::string number;
  std::string symbol;
};

class KeyboardFunction : public engine::Component {
 public:
  enum class KeyboardLayout : int { Characters = 0, Numbers = 1, Symbols = 2 };
  enum class KeyCode : int {
    Back = 0,
    Enter = 1,
    Space = 2,
    Capslock = 3,
    NumberChange = 4,
    KeyboardClose = 5,
    Normal = 6,
    BG = 7
  };
  static constexpr const char* NoExpectedLetter = "-1";

  // ---- set with the scene ----
  engine::Weak<engine::CanvasGroup> canvasKeyboard;
  std::vector<KeyConversion> line1, line2, line3;
  std::vector<engine::Weak<engine::Transform>> lines;  // row containers, row 1 first
  std::string spriteShiftFill, spriteShift;

  // ---- filled by the front ends ----
  std::function<void(const std::string&)> onKeyPressEvent;
  std::function<void()> onBackKeyPressEvent;
  std::function<void()> onEnterKeyPressEvent;
  // The close key: the front end's done.
  std::function<void()> onDoneKeyPressEvent;

  KeyboardFunction() : Component(NoUpdates{}) {}

  void Initialize();
  void Dispose();
  bool IsShowing() const { return _isShowing; }
  void ShowKeyboard(float delay);
  void HideKeyboard(float delay);
  void PressKey(KeyFunction& key);
  void SetSelectedKey(KeyFunction* key, int pointerId);
  KeyFunction* GetSelectedKey() const { return _selectedKey.Get(); }
  int GetSelectedPointerID() const { return _selectedPointerID; }
  // Enlarges the first key of that label until it is typed; "-1" only resets.
  void ExpectNewLetter(const std::string& letter);

  KeyboardLayout CurrentLayout() const { return currentLayout; }
  bool IsCapslockOn() const { return _isCapslockOn; }
  const std::string& ExpectedLetter() const { return _expectedLetter; }
  bool IsInputDown = false;

 private:
  const std::vector<KeyConversion>& getLineData(int i) const;
  void setNormalKeyMapping(int line, KeyboardLayout layout);
  void setLayout(KeyboardLayout layout);
  void turnCapslock();
  void SetCollidersOfExpectedLetter();
  engine::Routine WaitOneFrame(std::string letter);
  void FadeTo(float from, float to, float delay);
  void TypeSelectedLetter(bool clearsExpectation);

  bool _isCapslockOn = false;
  bool _isShowing = false;
  KeyboardLayout currentLayout = KeyboardLayout::Characters;
  std::vector<engine::Weak<KeyFunction>> _allKeys;
  std::vector<engine::Weak<KeyFunction>> _normalKeys;
  MiniGameSystem::Utilities::TweenWrapper _delayTween;
  int _selectedPointerID = -1;
  engine::Weak<KeyFunction> _selectedKey;
  std::string _expectedLetter = NoExpectedLetter;
  engine::Weak<engine::Transform> _expectedKeyTransform;
  bool _initialized = false;
};

}  // namespace VirtualKeyboard
