// The on-screen keyboard, played with fingers on its keys: sliding, second
// fingers, layouts, caps lock, the expected letter, and its two front ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextInputField.h"
#include "platform/ui/Text.h"
#include "screens/widgets/keyboard/AnimationHelper.h"
#include "screens/widgets/keyboard/KeyFunction.h"
#include "screens/widgets/keyboard/KeyInput.h"
#include "screens/widgets/keyboard/Keyboard.h"
#include "screens/widgets/keyboard/KeyboardFunction.h"
#include "screens/widgets/keyboard/KeyboardTemplate.h"
#include "screens/widgets/keyboard/VirtualKeyboard.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {
namespace {

using VirtualKeyboard::KeyboardFunction;
using VirtualKeyboard::KeyFunction;
using Layout = KeyboardFunction::KeyboardLayout;

// Plays the on-screen keyboard by feeding touches to the input system and checking what its front
// ends receive. The fixture builds the keys, links a front end to them, initialises and shows it,
// and gathers the characters it raises in typed. A test finds a key by label or name, takes the
// centre of its input area, and presses, slides or lifts fingers one frame at a time. A derived
// fixture binds the same keyboard to a text field, and the last test runs the fade and delay
// helper without a keyboard.
class KeyboardTest : public TestWorld {
 protected:
  KeyboardTest() {
    world.Construct([&] {
      keyboard = &VirtualKeyboard::BuildKeyboard(world);
      front = &keyboard->gameObject().AddComponent<OnScreenKeyboard::Keyboard>();
      // This link must be set before Init, which connects the front end to the keyboard; after a
      // Dispose nothing is typed until Init runs again.
      front->_keyboardFunction = keyboard;
    });
    front->Init();
    front->OnType.Add([this](char c) { typed += c; });
    // With false the keyboard is shown without a fade; the hiding test passes true and then steps
    // 0.3 s.
    front->Show(false);
    StepFrames(2);
  }

  // The letter key showing that label, or a special key by its object name.
  KeyFunction& Key(const std::string& labelOrName) {
    for (KeyFunction* key : keyboard->gameObject().GetComponentsInChildren<KeyFunction>()) {
      // A letter key is matched by its present label, so with caps lock on it is found as "Q" and
      // no longer as "q". A special key is matched by its object name, which stays the same when
      // its label changes, for example from a number sign to "ABC".
      if (key->KeyCode == KeyboardFunction::KeyCode::Normal ? key->GetKeyStr() == labelOrName
                                                            : key->gameObject().name() == labelOrName)
        return *key;
    }
    // A missing key marks the test as failed without stopping it, and the first key is returned
    // because the function has to return a valid reference.
    ADD_FAILURE() << "no key " << labelOrName;
    return *keyboard->gameObject().GetComponentInChildren<KeyFunction>();
  }
  static engine::Vector2 CentreOf(const KeyFunction& key) {
    // Takes the centre of the input area, not of the key: the area is what touches hit, and it can
    // be enlarged and moved to another parent.
    return key.GetInputAreaTransform()->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
  }
  engine::InputSystem& Input() { return world.Get<engine::InputSystem>(); }
  void Down(int finger, engine::Vector2 at) {
    // The frame after each touch lets the keyboard handle it before the next one arrives, so the
    // order of fingers in a test is the order the keyboard sees.
    Input().TouchDown(finger, at);
    StepFrames();
  }
  void Move(int finger, engine::Vector2 at) {
    Input().TouchMove(finger, at);
    StepFrames();
  }
  void Up(int finger, engine::Vector2 at) {
    Input().TouchUp(finger, at);
    StepFrames();
  }
  void TapKey(const std::string& key) {
    Down(0, CentreOf(Key(key)));
    // The key is looked up again for the lift, which works because a label changes on the lift and
    // not on the press.
    Up(0, CentreOf(Key(key)));
  }
  // A point on the background strip between the first two rows' keys.
  engine::Vector2 BetweenKeys() {
    const engine::Rect a = Key("q").gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    return {a.xMax() + 0.5f, a.center().y};
  }

  KeyboardFunction* keyboard = nullptr;
  OnScreenKeyboard::Keyboard* front = nullptr;
  std::string typed;
};

TEST_F(KeyboardTest, ASlideTypesTheKeyUnderTheFingerWhenItLifts) {
  Down(0, CentreOf(Key("a")));
  EXPECT_EQ(Key("a")._keyUpCanvas->alpha, 1.0f) << "the preview shows the key under the finger";
  Move(0, CentreOf(Key("s")));
  EXPECT_EQ(Key("a")._keyUpCanvas->alpha, 0.0f);
  EXPECT_EQ(Key("s")._keyUpCanvas->alpha, 1.0f);
  EXPECT_EQ(typed, "") << "nothing is typed on the way";
  Up(0, CentreOf(Key("s")));
  EXPECT_EQ(typed, "s");
  // Lifting the finger also clears the selection, so the next touch starts without a held key.
  EXPECT_EQ(keyboard->GetSelectedKey(), nullptr);
}

TEST_F(KeyboardTest, ASlideFromTheBackgroundTypesTheKeyItEndsOn) {
  Down(0, BetweenKeys());
  Move(0, CentreOf(Key("k")));
  Up(0, CentreOf(Key("k")));
  EXPECT_EQ(typed, "k");

  Down(0, BetweenKeys());
  Up(0, BetweenKeys());
  EXPECT_EQ(typed, "k") << "the background alone types nothing";
}

TEST_F(KeyboardTest, ASecondFingerTypesAtOnceAndEndsTheFirstFingersSelection) {
  Down(0, CentreOf(Key("a")));
  // Two-thumb typing: the held key is typed as the second finger arrives, then the new one.
  Down(1, CentreOf(Key("d")));
  // Both letters are there before any finger has lifted, so the second finger's key is typed on
  // its press, unlike a single finger's key.
  EXPECT_EQ(typed, "ad");
  Up(1, CentreOf(Key("d")));
  Up(0, CentreOf(Key("a")));
  EXPECT_EQ(typed, "ad") << "lifting the first finger types nothing";
}

TEST_F(KeyboardTest, CapsLockTogglesLettersInCharactersAndSwitchesNumbersAndSymbols) {
  KeyFunction& caps = Key("Capslock");
  // Child 1 holds the icon, so this depends on the order of children in the key's template.
  auto* icon = caps.transform().GetChild(1)->gameObject().GetComponent<engine::Image>();
  TapKey("Capslock");
  EXPECT_TRUE(keyboard->IsCapslockOn());
  EXPECT_EQ(Key("Q")._textKeyUp->text, "Q");
  EXPECT_EQ(icon->sprite, "ShiftFill");
  TapKey("A");
  EXPECT_EQ(typed, "a") << "the character front end types lower case";

  // This key switches between characters and numbers, while in the number layouts the caps key
  // switches between numbers and symbols. Each label names the layout the key leads to: "#+="
  // while numbers show, "123" while symbols show.
  TapKey("NumberChange");
  EXPECT_EQ(keyboard->CurrentLayout(), Layout::Numbers);
  EXPECT_EQ(Key("NumberChange").GetKeyStr(), "ABC");
  EXPECT_EQ(caps.GetKeyStr(), "#+=");
  EXPECT_NE(Key("1").KeyCode, KeyboardFunction::KeyCode::BG) << "the first key reads 1";
  TapKey("Capslock");
  EXPECT_EQ(keyboard->CurrentLayout(), Layout::Symbols);
  EXPECT_EQ(caps.GetKeyStr(), "123");
  EXPECT_EQ(Key("[").GetKeyStr(), "[");
  TapKey("Capslock");
  EXPECT_EQ(keyboard->CurrentLayout(), Layout::Numbers);

  // Caps lock was on when the characters were left. Coming back turns it off, so the labels are
  // lower case again and the key is found as "q".
  TapKey("NumberChange");
  EXPECT_EQ(keyboard->CurrentLayout(), Layout::Characters);
  EXPECT_FALSE(keyboard->IsCapslockOn()) << "back in characters caps lock is off";
  EXPECT_EQ(Key("q").GetKeyStr(), "q");
  EXPECT_EQ(icon->sprite, "Shift");
  EXPECT_TRUE(icon->gameObject().activeSelf());
}

TEST_F(KeyboardTest, TheSpecialKeysReachTheFrontEnd) {
  int enters = 0, backs = 0;
  front->OnClickedEnter.Add([&] { ++enters; });
  front->OnClickedBack.Add([&] { ++backs; });
  // Space arrives as an ordinary character, while Enter and Back have events of their own and add
  // nothing to typed.
  TapKey("Space");
  TapKey("Enter");
  TapKey("Back");
  EXPECT_EQ(typed, " ");
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(backs, 1);
}

TEST_F(KeyboardTest, TheExpectedLetterIsEnlargedAndHitFirstUntilItIsTyped) {
  keyboard->ExpectNewLetter("e");
  StepFrames();  // the first expectation waits for the end of a frame
  KeyFunction& e = Key("e");
  // The expected letter's input area grows to 1.5 times its size and moves from its key to the
  // keyboard object, which lets it win over the neighbouring keys it now overlaps.
  EXPECT_EQ(e.GetInputAreaTransform()->localScale().x, 1.5f);
  EXPECT_EQ(e.GetInputAreaTransform()->parent(), &keyboard->transform());
  EXPECT_EQ(Key("w").GetInputAreaTransform()->localScale().x, 1.0f);

  // The next letter is set from the character handler, after every area was reset.
  std::vector<std::string> areasAtType;
  front->OnType.Add([&](char) {
    areasAtType.push_back(e.GetInputAreaTransform()->parent() == &e.transform() ? "reset" : "moved");
    // If the areas were reset after this handler instead of before it, the reset would undo the
    // enlargement that this call has just given to "r".
    keyboard->ExpectNewLetter("r");
  });
  // Just beside "e", inside its enlarged area and over "w".
  const engine::Rect eRect = e.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  // A scale of 1.5 about the centre adds a quarter of the width on each side, for example 10
  // pixels for an area 40 pixels wide, so a point 5 pixels outside the key still hits.
  Down(0, {eRect.xMin() - 5.0f, eRect.center().y});
  Up(0, {eRect.xMin() - 5.0f, eRect.center().y});
  EXPECT_EQ(typed, "e");
  EXPECT_EQ(areasAtType, (std::vector<std::string>{"reset"}));
  EXPECT_EQ(keyboard->ExpectedLetter(), "r");
  EXPECT_EQ(Key("r").GetInputAreaTransform()->localScale().x, 1.5f);
  EXPECT_EQ(e.GetInputAreaTransform()->localScale().x, 1.0f);

  // "-1" means that no letter is expected: the enlarged area shrinks back and returns to its own
  // key.
  keyboard->ExpectNewLetter("-1");
  EXPECT_EQ(Key("r").GetInputAreaTransform()->localScale().x, 1.0f);
  EXPECT_EQ(Key("r").GetInputAreaTransform()->parent(), &Key("r").transform());
}

TEST_F(KeyboardTest, CountsTypedLettersUntilRead) {
  TapKey("a");
  TapKey("b");
  // With false the count is only read; with true it is read and set back to zero.
  EXPECT_EQ(OnScreenKeyboard::Keyboard::GetPressedLetterCount(false), 2);
  EXPECT_EQ(OnScreenKeyboard::Keyboard::GetPressedLetterCount(true), 2);
  EXPECT_EQ(OnScreenKeyboard::Keyboard::GetPressedLetterCount(false), 0);
  // A separate total, untouched by the reset above, which goes back to zero on each read.
  EXPECT_EQ(OnScreenKeyboard::Keyboard::GetAllPressedCount(), 2);
  EXPECT_EQ(OnScreenKeyboard::Keyboard::GetAllPressedCount(), 0);
}

TEST_F(KeyboardTest, DoneIsRaisedByTheDoneKeyOnly) {
  int dones = 0;
  front->IsUsingDoneButton = true;
  front->OnClickedDone.Add([&] { ++dones; });
  // Ten frames with the flag on show that using the done button does not raise the event by
  // itself.
  StepFrames(10);
  EXPECT_EQ(dones, 0);
  TapKey("Close");
  EXPECT_EQ(dones, 1);
}

TEST_F(KeyboardTest, HidingFadesOutAndStopsTouches) {
  front->IsUsingDoneButton = true;  // otherwise the front end shows the keyboard again each frame
  front->Hide(true);
  // The state changes at once, while the visible fade still has to run, which the 0.3 s below
  // leave time for.
  EXPECT_FALSE(keyboard->IsShowing());
  StepSeconds(0.3);
  EXPECT_EQ(keyboard->canvasKeyboard->alpha, 0.0f);
  // The key objects remain while the keyboard is hidden, so the key is still found and the tap
  // lands where it was.
  TapKey("a");
  EXPECT_EQ(typed, "");
  front->Show(true);
  StepSeconds(0.3);
  EXPECT_EQ(keyboard->canvasKeyboard->alpha, 1.0f);
  TapKey("a");
  EXPECT_EQ(typed, "a");
}

TEST_F(KeyboardTest, AnInitAfterADisposeTypesOnce) {
  front->Dispose();
  TapKey("a");
  EXPECT_EQ(typed, "");
  front->Init();
  front->Show(false);
  StepFrames();
  // If Init subscribed a second time on top of an old subscription, one tap would type "aa".
  TapKey("a");
  EXPECT_EQ(typed, "a");
}

TEST_F(KeyboardTest, DestroyingTheFrontEndHidesAndDisposesTheKeyboard) {
  // Only the front end component is destroyed. The keyboard and its keys live on, so the tap below
  // still has a key to aim at.
  world.Destroy(front);
  StepFrames();
  TapKey("a");
  EXPECT_EQ(typed, "");
  EXPECT_FALSE(keyboard->IsShowing());
}

// ---- the field front end ----

class VirtualKeyboardTest : public KeyboardTest {
 protected:
  // Adds a second front end to the keyboard that the base constructor has already built and shown,
  // and gives it a field and an area to fade.
  VirtualKeyboardTest() {
    world.Construct([&] {
      engine::GameObject& object = world.CreateObject("Answer");
      field = &object.AddComponent<engine::RichTextInputField>();
      area = &object.AddComponent<engine::CanvasGroup>();
      bound = &object.AddComponent<VirtualKeyboard::VirtualKeyboard>();
      bound->keyboard = keyboard;
      bound->inputAnswer = field;
      bound->inputArea = area;
    });
    StepFrames(2);
  }
  engine::RichTextInputField* field = nullptr;
  engine::CanvasGroup* area = nullptr;
  VirtualKeyboard::VirtualKeyboard* bound = nullptr;
};

TEST_F(VirtualKeyboardTest, TypesIntoTheFieldDeletesAndBreaksLines) {
  TapKey("Back");
  EXPECT_EQ(field->text(), "") << "back on an empty field changes nothing";
  TapKey("h");
  TapKey("i");
  TapKey("Enter");
  // "h", "i" and a line break are in the field here. The first Back removes the line break, the
  // second removes "i", and "o" then makes "ho".
  TapKey("Back");
  TapKey("Back");
  TapKey("o");
  EXPECT_EQ(field->text(), "ho");
  EXPECT_TRUE(field->isFocused()) << "the field keeps the focus";
  // Called by hand to bring CurrentText in line with the field; the caret then stands behind the
  // last character, at 2.
  bound->OnInputFieldChange();
  EXPECT_EQ(bound->CurrentText(), (std::vector<char>{'h', 'o'}));
  EXPECT_EQ(field->caretPosition, 2);

  // Submitting the text empties the field.
  field->SubmitText();
  EXPECT_EQ(field->text(), "");
}

TEST_F(VirtualKeyboardTest, ShowingFadesTheAreaInAndHidingClearsTheField) {
  // Starts from invisible, so an alpha of 1 afterwards can only come from the fade.
  area->alpha = 0.0f;
  bound->ShowKeyboard(true);
  StepSeconds(0.3);
  EXPECT_EQ(area->alpha, 1.0f);
  EXPECT_TRUE(area->interactable);
  TapKey("x");
  // No frame is stepped before the checks, so hiding takes effect at once, while showing needs
  // time for its fade.
  bound->ShowKeyboard(false);
  EXPECT_EQ(area->alpha, 0.0f);
  EXPECT_FALSE(area->blocksRaycasts);
  EXPECT_EQ(field->text(), "");
}

// The first Instance call creates the helper object when there is none, and later calls return the
// same one.
TEST_F(TestWorld, AnimationHelperIsOneAndFadesAlongItsCurve) {
  VirtualKeyboard::AnimationHelper& helper = VirtualKeyboard::AnimationHelper::Instance();
  EXPECT_EQ(helper.gameObject().name(), "(singleton) AnimationHelper");
  EXPECT_EQ(&VirtualKeyboard::AnimationHelper::Instance(), &helper);
  world.CreateObject("Extra").AddComponent<VirtualKeyboard::AnimationHelper>();
  StepFrames();
  EXPECT_EQ(world.FindObjectsOfType<VirtualKeyboard::AnimationHelper>().size(), 1u) << "a second one removes itself";

  std::vector<float> values;
  bool done = false;
  VirtualKeyboard::AnimationHelper::lerpMe(
      nullptr, 0.5f, [&](float v) { values.push_back(v); }, [&] { done = true; },
      VirtualKeyboard::AnimationHelper::curveWithType(VirtualKeyboard::AnimationCurveType::linear));
  // 0.4 s is inside the 0.5 s run and 0.6 s is past it. The values start at exactly 0 and end at
  // exactly 1, so a caller need not set the final value in the end callback.
  StepSeconds(0.4);
  EXPECT_FALSE(done);
  StepSeconds(0.2);
  EXPECT_TRUE(done);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.front(), 0.0f);
  EXPECT_EQ(values.back(), 1.0f);

  int calls = 0;
  // With nothing to wait for, the callback runs inside the call itself, so a caller must be ready
  // for it before the call returns.
  VirtualKeyboard::AnimationHelper::playAfterFrames(&helper, 0, [&] { ++calls; });
  VirtualKeyboard::AnimationHelper::playAfterDelay(&helper, 0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 2) << "at once for no frames or no delay";
  VirtualKeyboard::AnimationHelper::playAfterFrames(&helper, 3, [&] { ++calls; });
  // A wait of three frames is not over after two and has ended by the fourth; the test leaves the
  // exact frame open.
  StepFrames(2);
  EXPECT_EQ(calls, 2);
  StepFrames(2);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace clinic::testing
