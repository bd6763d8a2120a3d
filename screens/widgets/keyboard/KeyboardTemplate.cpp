/*
 * Builds the keyboard's object tree in code: a root canvas with the background key, three letter
 * rows and a bottom row. MakeKey assembles one key, RowOfKeys spreads finished keys over a row,
 * and Place anchors each rectangle as fractions of its parent. Creation order matters, since
 * labels are later matched to keys and rows by position. The result is not yet listening to its
 * keys: KeyboardFunction::Initialize has to run afterwards.
 */
#include "screens/widgets/keyboard/KeyboardTemplate.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ScreenBuilding.h"
#include "screens/widgets/keyboard/KeyFunction.h"
#include "screens/widgets/keyboard/KeyInput.h"
#include "screens/widgets/keyboard/KeyboardFunction.h"

namespace VirtualKeyboard {

namespace {

namespace T = MiniGameSystem::UI::Templates;
using Code = KeyboardFunction::KeyCode;

// The keyboard takes the lower 40 % of the screen; four rows, the letter rows on top.
constexpr float KeyboardHeight = 0.4f;
// Each row is a quarter of the keyboard's height; the letter rows take the upper three.
constexpr int Rows = 4;
// A fraction of the row, taken off on every side of a key, so neighbours stand 0.008 of the row's
// width apart.
constexpr float KeyGap = 0.004f;
constexpr int KeyboardSortingOrder = 50;
const engine::Color KeyColor{0.95f, 0.95f, 0.97f, 1.0f};

// Each entry reads character, number, symbol. The order within a line is the order of the keys
// from left to right, and labels are assigned by that position alone.
const std::vector<KeyConversion> Line1{{"q", "1", "["}, {"w", "2", "]"}, {"e", "3", "{"}, {"r", "4", "}"},
                                       {"t", "5", "#"}, {"y", "6", "%"}, {"u", "7", "^"}, {"i", "8", "*"},
                                       {"o", "9", "+"}, {"p", "0", "="}};
const std::vector<KeyConversion> Line2{{"a", "-", "_"}, {"s", "/", "\\"}, {"d", ":", "|"},
                                       {"f", ";", "~"}, {"g", "(", "<"},  {"h", ")", ">"},
                                       {"j", "$", "€"}, {"k", "&", "£"},  {"l", "@", "¥"}};
// Number and symbol are the same here, so switching between those two layouts leaves the third row
// unchanged.
const std::vector<KeyConversion> Line3{{"z", ".", "."}, {"x", ",", ","},   {"c", "?", "?"}, {"v", "!", "!"},
                                       {"b", "'", "'"}, {"n", "\"", "\""}, {"m", "`", "`"}};

// With zero offsets the rectangle follows its anchors exactly and scales with the parent.
// Coordinates run from the lower left corner, y upwards. The object must already have a
// RectTransform, as it is used without a test.
void Place(engine::GameObject& object, float x0, float y0, float x1, float y1) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchorMin({x0, y0});
  rect->SetAnchorMax({x1, y1});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
}

KeyFunction& MakeKey(engine::World& world, engine::GameObject& parent, std::string_view name, Code code,
                     const std::string& text, bool withIcon = false) {
  engine::GameObject& object = T::UiObject(world, name, &parent, false);
  auto& background = object.AddComponent<engine::Image>();
  background.color = code == Code::BG ? engine::Color{0.8f, 0.8f, 0.85f, 1.0f} : KeyColor;
  // The visible image takes no touches; those go to the separate input area made below, which can
  // be moved to another parent without moving the key's picture.
  background.raycastTarget = false;
  auto& key = object.AddComponent<KeyFunction>();
  key.KeyCode = code;
  // The background key has no label, so its _text stays unset.
  if (code != Code::BG) {
    engine::Text& label = T::Label(world, "Label", object, text);
    Place(label.gameObject(), 0.0f, 0.0f, 1.0f, 1.0f);
    key._text = &label;
  }
  // Has to come right after the label: ShowStringKey finds the icon as the second child.
  if (withIcon) {
    auto& icon = T::UiObject(world, "Icon", &object).AddComponent<engine::Image>();
    icon.raycastTarget = false;
    icon.gameObject().SetActive(false);
  }
  if (code == Code::Normal) {
    engine::GameObject& preview = T::UiObject(world, "KeyUp", &object, false);
    // Starts at the key's top edge and is 1.2 key heights tall, so the finger does not cover the
    // preview.
    Place(preview, 0.0f, 1.0f, 1.0f, 2.2f);
    auto& group = preview.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    // The preview overlaps the row above, and would otherwise catch touches meant for the keys
    // there.
    group.blocksRaycasts = false;
    key._keyUpCanvas = &group;
    key._textKeyUp = &T::Label(world, "Label", preview, text);
  }
  engine::GameObject& area = T::UiObject(world, "Input", &object);
  // Alpha 0 hides the area, while its raycast setting is left untouched, unlike that of the key's
  // other images.
  area.AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.0f};
  key._keyInput = &area.AddComponent<OnScreenKeyboard::KeyInput>();
  return key;
}

// Keys of one row side by side over [x0, x1) of the keyboard.
void RowOfKeys(const std::vector<KeyFunction*>& keys, float x0, float x1) {
  // Needs at least one key, as the width is divided by their number. Ten keys over 0 to 1 get 0.1
  // each, so the third spans 0.204 to 0.296 once the gaps are taken off.
  const float width = (x1 - x0) / static_cast<float>(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const float left = x0 + width * static_cast<float>(i);
    Place(keys[i]->gameObject(), left + KeyGap, KeyGap, left + width - KeyGap, 1.0f - KeyGap);
  }
}

}  // namespace

KeyboardFunction& BuildKeyboard(engine::World& world) {
  engine::GameObject& root = T::UiObject(world, "Keyboard", nullptr, false);
  Place(root, 0.0f, 0.0f, 1.0f, KeyboardHeight);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = KeyboardSortingOrder;
  auto& keyboard = root.AddComponent<KeyboardFunction>();
  keyboard.canvasKeyboard = &root.AddComponent<engine::CanvasGroup>();
  keyboard.line1 = Line1;
  keyboard.line2 = Line2;
  keyboard.line3 = Line3;
  keyboard.spriteShift = "Shift";
  keyboard.spriteShiftFill = "ShiftFill";

  // Behind the keys: a touch between them starts a slide as well.
  Place(MakeKey(world, root, "Background", Code::BG, "").gameObject(), 0.0f, 0.0f, 1.0f, 1.0f);

  // Index 0 is the top row; index 1 gives top 0.75 and bottom 0.5. Each call appends to lines, so
  // rows must be made from top to bottom for setNormalKeyMapping to find the right one.
  auto row = [&](int index) -> engine::GameObject& {
    engine::GameObject& object = T::UiObject(world, "Row" + std::to_string(index + 1), &root, false);
    const float top = 1.0f - static_cast<float>(index) / Rows;
    Place(object, 0.0f, top - 1.0f / Rows, 1.0f, top);
    keyboard.lines.emplace_back(&object.transform());
    return object;
  };
  auto letters = [&](engine::GameObject& parent, const std::vector<KeyConversion>& line) {
    std::vector<KeyFunction*> keys;
    for (const KeyConversion& entry : line)
      keys.push_back(&MakeKey(world, parent, "Key_" + entry.character, Code::Normal, entry.character));
    return keys;
  };

  engine::GameObject& row1 = row(0);
  RowOfKeys(letters(row1, Line1), 0.0f, 1.0f);
  engine::GameObject& row2 = row(1);
  // Nine keys over 0.9 of the width come out 0.1 wide, the same as in the first row, and are
  // shifted by half a key.
  RowOfKeys(letters(row2, Line2), 0.05f, 0.95f);
  engine::GameObject& row3 = row(2);
  // Caps lock, seven letters and back share the row as nine equal keys.
  std::vector<KeyFunction*> third{&MakeKey(world, row3, "Capslock", Code::Capslock, "", true)};
  for (KeyFunction* key : letters(row3, Line3)) third.push_back(key);
  third.push_back(&MakeKey(world, row3, "Back", Code::Back, "<-"));
  RowOfKeys(third, 0.0f, 1.0f);
  // The keyboard starts with letters, where caps lock shows its icon instead of its empty label.
  third.front()->ShowStringKey(false);

  // Not added to lines, because it has no letter keys to relabel; setLayout finds the NumberChange
  // key by searching the whole tree.
  engine::GameObject& bottom = T::UiObject(world, "BottomRow", &root, false);
  Place(bottom, 0.0f, 0.0f, 1.0f, 1.0f / Rows);
  // A braced list is evaluated from left to right, so the keys are also created in the order they
  // appear.
  RowOfKeys({&MakeKey(world, bottom, "NumberChange", Code::NumberChange, "123"),
             &MakeKey(world, bottom, "Space", Code::Space, ""), &MakeKey(world, bottom, "Enter", Code::Enter, "Enter"),
             &MakeKey(world, bottom, "Close", Code::KeyboardClose, "Done")},
            0.0f, 1.0f);
  return keyboard;
}

}  // namespace VirtualKeyboard
