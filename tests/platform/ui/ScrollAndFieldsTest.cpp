/*
 * Drives scroll views, toggles, input fields and dropdowns with simulated touches and checks what
 * they show and report. The fixture queues each touch event in the InputSystem and then steps the
 * world, so the controls react during that frame and the test reads them afterwards. Points are in
 * screen pixels with y growing upwards, and the canvas has no scaler, so a pixel equals a canvas
 * unit. Clipping, character validation and rich text are checked through direct calls.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiScene.h"

namespace engine {
namespace {

using testing::UiScene;

// The test framework creates a new fixture for each test, so the world, the touches and the
// selection start afresh.
class Touches : public ::testing::Test {
 protected:
  // Press and release fall in separate frames, so the controls see the finger down before it
  // lifts.
  void Tap(Vector2 at) {
    input().TouchDown(0, at);
    ui.world.Step(dt);
    input().TouchUp(0, at);
    ui.world.Step(dt);
  }
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    input().TouchDown(0, from);
    ui.world.Step(dt);
    for (int i = 1; i <= steps; ++i) {
      // Equal parts of the way, ending exactly at the target so that the release adds no movement.
      // From y 150 to 350 in four steps this gives 200, 250, 300 and 350.
      input().TouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      ui.world.Step(dt);
    }
    input().TouchUp(0, to);
    ui.world.Step(dt);
  }
  InputSystem& input() { return ui.world.Get<InputSystem>(); }

  static constexpr float dt = 1.0f / 60;
  UiScene ui;
};

// A 400 x 300 view at (100, 100) on screen whose content, 1000 high, hangs from its top edge.
struct ScrollScene {
  // The objects belong to the scene's world; the two pointers here are valid as long as that world
  // is.
  explicit ScrollScene(UiScene& ui) {
    RectTransform& viewRect = ui.Element("View", ui.canvas->transform(), {100, 100, 400, 300});
    view = &viewRect.gameObject().AddComponent<ScrollRect>();
    viewRect.gameObject().AddComponent<RectMask2D>();
    view->horizontal = false;
    content =
        &viewRect.gameObject().world().CreateObject("Content", &viewRect.transform()).AddComponent<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    // Fully transparent, so nothing is drawn, yet the content has a graphic for touches to land
    // on.
    content->gameObject().AddComponent<Image>().color = {0, 0, 0, 0};
    view->content = content;
  }
  ScrollRect* view;
  RectTransform* content;
};

TEST_F(Touches, DraggingScrollsTheContentWithinItsEnds) {
  ScrollScene scene(ui);
  std::vector<Vector2> changes;
  scene.view->onValueChanged.AddListener([&](Vector2 p) { changes.push_back(p); });

  Drag({300, 150}, {300, 350});
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 200) << "a finger moving up shows later content";
  EXPECT_FALSE(changes.empty());
  // The position runs from 1 at the top to 0 at the end, over the 1000 - 300 = 700 units that can
  // scroll.
  EXPECT_NEAR(changes.back().y, 1.0f - 200.0f / 700.0f, 1e-4f);

  // Each drag travels 280 and begins inside the view. Three of them would bring 200 to 1040, past
  // the limit of 700.
  Drag({300, 110}, {300, 390});
  Drag({300, 110}, {300, 390});
  Drag({300, 110}, {300, 390});
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 700) << "stops with the content's end at the view's end";

  // Three times 290 is 870, more than the 700 needed to get back to the start.
  Drag({300, 390}, {300, 100});
  Drag({300, 390}, {300, 100});
  Drag({300, 390}, {300, 100});
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 0) << "and with its start at the view's start";
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition().x, 0) << "horizontal scrolling is off";
}

TEST_F(Touches, ContentThatShrinksIsPulledBackIntoTheView) {
  ScrollScene scene(ui);
  scene.view->SetContentAnchoredPosition({0, 700});
  scene.content->SetSizeDelta({0, 500});
  ui.world.Step(dt);
  // Content of 500 in a view of 300 leaves 200 to scroll, so the old position of 700 is too far.
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 200);
  scene.content->SetSizeDelta({0, 100});
  ui.world.Step(dt);
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 0) << "shorter than the view: rests at the top";
}

TEST_F(Touches, AMaskClipsTouchesToItsRect) {
  ScrollScene scene(ui);
  Image& row = ui.ImageAt("Row", scene.content->transform(), {0, -100, 400, 50});  // hangs 100 below the content top
  scene.view->SetContentAnchoredPosition({0, 0});
  // The anchors move to the content's top-left corner while the pivot stays at the row's
  // bottom-left. The anchored y is therefore the height of the row's bottom edge relative to the
  // content's top.
  row.rectTransform().SetAnchorMin({0, 1});
  row.rectTransform().SetAnchorMax({0, 1});
  row.rectTransform().SetAnchoredPosition({0, 200});  // above the view's top edge
  const Vector2 rowCentre = row.rectTransform().ScreenRect().center();
  // The view ends at y 400 on screen and the row's centre is at 400 + 200 + 25 = 625. This guard
  // ensures that the touch point really is outside the mask.
  ASSERT_GT(rowCentre.y, 400);
  auto hits = RaycastGraphics(ui.world, rowCentre);
  EXPECT_TRUE(std::find(hits.begin(), hits.end(), &row) == hits.end()) << "outside the mask: no touch";

  row.rectTransform().SetAnchoredPosition({0, -100});
  hits = RaycastGraphics(ui.world, row.rectTransform().ScreenRect().center());
  EXPECT_TRUE(std::find(hits.begin(), hits.end(), &row) != hits.end());
}

TEST_F(Touches, AToggleFlipsOnATapAndShowsItsCheckWhileOn) {
  Image& box = ui.ImageAt("Toggle", {0, 0, 100, 100});
  Image& check = ui.ImageAt("Check", box.transform(), {0, 0, 100, 100});
  // The check covers the whole box; without this it would be the graphic a tap meets first.
  check.raycastTarget = false;
  auto& toggle = box.gameObject().AddComponent<Toggle>();
  toggle.graphic = &check;
  toggle.SetIsOnWithoutNotify(false);
  std::vector<bool> changes;
  toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  Tap({50, 50});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.enabled());
  Tap({50, 50});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  // One notification for each tap, carrying the new state.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Touches, AnInputFieldTakesTypedTextOnlyWhileSelectedAndThroughItsValidation) {
  Image& box = ui.ImageAt("Field", {0, 0, 300, 100});
  auto& field = box.gameObject().AddComponent<InputField>();
  Text& shown = ui.world.CreateObject("Text", &box.transform()).AddComponent<Text>();
  field.textComponent = &shown;
  field.characterValidation = InputField::CharacterValidation::Decimal;
  std::vector<std::string> ended;
  field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

  // Text typed while nothing is selected is dropped, not held back: it must not appear after the
  // tap below either.
  input().TypeText("12");
  ui.world.Step(dt);
  EXPECT_EQ(field.text(), "") << "not selected";

  Tap({150, 50});
  EXPECT_TRUE(field.isFocused());
  // The field takes "-2,5", refuses the second comma, takes the 1, then refuses the letter, the
  // inner minus and the dot, as a separator is already there. The backspace removes the 1 and the
  // 7 follows.
  input().TypeText("-2,5,1a-.\b7");
  ui.world.Step(dt);
  EXPECT_EQ(field.text(), "-2,57") << "one separator, a leading minus only, no letters; \\b erases";
  EXPECT_EQ(shown.text, "-2,57");

  Tap({600, 600});  // elsewhere
  EXPECT_FALSE(field.isFocused());
  // Losing the selection ends the edit and reports the final text once.
  EXPECT_EQ(ended, (std::vector<std::string>{"-2,57"}));
  input().TypeText("9");
  ui.world.Step(dt);
  EXPECT_EQ(field.text(), "-2,57");
}

TEST(InputFieldValidation, AcceptsWhatEachValidationAllows) {
  using V = InputField::CharacterValidation;
  struct Case {
    V validation;
    const char* current;
    char c;
    bool accepted;
  };
  // The same character can pass or fail depending on the text before it: a minus is accepted on
  // empty text but not after a digit, and a comma is refused once a dot is present.
  const Case cases[] = {
      {V::Integer, "", '-', true},  {V::Integer, "1", '-', false}, {V::Integer, "1", '.', false},
      {V::Integer, "1", '7', true}, {V::Decimal, "1", ',', true},  {V::Decimal, "1.", ',', false},
      {V::Decimal, "", '-', true},  {V::Decimal, "1", 'e', false}, {V::None, "x", '<', true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InputField::Accepts(c.validation, c.current, c.c), c.accepted)
        << "'" << c.current << "' + '" << c.c << "'";
}

TEST_F(Touches, ADropdownOpensItsListAndATapOnAnItemChoosesIt) {
  Image& box = ui.ImageAt("Dropdown", {100, 1000, 300, 80});
  auto& dropdown = box.gameObject().AddComponent<Dropdown>();
  Text& caption = ui.world.CreateObject("Caption", &box.transform()).AddComponent<Text>();
  caption.raycastTarget = false;
  RectTransform& list = ui.Element("List", box.transform(), {0, -300, 300, 0});
  RectTransform& content = ui.Element("Content", list.transform(), {0, 0, 300, 0});
  content.Stretch();
  dropdown.captionText = &caption;
  dropdown.listTemplate = &list;
  dropdown.content = &content;
  dropdown.options = {"Low", "Medium", "High"};
  // Builds one row hanging from the top of its parent and returns the toggle and label that the
  // dropdown works with. The image gives a tap something to hit, and the label lets touches
  // through to it.
  dropdown.itemBuilder = [&](RectTransform& parent) {
    RectTransform& item = ui.Element("Item", parent.transform(), {0, 0, 300, 80});
    item.SetAnchorMin({0, 1});
    item.SetAnchorMax({1, 1});
    item.SetPivot({0.5f, 1});
    item.gameObject().AddComponent<Image>();
    Text& text = ui.world.CreateObject("Label", &item.transform()).AddComponent<Text>();
    text.raycastTarget = false;
    return Dropdown::Item{&item.gameObject().AddComponent<Toggle>(), &text};
  };
  // The list starts hidden, so a tap on the box has to open it.
  list.gameObject().SetActive(false);
  dropdown.SetValueWithoutNotify(0);
  std::vector<int> chosen;
  dropdown.onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  EXPECT_EQ(caption.text, "Low");

  Tap({250, 1040});
  ASSERT_TRUE(dropdown.IsExpanded());
  ASSERT_EQ(dropdown.items().size(), 3u);
  EXPECT_EQ(dropdown.items()[2].text->text, "High");
  EXPECT_TRUE(dropdown.items()[0].toggle->isOn()) << "the chosen option is checked";

  // The item's centre is taken from its rect at this moment, after the dropdown has opened the
  // list.
  Tap(dropdown.items()[2].toggle->GetComponent<RectTransform>()->ScreenRect().center());
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(caption.text, "High");
  EXPECT_EQ(chosen, (std::vector<int>{2}));

  Tap({250, 1040});
  EXPECT_EQ(dropdown.items().size(), 3u) << "items are reused";
  // The check has moved to the newly chosen option on the reused rows.
  EXPECT_TRUE(dropdown.items()[2].toggle->isOn());
}

TEST(RichText, EscapedTextShowsExactlyAsGiven) {
  UiScene ui;
  Text& label = ui.world.CreateObject("Label", &ui.canvas->transform()).AddComponent<Text>();
  // Some samples contain a closing noparse tag or stray closing tags, which could end an escape
  // early if they were passed through unchanged.
  for (const std::string raw : {"plain", "<b>bold?</b>", "a</noparse>b<size=1>", "<noparse>x", "</b></size>"}) {
    // The outer bold tags are real markup: PlainText must strip them and still keep the tags
    // inside the escaped text.
    label.text = "<b>" + Text::EscapeRichText(raw) + "</b>";
    EXPECT_EQ(label.PlainText(), raw);
  }
}

}  // namespace
}  // namespace engine
