#pragma once
// The keyboard front end that turns key presses into lower-case characters and
// counts them.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"

namespace VirtualKeyboard {
class KeyboardFunction;
}

namespace OnScreenKeyboard {

class Keyboard : public engine::Component {
  struct StaticState {
    int _presssedLetterCount = 0;
    int _allPresssedLetterCount = 0;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr float SlowFade = 0.2f;
  static constexpr float QuickFade = 0.01f;

  // ---- set with the scene ----
  engine::Weak<VirtualKeyboard::KeyboardFunction> _keyboardFunction;
  bool IsUsingDoneButton = false;

  engine::Event<char> OnType;
  engine::Event<> OnClickedDone;
  engine::Event<> OnClickedEnter;
  engine::Event<> OnClickedBack;

  void Init();
  void Dispose();
  void Show(bool delay);
  void Hide(bool delay);
  bool IsActive() const;
  void ExpectNewLetter(const std::string& letter);
  // Characters typed since the last read.
  static int GetPressedLetterCount(bool reset);
  static int GetAllPressedCount();

  void KeyboardUpdateOnTouchScreen(const std::string& input);
  // A character typed on a physical keyboard this frame, when there is one.
  void KeyboardUpdateOnEditor(const std::string& typedThisFrame);
  void OnPressBack() { OnClickedBack.Raise(); }
  void OnPressEnter() { OnClickedEnter.Raise(); }

  void Update() override;
  void OnDestroy() override;

 private:
  void OnPressDone();

  bool _initialized = false;
  bool _handlersAdded = false;
};

}  // namespace OnScreenKeyboard
