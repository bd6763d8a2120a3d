/*
 * Operates the console's commands panel as a user would, with simulated drags, taps and typing.
 * Besides the commands that the console and the services register, a small TUNING group is bound
 * here to plain variables and one function. Text or a choice goes into an editor first and reaches
 * its target only when a button such as Call, Set or Call Setter is pressed; the tests then look
 * at the variable, the console state or the log. The setup has to boot, wait for the command scan
 * and for the rows, and then show the panel, because the helpers walk the finished rows.
 */
#include "debug_console/ViewElements/InGameConsoleCommandsPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "services/utilities/Debugging.h"
#include "tests/debug_console/ConsoleFixture.h"

namespace com::Quorvane::InGameConsole {

namespace testcommands {
enum class Quality { Low = 0, Medium = 1, High = 2 };
}  // namespace testcommands

// C++ cannot list an enum's names by itself, so this specialisation supplies them for the
// drop-down. It has to be declared before any use that would instantiate the template for Quality.
template <>
struct ConsoleEnum<testcommands::Quality> {
  static const EnumInfo& Info() {
    // A function-local static is created on the first call, so it is ready even when a binding
    // asks for it during static initialisation.
    static const EnumInfo info{{{0, "Low"}, {1, "Medium"}, {2, "High"}}};
    return info;
  }
};

namespace testcommands {
// The bindings below take the addresses of these globals, so the panel works on the variables
// themselves. They outlive each test, which is why SetUp restores them.
float _speed = 1;
Quality _quality = Quality::Medium;
float lastScale = 0;
void SetScale(float scale) { lastScale = scale; }

// The fields are bound before the method, yet the panel is expected to list the method first, so
// the listing does not simply follow this order.
IN_GAME_CONSOLE_BIND_FIELD(&_speed, "Speed", "TUNING");
IN_GAME_CONSOLE_BIND_FIELD(&_quality, "Quality", "TUNING");
IN_GAME_CONSOLE_BIND_METHOD(&SetScale, "Set Scale", "TUNING", Arg("scale"));
}  // namespace testcommands

namespace testing {
namespace {

using Panels = ViewElements::InGameConsoleViewManager::ActivePanelTypes;
using Panel = InGameConsoleCommandsPanel;
using Zembrio::Orvelle::Debugging;

class CommandsPanelTest : public ConsoleTest {
 protected:
  void SetUp() override {
    testcommands::_speed = 1;
    testcommands::_quality = testcommands::Quality::Medium;
    testcommands::lastScale = 0;
    Boot(AllowedId);
    // The wait is bounded: if the overlay never appears, the assertion fails after 60 frames and
    // the test does not hang.
    for (int i = 0; i < 60 && !Panel::Instance(); ++i) StepFrames(1);
    ASSERT_NE(Panel::Instance(), nullptr) << "the allowed device builds the overlay";
    // The scan runs on a thread of its own, which no count of frames waits for.
    Panel::AwaitScan();
    // A finished scan does not mean finished rows, so frames are stepped until the panel reports
    // that it is built.
    for (int i = 0; i < 600 && !Panel::IsBuilt(); ++i) StepFrames(1);
    ASSERT_TRUE(Panel::IsBuilt());
    ShowPanel(Panels::Commands);
    StepFrames(2);
  }

  engine::RectTransform& Content() { return *View().CommandsPanel()->CommandsContent(); }

  engine::GameObject& Block(const std::string& label) {
    for (engine::Transform* child : Content().transform().Children()) {
      if (child->gameObject().name() != "~commandPanelVContainer") continue;
      const auto* text = child->GetChild(0)->gameObject().GetComponent<engine::Text>();
      // The label is followed by an italic tag in the caption. Including " <i>" in the match keeps
      // a label from matching a longer one that merely starts with it.
      if (text && text->text.starts_with(label + " <i>")) return child->gameObject();
    }
    ADD_FAILURE() << "no block " << label;
    // A reference must be returned even on failure. The failure is already recorded, and the
    // content object stands in for the missing block.
    return Content().gameObject();
  }
  // Returns the first match in hierarchy order. A bool editor is a button captioned with its
  // current value, so after a press it has to be looked up by the new caption. The fallback needs
  // at least one button under root.
  static engine::Button& ButtonIn(engine::GameObject& root, const std::string& caption) {
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true))
      if (b->gameObject().GetComponentInChildren<engine::Text>(true)->text == caption) return *b;
    ADD_FAILURE() << "no button " << caption;
    return *root.GetComponentsInChildren<engine::Button>(true).front();
  }
  static std::vector<std::string> ButtonCaptions(engine::GameObject& root) {
    std::vector<std::string> out;
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true))
      out.push_back(b->gameObject().GetComponentInChildren<engine::Text>(true)->text);
    return out;
  }

  // Drags the list (from its left margin, where nothing takes clicks) until the object is in view.
  void ScrollTo(const engine::GameObject& object) {
    engine::ScrollRect& scroll = *View().CommandsPanel()->CommandsScrollRect();
    const engine::Rect view = scroll.viewRect().ScreenRect();
    // One drag covers at most 700 units, so a distant row takes several, and the position is
    // measured again before each. An object taller than the view can never fit, and the limit of
    // ten ends the loop.
    for (int i = 0; i < 10; ++i) {
      const engine::Rect r = object.GetComponent<engine::RectTransform>()->ScreenRect();
      const float offset = view.center().y - r.center().y;
      if (r.yMin() >= view.yMin() && r.yMax() <= view.yMax()) return;
      // The drag is centred on the middle of the view. With the view's centre at 500 and the
      // object's at 100 the offset is 400, so the drag runs from 300 to 700.
      const engine::Vector2 from{view.xMin() + 5, view.center().y - std::clamp(offset, -700.0f, 700.0f) / 2};
      Drag(from, from + engine::Vector2{0, std::clamp(offset, -700.0f, 700.0f)});
    }
  }
  void Press(engine::GameObject& object) {
    // Rows can lie outside the visible part of the list, so the object is brought into view before
    // it is touched.
    ScrollTo(object);
    Tap(object);
  }
  void TypeInto(engine::InputField& field, const std::string& text) {
    Press(field.gameObject());
    // One backspace for each character already in the field clears it, so the new text replaces
    // the old and is not added to it.
    Type(std::string(field.text().size(), '\b') + text);
  }
};

std::vector<std::string> Labels(const Panel::CommandsDictionary& commands, const std::string& group) {
  for (const auto& [name, list] : commands)
    if (name == group) {
      std::vector<std::string> out;
      for (const auto& c : list) out.push_back(c.Label);
      return out;
    }
  // An unknown group gives an empty list, so the caller's comparison fails with a readable
  // difference.
  return {};
}

TEST_F(CommandsPanelTest, TheConsoleAndTheServicesLayerListTheirCommandsInTheirGroups) {
  const auto& commands = Panel::Commands();
  EXPECT_EQ(Labels(commands, "In Game Console"),
            (std::vector<std::string>{"Set Tracking Log Types", "Set Buffered Log Count",
                                      "Stop Tracking After An Exception"}))
      << "methods before properties";
  EXPECT_EQ(Labels(commands, "MEDIATION DEBUGGING"),
            (std::vector<std::string>{"Show Mediation Debugger", "Toggle Creative Debugger"}));
  EXPECT_EQ(Labels(commands, "ANALYTICS DEBUGGING"), (std::vector<std::string>{"Cloud Log Level", "Fake Crash"}));
  EXPECT_EQ(Labels(commands, "TUNING"), (std::vector<std::string>{"Set Scale", "Speed", "Quality"}))
      << "methods before fields";

  engine::GameObject& tracking = Block("Set Tracking Log Types");
  // Four bool editors show False and the fifth shows True, followed by the Call button. The names
  // collected below come in the same order, so the True belongs to trackException.
  EXPECT_EQ(ButtonCaptions(tracking), (std::vector<std::string>{"False", "False", "False", "False", "True", "Call"}));
  std::vector<std::string> names;
  for (engine::Text* t : tracking.GetComponentsInChildren<engine::Text>(true))
    if (t->text.ends_with(":")) names.push_back(t->text);
  EXPECT_EQ(names,
            (std::vector<std::string>{"trackError:", "trackAssert:", "trackWarning:", "trackLog:", "trackException:"}));
  EXPECT_EQ(ButtonCaptions(Block("Stop Tracking After An Exception")),
            (std::vector<std::string>{"Call Getter", "Call Setter", "False"}));
}

TEST_F(CommandsPanelTest, BlockBackgroundsAlternateAcrossGroups) {
  std::vector<engine::Color> colors;
  // Only command blocks are collected, so whatever else lies between the groups does not count and
  // the alternation must run on from one group to the next.
  for (engine::Transform* child : Content().transform().Children())
    if (child->gameObject().name() == "~commandPanelVContainer")
      colors.push_back(child->gameObject().GetComponent<engine::Image>()->color);
  // Guards the loop below, which would pass without checking anything if no block were found.
  ASSERT_GE(colors.size(), 9u);
  for (std::size_t i = 0; i < colors.size(); ++i)
    EXPECT_EQ(colors[i], i % 2 == 0 ? Panel::_containerEvenBGColor : Panel::_containerOddBGColor) << i;
}

TEST_F(CommandsPanelTest, AMethodIsCalledByTouchWithTheTypedArguments) {
  engine::GameObject& block = Block("Set Buffered Log Count");
  TypeInto(*block.GetComponentInChildren<engine::InputField>(true), "50");
  Press(ButtonIn(block, "Call").gameObject());
  EXPECT_EQ(Console().maxTrackedLogCount(), 50);

  engine::GameObject& toggle = Block("Toggle Creative Debugger");
  Press(ButtonIn(toggle, "Call").gameObject());
  EXPECT_TRUE(Debugging::CreativeDebuggerStatus());
  // The second press shows that each call flips the status, and it also leaves the debugger
  // switched off.
  Press(ButtonIn(toggle, "Call").gameObject());
  EXPECT_FALSE(Debugging::CreativeDebuggerStatus());
}

TEST_F(CommandsPanelTest, AnEmptyArgumentCallsNothingAndIsLoggedAsAnException) {
  // An exception stops capture under the default flag, as the Fake Crash test shows. Turning it
  // off keeps the console tracking while the failed call is logged.
  InGameConsoleConfig::SetStopAfterAnyException(false);
  engine::GameObject& block = Block("Set Buffered Log Count");
  Press(ButtonIn(block, "Call").gameObject());
  Settle();
  // The count is still 200, so the method was never called with a substitute value.
  EXPECT_EQ(Console().maxTrackedLogCount(), 200);
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Set Buffered Log Count: \"\" is not a int"));
  LogItem last;
  // Asserted and not merely expected, because last is dereferenced on the next line.
  ASSERT_TRUE(InGameConsole::TryGetLogItem(InGameConsole::LogCount() - 1, last));
  EXPECT_EQ(last->type, engine::LogType::Exception) << "an Exception row in the logs panel";
}

TEST_F(CommandsPanelTest, AThrowingCommandIsCaughtLoggedAndTheConsoleStaysUsable) {
  Press(ButtonIn(Block("Fake Crash"), "Call").gameObject());
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Fake Crash: [IGNORE]"));
  Settle();
  EXPECT_EQ(Console().state(), InGameConsole::State::Stopped) << "the default flag stops capture after it";

  // Stopping the capture must not stop the panel: a command from another block still runs after
  // the crash.
  Press(ButtonIn(Block("Show Mediation Debugger"), "Call").gameObject());
  EXPECT_EQ(Debugging::MediationDebuggerShows(), 1) << "the panel goes on working";
}

TEST_F(CommandsPanelTest, APropertyIsReadAndWrittenThroughItsRows) {
  engine::GameObject& block = Block("Stop Tracking After An Exception");
  engine::Text* result = nullptr;
  // The pointer is kept because the row's text is rewritten in place, so each later check reads
  // the current result.
  for (engine::Text* t : block.GetComponentsInChildren<engine::Text>(true))
    if (t->text.starts_with("get result: ")) result = t;
  ASSERT_NE(result, nullptr);
  // Building the row does not call the getter; the value is read only on demand.
  EXPECT_EQ(result->text, "get result: *Not Called Yet*");
  Press(ButtonIn(block, "Call Getter").gameObject());
  EXPECT_EQ(result->text, "get result: True");

  Press(ButtonIn(block, "False").gameObject());  // the setter's bool editor
  // The setter's editor starts at False whatever the property holds. The press above turned it to
  // True, so this call writes the value that the flag already has.
  Press(ButtonIn(block, "Call Setter").gameObject());
  EXPECT_TRUE(InGameConsole::StopAfterAnyException()) << "the editor now holds True, the flag stays";
  // The editor's caption is now "True", so it is found under that name. Pressing it goes back to
  // False, and the next setter call clears the flag.
  Press(ButtonIn(block, "True").gameObject());
  Press(ButtonIn(block, "Call Setter").gameObject());
  EXPECT_FALSE(InGameConsole::StopAfterAnyException());
  Press(ButtonIn(block, "Call Getter").gameObject());
  EXPECT_EQ(result->text, "get result: False");
}

TEST_F(CommandsPanelTest, DecimalsReadACommaAsTheDecimalSeparatorInEveryEditor) {
  engine::GameObject& method = Block("Set Scale");
  TypeInto(*method.GetComponentInChildren<engine::InputField>(true), "2,5");
  Press(ButtonIn(method, "Call").gameObject());
  EXPECT_FLOAT_EQ(testcommands::lastScale, 2.5f) << "never 25";

  engine::GameObject& field = Block("Speed");
  engine::InputField& editor = *field.GetComponentInChildren<engine::InputField>(true);
  EXPECT_EQ(editor.text(), "1") << "a field editor starts with the field's value";
  TypeInto(editor, "0,25");
  // The editor keeps the text as it was typed. The comma is interpreted when Set is pressed, which
  // stores 0.25.
  EXPECT_EQ(editor.text(), "0,25");
  Press(ButtonIn(field, "Set").gameObject());
  EXPECT_FLOAT_EQ(testcommands::_speed, 0.25f);
  // The variable is changed behind the panel's back, and Fetch brings the new value into the
  // editor, written with a point.
  testcommands::_speed = 4.5f;
  Press(ButtonIn(field, "Fetch").gameObject());
  EXPECT_EQ(editor.text(), "4.5");
}

TEST_F(CommandsPanelTest, AnEnumerationFieldIsEditedThroughADropDownDrawnAboveTheOverlay) {
  engine::GameObject& field = Block("Quality");
  engine::Dropdown& dropdown = *field.GetComponentInChildren<engine::Dropdown>(true);
  EXPECT_EQ(dropdown.captionText->text, "Medium");
  EXPECT_EQ(dropdown.options, (std::vector<std::string>{"Low", "Medium", "High"}));

  Press(dropdown.gameObject());
  ASSERT_TRUE(dropdown.IsExpanded());
  // The open list has a canvas of its own with its own sorting order. 32767 is the largest signed
  // 16-bit value, which puts the list above the overlay.
  engine::Canvas& list = *dropdown.listTemplate->gameObject().GetComponent<engine::Canvas>();
  EXPECT_TRUE(list.overrideSorting);
  EXPECT_EQ(list.renderSortingOrder(), 32767);
  // Items follow the order of the options, so index 2 is "High". The choice changes only the
  // editor, and the variable follows when Set is pressed.
  Tap(dropdown.items()[2].toggle->gameObject());
  EXPECT_EQ(dropdown.captionText->text, "High");
  Press(ButtonIn(field, "Set").gameObject());
  EXPECT_EQ(testcommands::_quality, testcommands::Quality::High);

  // The enum's underlying type is int, so 7 is a valid value although the name table has no entry
  // for it. Fetch then has no option to select and shows the one at index 0.
  testcommands::_quality = static_cast<testcommands::Quality>(7);  // no name of its own
  Press(ButtonIn(field, "Fetch").gameObject());
  EXPECT_EQ(dropdown.captionText->text, "Low") << "the first option";
}

}  // namespace
}  // namespace testing
}  // namespace com::Quorvane::InGameConsole
