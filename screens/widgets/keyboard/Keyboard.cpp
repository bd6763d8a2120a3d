/*
 * Sits between the on-screen keys and their listeners: Init chains handlers onto the keyboard's
 * callback fields, and a key press comes back through them as a lower-case character on OnType or
 * as an enter, back or done event. The two letter counters are static, so all front ends share
 * them. Init has to run before any key is reported, and Dispose silences the handlers without
 * removing them.
 */
#include "screens/widgets/keyboard/Keyboard.h"

#include <cctype>

#include "screens/widgets/keyboard/KeyboardFunction.h"

namespace OnScreenKeyboard {

namespace {

// Appends to a delegate field, keeping what it held.
template <typename F, typename G>
void Chain(std::function<F>& field, G handler) {
  // The old handler is copied into the closure before the field is overwritten, and it runs first.
  // Both get the arguments as lvalues, so the first cannot use them up.
  field = [previous = field, handler](auto&&... args) {
    if (previous) previous(args...);
    handler(args...);
  };
}
}  // namespace

// The counters are zeroed even when no keyboard is set, and for every front end, since they are
// shared.
void Keyboard::Init() {
  statics->_presssedLetterCount = 0;
  statics->_allPresssedLetterCount = 0;
  VirtualKeyboard::KeyboardFunction* keyboard = _keyboardFunction.Get();
  if (!keyboard) return;
  // Added once: after a Dispose they stay, silent, and a new Init does not add them twice.
  if (!_handlersAdded) {
    _handlersAdded = true;
    engine::Weak<Keyboard> self(this);
    Chain(keyboard->onKeyPressEvent, [self](const std::string& input) {
      if (Keyboard* k = self.Get()) k->KeyboardUpdateOnTouchScreen(input);
    });
    Chain(keyboard->onEnterKeyPressEvent, [self] {
      if (Keyboard* k = self.Get(); k && k->_initialized) k->OnPressEnter();
    });
    Chain(keyboard->onBackKeyPressEvent, [self] {
      if (Keyboard* k = self.Get(); k && k->_initialized) k->OnPressBack();
    });
    Chain(keyboard->onDoneKeyPressEvent, [self] {
      if (Keyboard* k = self.Get()) k->OnPressDone();
    });
  }
  // Needed on each Init, because Dispose detaches the keys from PressKey.
  keyboard->Initialize();
  _initialized = true;
}

void Keyboard::Dispose() {
  VirtualKeyboard::KeyboardFunction* keyboard = _keyboardFunction.Get();
  if (!keyboard || !_initialized) return;
  // Makes a second call return early, as when OnDestroy follows an explicit Dispose.
  _initialized = false;
  keyboard->HideKeyboard(QuickFade);
  keyboard->Dispose();
  // The handlers of Init answer only while this front end is initialised; the fields keep the others.
}

void Keyboard::OnDestroy() { Dispose(); }

void Keyboard::Show(bool delay) {
  if (auto* keyboard = _keyboardFunction.Get()) keyboard->ShowKeyboard(delay ? SlowFade : QuickFade);
}

void Keyboard::Hide(bool delay) {
  if (auto* keyboard = _keyboardFunction.Get()) keyboard->HideKeyboard(delay ? SlowFade : QuickFade);
}

bool Keyboard::IsActive() const {
  const auto* keyboard = _keyboardFunction.Get();
  return keyboard && keyboard->IsActiveAndEnabled();
}

void Keyboard::ExpectNewLetter(const std::string& letter) {
  if (auto* keyboard = _keyboardFunction.Get()) keyboard->ExpectNewLetter(letter);
}

// Resetting this counter leaves the other one alone, so the two readers do not disturb each other.
int Keyboard::GetPressedLetterCount(bool reset) {
  const int count = statics->_presssedLetterCount;
  if (reset) statics->_presssedLetterCount = 0;
  return count;
}

int Keyboard::GetAllPressedCount() {
  const int count = statics->_allPresssedLetterCount;
  statics->_allPresssedLetterCount = 0;
  return count;
}

void Keyboard::KeyboardUpdateOnTouchScreen(const std::string& input) {
  if (!_initialized || input.empty()) return;
  // Only the first char is used: "Q" gives 'q'. The unsigned char cast is required because tolower
  // is undefined for negative values.
  const char character = static_cast<char>(std::tolower(static_cast<unsigned char>(input.front())));
  // Counted before OnType, so a listener that reads the counters finds this character included.
  ++statics->_presssedLetterCount;
  ++statics->_allPresssedLetterCount;
  OnType.Raise(character);
}

void Keyboard::KeyboardUpdateOnEditor(const std::string& typedThisFrame) {
  if (!typedThisFrame.empty()) KeyboardUpdateOnTouchScreen(typedThisFrame);
}

void Keyboard::OnPressDone() {
  if (_initialized && IsUsingDoneButton) OnClickedDone.Raise();
}

void Keyboard::Update() {
  // Done comes from the done key, not from every frame.
  if (!IsUsingDoneButton && _initialized)
    if (auto* keyboard = _keyboardFunction.Get()) keyboard->ShowKeyboard(QuickFade);
}

}  // namespace OnScreenKeyboard
