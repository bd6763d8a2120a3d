/*
 * Runs the key grid: Initialize labels the keys and subscribes to their presses, PressKey turns
 * each press into a front-end callback, a layout change or a caps-lock change. Letters are typed
 * from the selected key, which a slide can move away from the key that raised the press. The
 * expected letter works on the same keys by enlarging one and moving its touch area under the
 * root. Keys are held weakly, so each walk over the stored lists skips the ones that are gone.
 */
#include "screens/widgets/keyboard/KeyboardFunction.h"

#include "core/utilities/LTweenExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "screens/widgets/keyboard/KeyFunction.h"

namespace VirtualKeyboard {

using Code = KeyboardFunction::KeyCode;
using Layout = KeyboardFunction::KeyboardLayout;

namespace {
// The key names the layout it leads to: "123" while letters are shown, "ABC" from both numbers and
// symbols.
const char* LayoutKeyText(Layout layout) { return layout == Layout::Characters ? "123" : "ABC"; }
}  // namespace

// ---- start-up ----

void KeyboardFunction::Initialize() {
  // The three rows are flattened into one list, so letter keys take labels by their position in
  // the whole tree. With ten entries in line1, the eleventh letter key gets the first of line2.
  // The pointers stay valid because the rows are not changed during the call.
  std::vector<const KeyConversion*> labels;
  for (const auto* row : {&line1, &line2, &line3})
    for (const KeyConversion& entry : *row) labels.push_back(&entry);

  _allKeys.clear();
  _normalKeys.clear();
  std::size_t next = 0;
  for (KeyFunction* key : gameObject().GetComponentsInChildren<KeyFunction>(true)) {
    _allKeys.emplace_back(key);
    // A second Initialize re-wires instead of wiring twice.
    key->KeyPressEvent.Remove(this, &KeyboardFunction::PressKey);
    key->KeyPressEvent.Add(this, &KeyboardFunction::PressKey);
    if (key->KeyCode == Code::Normal) {
      // A letter key beyond the last label gets an empty text but still counts as a letter key.
      // Special keys do not advance the index.
      key->Initialize(*this, next < labels.size() ? labels[next]->character : std::string());
      ++next;
      _normalKeys.emplace_back(key);
    } else {
      key->Initialize(*this, "");
    }
  }
}

// The key lists stay filled; only the subscriptions and the keys' own state are released, and
// Initialize builds both again.
void KeyboardFunction::Dispose() {
  for (const auto& weak : _allKeys) {
    KeyFunction* key = weak.Get();
    if (!key) continue;
    key->KeyPressEvent.Remove(this, &KeyboardFunction::PressKey);
    key->Dispose();
  }
}

// ---- show and hide ----

void KeyboardFunction::ShowKeyboard(float delay) {
  _isShowing = true;
  // Touches are accepted from the start of the fade, not from its end; HideKeyboard refuses them
  // just as early.
  if (engine::CanvasGroup* group = canvasKeyboard.Get()) {
    group->blocksRaycasts = true;
    group->interactable = true;
  }
  FadeTo(0.0f, 1.0f, delay);
}

void KeyboardFunction::HideKeyboard(float delay) {
  _isShowing = false;
  if (engine::CanvasGroup* group = canvasKeyboard.Get()) {
    group->blocksRaycasts = false;
    group->interactable = false;
  }
  FadeTo(1.0f, 0.0f, delay);
}

void KeyboardFunction::FadeTo(float from, float to, float delay) {
  // The running fade is stopped first, otherwise two tweens would write the same alpha when a hide
  // follows a show.
  _delayTween.Cancel(false);
  // Captured weakly, since the group may be destroyed while the tween is still running.
  engine::Weak<engine::CanvasGroup> group = canvasKeyboard;
  auto setAlpha = [group](float alpha) {
    if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
  };
  engine::TweenDescr fade =
      engine::Tween::Value(gameObject(), from, to, delay).SetOnUpdate(setAlpha).SetOnComplete([setAlpha, to] {
        // Sets the end value itself, so the fade finishes on exactly 0 or 1 whatever the last
        // update gave.
        setAlpha(to);
      });
  _delayTween = MiniGameSystem::Utilities::LTweenExtension::GetWrapped(fade, gameObject());
}

// ---- keys ----

void KeyboardFunction::SetSelectedKey(KeyFunction* key, int pointerId) {
  _selectedKey = key;
  _selectedPointerID = pointerId;
}

// Each callback is tested before its call, because calling an empty std::function throws.
void KeyboardFunction::PressKey(KeyFunction& key) {
  switch (key.KeyCode) {
    case Code::Back:
      if (onBackKeyPressEvent) onBackKeyPressEvent();
      return;
    case Code::Enter:
      if (onEnterKeyPressEvent) onEnterKeyPressEvent();
      return;
    case Code::Space:
      if (onKeyPressEvent) onKeyPressEvent(" ");
      return;
    case Code::Capslock:
      // This key has two jobs. Among letters it toggles upper case; otherwise it swaps the other
      // two layouts, so Numbers goes to Symbols and Symbols back to Numbers.
      if (currentLayout == Layout::Characters) {
        _isCapslockOn = !_isCapslockOn;
        // turnCapslock reads the flag, so the toggle has to come before it.
        turnCapslock();
        key.SetIcon(_isCapslockOn ? spriteShiftFill : spriteShift);
        key.ChangeBackgroundToWhite(_isCapslockOn);
      } else {
        setLayout(currentLayout == Layout::Numbers ? Layout::Symbols : Layout::Numbers);
      }
      return;
    case Code::NumberChange:
      // Symbols also returns straight to Characters, without passing through Numbers.
      setLayout(currentLayout == Layout::Characters ? Layout::Numbers : Layout::Characters);
      return;
    case Code::KeyboardClose:
      if (onDoneKeyPressEvent) onDoneKeyPressEvent();
      return;
    case Code::Normal:
      // The selected key is typed, not the key passed in, so a finger that slid from one letter to
      // another types the second.
      TypeSelectedLetter(true);
      return;
    case Code::BG:
      // A press that belongs to the background still types the letter selected by the slide, but
      // leaves the expected letter in place.
      TypeSelectedLetter(false);
      return;
  }
}

void KeyboardFunction::TypeSelectedLetter(bool clearsExpectation) {
  KeyFunction* selected = _selectedKey.Get();
  // Nothing is typed when no key is selected or the selected one is a special key.
  if (!selected || selected->KeyCode != Code::Normal) return;
  // Read once up front, so the comparison and the typed text agree even if a handler relabels the
  // keys.
  const std::string label = selected->GetKeyStr();
  // Cleared first, so the character handler may set the next expected letter.
  if (clearsExpectation && _expectedLetter == label) ExpectNewLetter(NoExpectedLetter);
  if (onKeyPressEvent) onKeyPressEvent(label);
  selected->KeyUpCanvasHide();
}

// ---- layouts ----

const std::vector<KeyConversion>& KeyboardFunction::getLineData(int i) const {
  if (i == 3) return line3;
  if (i == 2) return line2;
  return line1;
}

// Lines count from 1 while the containers are stored from 0. A line without a container is
// skipped.
void KeyboardFunction::setNormalKeyMapping(int line, KeyboardLayout layout) {
  if (line < 1 || line > static_cast<int>(lines.size())) return;
  engine::Transform* row = lines[static_cast<std::size_t>(line - 1)].Get();
  if (!row) return;
  const std::vector<KeyConversion>& data = getLineData(line);
  std::size_t next = 0;
  for (KeyFunction* key : row->gameObject().GetComponentsInChildren<KeyFunction>()) {
    // Special keys use up no entry: in a row that starts with caps lock, the first letter key
    // still gets the first entry.
    if (key->KeyCode != Code::Normal) continue;
    // Surplus keys keep the label they had.
    if (next >= data.size()) break;
    const KeyConversion& entry = data[next++];
    key->SetKeyVisual(layout == Layout::Characters ? entry.character
                      : layout == Layout::Numbers  ? entry.number
                                                   : entry.symbol);
  }
}

// The letter labels are rewritten before the caps-lock key is handled, because turnCapslock then
// works on the new labels.
void KeyboardFunction::setLayout(KeyboardLayout layout) {
  currentLayout = layout;
  for (int line = 1; line <= 3; ++line) setNormalKeyMapping(line, layout);
  for (KeyFunction* key : gameObject().GetComponentsInChildren<KeyFunction>()) {
    if (key->KeyCode == Code::NumberChange) key->SetKeyVisual(LayoutKeyText(layout));
    if (key->KeyCode != Code::Capslock) continue;
    key->ChangeBackgroundToWhite(false);
    if (layout == Layout::Characters) {
      key->ShowStringKey(false);
      // Caps lock does not survive a trip through numbers or symbols: coming back to letters
      // starts with it off.
      _isCapslockOn = false;
      turnCapslock();
      key->SetIcon(spriteShift);
    } else {
      key->ShowStringKey(true);
      // Names the layout the next press leads to: "#+=" in Numbers, "123" in Symbols.
      key->SetKeyVisual(layout == Layout::Numbers ? "#+=" : "123");
    }
  }
}

void KeyboardFunction::turnCapslock() {
  for (const auto& weak : _normalKeys)
    if (KeyFunction* key = weak.Get()) key->SetUppercase(_isCapslockOn);
}

// ---- the expected letter ----

void KeyboardFunction::ExpectNewLetter(const std::string& letter) {
  if (auto* rect = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  if (!_initialized) {
    // The first time, the layout settles at the end of the frame before areas move.
    _initialized = true;
    StartCoroutine(WaitOneFrame(letter));
    return;
  }
  _expectedLetter = letter;
  SetCollidersOfExpectedLetter();
}

// The letter is taken by value because the coroutine resumes after the caller's string may be
// gone.
engine::Routine KeyboardFunction::WaitOneFrame(std::string letter) {
  co_await engine::WaitEndOfFrame{};
  _expectedLetter = std::move(letter);
  SetCollidersOfExpectedLetter();
}

// Works in two passes: every key first gets its own area and scale back, then at most one is
// enlarged. Without the first pass the previous expected key would stay large and in front.
void KeyboardFunction::SetCollidersOfExpectedLetter() {
  for (const auto& weak : _allKeys) {
    KeyFunction* key = weak.Get();
    if (!key) continue;
    if (engine::Transform* area = key->GetInputAreaTransform()) {
      area->SetParent(&key->transform(), true);
      area->SetAsLastSibling();
    }
    key->ScaleReset();
  }
  _expectedKeyTransform.Reset();
  // With "-1" the reset above is the whole job.
  if (_expectedLetter == NoExpectedLetter) return;
  for (const auto& weak : _normalKeys) {
    KeyFunction* key = weak.Get();
    if (!key || key->GetKeyStr() != _expectedLetter) continue;
    key->ScaleUp();
    // Last under the root: hit before every other key.
    if (engine::Transform* area = key->GetInputAreaTransform()) {
      area->SetParent(&transform(), true);
      area->SetAsLastSibling();
      _expectedKeyTransform = area;
    }
    // Only the first match is enlarged, even if another key has the same label.
    return;
  }
}

}  // namespace VirtualKeyboard
