// The widget, container and value-editor builders of the commands panel.
#include <fmt/format.h>

#include <memory>

#include "debug_console/ViewElements/EnableCallback.h"
#include "debug_console/ViewElements/InGameConsoleCommandsPanel.h"
#include "debug_console/ViewElements/InGameConsoleViewManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace com::Quorvane::InGameConsole {

using engine::Color;
using engine::Transform;
using Panel = InGameConsoleCommandsPanel;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kBlack{0, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kTransparent{0, 0, 0, 0};
constexpr float kFontSize = 48;
// Derived from the overlay's order, so an open list stays in front of the console if that order
// changes.
constexpr int kDropdownListSortingOrder = ViewElements::InGameConsoleViewManager::OverlaySortingOrder + 1;

// The widget and container builders below start here. The object belongs to the parent's world and
// can be destroyed with it, so callbacks that outlive the build keep Weak handles rather than this
// reference.
engine::RectTransform& NewRect(const char* name, Transform& parent) {
  engine::GameObject& object = parent.gameObject().world().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetLocalScale({1, 1, 1});
  return rect;
}

engine::Text& AddText(engine::RectTransform& rect, Color color, bool richText, engine::TextAnchor alignment,
                      bool bestFit) {
  auto& text = rect.gameObject().AddComponent<engine::Text>();
  text.font = "Arial.ttf";
  text.fontSize = kFontSize;
  text.color = color;
  text.richText = richText;
  text.alignment = alignment;
  // With best fit the size follows the rectangle, up to 300, instead of staying at kFontSize.
  if (bestFit) {
    text.enableAutoSizing = true;
    text.fontSizeMin = 0;
    text.fontSizeMax = 300;
  }
  return text;
}

// The callback can run long after the build, so it looks the rectangle up through a weak handle
// and does nothing once that is gone.
void RebuildWhenEnabled(engine::RectTransform& rect) {
  engine::Weak<engine::RectTransform> weak = &rect;
  rect.gameObject().AddComponent<ViewElements::Utils::EnableCallback>().SetCallback([weak] {
    if (engine::RectTransform* r = weak.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
  });
}

// Common base of the three container kinds. Anchors from 0 to 1 in x with a zero size delta make
// it follow the parent's width, while its height starts at 0 and has to come from the caller or a
// layout. The pivot sits in the middle of the top edge.
engine::RectTransform& NewContainer(const char* name, Transform& parent, std::optional<Color> background) {
  engine::RectTransform& rect = NewRect(name, parent);
  rect.gameObject().AddComponent<engine::Image>().color = background.value_or(kTransparent);
  rect.SetPivot({0.5f, 1});
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 0});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});  // as wide as the parent until a layout says otherwise
  RebuildWhenEnabled(rect);
  return rect;
}

// Wording for the message of a failed read, as in "abc" is not a float. The return after the
// switch covers a value outside the enumeration.
std::string TypeName(const TypeInfo& type) {
  switch (type.type) {
    case ValueType::Bool:
      return "bool";
    case ValueType::Int:
      return "int";
    case ValueType::UInt:
      return "uint";
    case ValueType::Long:
      return "long";
    case ValueType::ULong:
      return "ulong";
    case ValueType::Float:
      return "float";
    case ValueType::Double:
      return "double";
    case ValueType::String:
      return "string";
    case ValueType::Enum:
      return "enumeration value";
    case ValueType::Other:
      return "value";
  }
  return "value";
}

// One editor for one value type: what the field and parameter editors share.
struct ValueEditor {
  // show puts a value into the widget, read takes the current one out. Both closures refer to the
  // same widget or shared flag, so a copy of a ValueEditor still drives the same editor.
  std::function<void(const Value&)> show;
  Panel::ValueReader read;
};

// The order is that of the enumeration's table, and a name's index here is also its index in the
// drop-down. Without enumInfo the list is empty.
std::vector<std::string> EnumNames(const TypeInfo& type) {
  std::vector<std::string> names;
  if (type.enumInfo)
    for (const auto& [value, name] : type.enumInfo->values) names.push_back(name);
  return names;
}

// Gives an editor for every listed type except Other, which yields nullopt. Callers have to test
// for that or rule Other out beforehand, as AddFieldEditor does.
std::optional<ValueEditor> BuildValueEditor(Transform& parent, const TypeInfo& type) {
  switch (type.type) {
    case ValueType::Bool: {
      engine::Button& button =
          Panel::CreateButton(parent, "False", Panel::_boolToggleTextColor, Panel::_boolToggleBGColor);
      // The flag itself lives here and the caption only displays it. It is shared because the
      // click listener, show and read outlive this call and must see the same value.
      auto held = std::make_shared<bool>(false);
      engine::Weak<engine::Text> caption = button.gameObject().GetComponentInChildren<engine::Text>(true);
      auto hold = [held, caption](bool value) {
        *held = value;
        if (engine::Text* t = caption.Get()) t->text = value ? "True" : "False";
      };
      // Each tap flips the flag: False becomes True, and the next tap brings False back.
      button.onClick.AddListener([held, hold] { hold(!*held); });
      // Anything that is not a bool, an empty value included, shows as False.
      auto show = [hold](const Value& v) { hold(std::holds_alternative<bool>(v) && std::get<bool>(v)); };
      return ValueEditor{show, [held] { return Panel::ReadResult{Value(*held), {}}; }};
    }
    case ValueType::Int:
    case ValueType::UInt:
    case ValueType::Long:
    case ValueType::ULong:
    case ValueType::Float:
    case ValueType::Double:
    case ValueType::String: {
      // This is true for String as well, which does no harm because the conditional below tests
      // String first.
      const bool whole = type.type != ValueType::Float && type.type != ValueType::Double;
      const auto validation = type.type == ValueType::String ? engine::InputField::CharacterValidation::None
                              : whole                        ? engine::InputField::CharacterValidation::Integer
                                                             : engine::InputField::CharacterValidation::Decimal;
      engine::Weak<engine::InputField> field = &Panel::CreateInputField(parent, {}, {}, validation);
      // An empty value clears the field; other values appear as FormatValue writes them.
      auto show = [field](const Value& v) {
        if (engine::InputField* f = field.Get())
          f->SetText(std::holds_alternative<std::monostate>(v) ? "" : FormatValue(v));
      };
      // The character validation cannot rule out an empty field, so the text is parsed on each
      // read. A failure comes back as an error text for Take to log. If the widget is gone, the
      // text counts as empty.
      auto read = [field, type]() -> Panel::ReadResult {
        const std::string text = field ? field->text() : std::string();
        if (auto v = ParseValue(type, text)) return {std::move(v), {}};
        return {std::nullopt, fmt::format("\"{}\" is not a {}", text, TypeName(type))};
      };
      return ValueEditor{show, read};
    }
    case ValueType::Enum: {
      const std::vector<std::string> names = EnumNames(type);
      engine::Weak<engine::Dropdown> dropdown = &Panel::CreateDropdown(parent, names);
      // Values are matched by their formatted name, not by their number. With the names Low and
      // High, the value High selects index 1. A name that is not in the list, or an empty value,
      // selects index 0.
      auto show = [dropdown, names](const Value& v) {
        engine::Dropdown* d = dropdown.Get();
        if (!d) return;
        const std::string name = FormatValue(v);
        const auto it = std::find(names.begin(), names.end(), name);
        d->SetValueWithoutNotify(it == names.end() ? 0 : static_cast<int>(it - names.begin()));
      };
      // The choice is read back from the caption's text, so the options have to be names that
      // ParseValue accepts for this type.
      auto read = [dropdown, type]() -> Panel::ReadResult {
        engine::Text* caption = dropdown ? dropdown->captionText.Get() : nullptr;
        const std::string text = caption ? caption->text : std::string();
        if (auto v = ParseValue(type, text)) return {std::move(v), {}};
        return {std::nullopt, fmt::format("\"{}\" is not a {}", text, TypeName(type))};
      };
      return ValueEditor{show, read};
    }
    case ValueType::Other:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// A text that takes its own preferred width, for use beside other widgets in a row or block. The
// default colour is white, unlike the black of CreateStretchText.
engine::Text& Panel::CreateText(Transform& parent, std::optional<Color> color, bool richText,
                                engine::TextAnchor alignment, bool bestFit) {
  engine::RectTransform& rect = NewRect("~text", parent);
  engine::Text& text = AddText(rect, color.value_or(kWhite), richText, alignment, bestFit);
  rect.gameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  return text;
}

// A text that starts out filling its parent, as the inside of a button, field or drop-down. It has
// no fitter of its own; where the parent has a layout group, that group places it.
engine::Text& Panel::CreateStretchText(Transform& parent, std::optional<Color> color, bool richText,
                                       engine::TextAnchor alignment, bool bestFit) {
  engine::RectTransform& rect = NewRect("~innerText", parent);
  rect.Stretch();
  return AddText(rect, color.value_or(kBlack), richText, alignment, bestFit);
}

// The size comes from the inside out: the caption's preferred size, plus the layout group's
// padding, is taken over by the fitter. A caption of 100 by 50 gives a button of 130 by 80.
engine::Button& Panel::CreateButton(Transform& parent, const std::string& text, std::optional<Color> textColor,
                                    std::optional<Color> backgroundColor) {
  engine::RectTransform& rect = NewRect("~commandPanelButton", parent);
  engine::GameObject& object = rect.gameObject();
  auto& image = object.AddComponent<engine::Image>();
  image.color = backgroundColor.value_or(kWhite);
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = &image;
  auto& layout = object.AddComponent<engine::HorizontalLayoutGroup>();
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  layout.padding = {15, 15, 15, 15};
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  auto& fitter = object.AddComponent<engine::ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  engine::Text& caption = CreateStretchText(rect.transform(), textColor.value_or(kBlack));
  // The caption covers the button, so it must not catch taps meant for the image below it.
  caption.raycastTarget = false;
  caption.text = text;
  return button;
}

engine::InputField& Panel::CreateInputField(Transform& parent, std::optional<Color> textColor,
                                            std::optional<Color> backgroundColor,
                                            engine::InputField::CharacterValidation validation) {
  engine::RectTransform& rect = NewRect("~commandPanelInputField", parent);
  engine::GameObject& object = rect.gameObject();
  auto& image = object.AddComponent<engine::Image>();
  image.color = backgroundColor.value_or(kBlue);
  auto& field = object.AddComponent<engine::InputField>();
  field.targetGraphic = &image;
  field.characterValidation = validation;
  // Lets the field take the spare width of its row. This works only in a layout group that
  // controls its children's width, which is why the rows that hold editors switch
  // childControlWidth on.
  object.AddComponent<engine::LayoutElement>().flexibleWidth = 1;
  engine::Text& text = CreateStretchText(rect.transform(), textColor.value_or(kWhite));
  text.richText = false;  // typed text shows as typed
  text.raycastTarget = false;
  field.textComponent = &text;
  return field;
}

// Builds the closed box with its caption, then a hidden scrolling list as its child, and last
// gives the drop-down a builder for single items. The colours fall back to white on blue for the
// box and blue on white for the items, with grey marking the selected one.
engine::Dropdown& Panel::CreateDropdown(Transform& parent, const std::vector<std::string>& options,
                                        std::optional<Color> textColor, std::optional<Color> backgroundColor,
                                        std::optional<Color> selectableTextColor,
                                        std::optional<Color> selectableBackgroundColor,
                                        std::optional<Color> currentlySelectedBackgroundColor) {
  engine::RectTransform& rect = NewRect("~commandPanelDropdown", parent);
  engine::GameObject& object = rect.gameObject();
  auto& image = object.AddComponent<engine::Image>();
  image.color = backgroundColor.value_or(kBlue);
  auto& dropdown = object.AddComponent<engine::Dropdown>();
  dropdown.targetGraphic = &image;
  auto& layout = object.AddComponent<engine::HorizontalLayoutGroup>();
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  layout.padding = {15, 15, 15, 15};
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  object.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

  engine::Text& caption = CreateStretchText(rect.transform(), textColor.value_or(kWhite));
  caption.raycastTarget = false;
  auto& captionFitter = caption.gameObject().AddComponent<engine::ContentSizeFitter>();
  captionFitter.horizontalFit = captionFitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

  // The list: below the overlay's order while closed, above it (32767) while open.
  engine::RectTransform& list = NewRect("~commandPanelDropdownSRect", rect.transform());
  // Anchors and pivot both lie on the bottom edge, so whatever height the list gets extends
  // upwards from the bottom of the box. Its width follows the box.
  list.SetAnchorMin({0, 0});
  list.SetAnchorMax({1, 0});
  list.SetPivot({0.5f, 0});
  list.SetSizeDelta({0, 0});
  auto& scroll = list.gameObject().AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  list.gameObject().AddComponent<engine::RectMask2D>().SetEnabled(false);
  // The list is a child of an object with a horizontal layout group. Without this it would be laid
  // out next to the caption and widen the box.
  list.gameObject().AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& listCanvas = list.gameObject().AddComponent<engine::Canvas>();
  listCanvas.sortingOrder = kDropdownListSortingOrder;
  engine::Weak<engine::Canvas> weakCanvas = &listCanvas;
  // A nested canvas follows its own sortingOrder only while overrideSorting is on, so the flag is
  // set each time the list is shown.
  list.gameObject().AddComponent<ViewElements::Utils::EnableCallback>().SetCallback([weakCanvas] {
    if (engine::Canvas* c = weakCanvas.Get()) c->overrideSorting = true;
  });

  engine::RectTransform& content = NewRect("~commandPanelDropdownContent", list.transform());
  content.Stretch();
  content.gameObject().AddComponent<engine::Image>().color = kTransparent;
  scroll.content = &content;

  // The defaults are settled now and copied into the item builder, because it runs later, when the
  // arguments of this call no longer exist.
  const Color itemText = selectableTextColor.value_or(kBlue);
  const Color itemBackground = selectableBackgroundColor.value_or(kWhite);
  const Color itemSelected = currentlySelectedBackgroundColor.value_or(kGrey);
  dropdown.itemBuilder = [itemText, itemBackground, itemSelected](engine::RectTransform& parentRect) {
    engine::RectTransform& item = NewRect("~commandPanelDropdownItem", parentRect.transform());
    // Items hang from the top edge of their parent at full width, so an offset in y is enough to
    // stack them.
    item.SetAnchorMin({0, 1});
    item.SetAnchorMax({1, 1});
    item.SetPivot({0.5f, 1});
    auto& toggle = item.gameObject().AddComponent<engine::Toggle>();
    engine::RectTransform& bg = NewRect("~commandPanelDropdownItemBG", item.transform());
    bg.Stretch();
    auto& bgImage = bg.gameObject().AddComponent<engine::Image>();
    bgImage.color = itemBackground;
    // Created after the plain background, and so drawn over it. As the toggle's graphic it is
    // visible only while the item is selected.
    engine::RectTransform& selected = NewRect("~commandPanelDropdownItemBGSelected", item.transform());
    selected.Stretch();
    auto& selectedImage = selected.gameObject().AddComponent<engine::Image>();
    selectedImage.color = itemSelected;
    toggle.targetGraphic = &bgImage;
    toggle.graphic = &selectedImage;
    engine::Text& text = CreateStretchText(item.transform(), itemText);
    text.raycastTarget = false;
    return engine::Dropdown::Item{&toggle, &text};
  };
  // The caption and options are connected before the first value is chosen, since the enumeration
  // editor reads its value from the caption's text.
  dropdown.captionText = &caption;
  dropdown.listTemplate = &list;
  dropdown.content = &content;
  dropdown.options = options;
  dropdown.SetValueWithoutNotify(0);
  // Hidden last, when the parts are in place. Showing the list later runs the callback that raises
  // its order.
  list.gameObject().SetActive(false);
  return dropdown;
}

// Stacks its children at full width but leaves their heights alone, so rows keep the height they
// were created with.
engine::RectTransform& Panel::CreateVerticalContainerLayoutGroup(Transform& parent, engine::TextAnchor childAlignment,
                                                                 std::optional<Color> backgroundColor) {
  engine::RectTransform& rect = NewContainer("~commandPanelVContainer", parent, backgroundColor);
  auto& layout = rect.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.childAlignment = childAlignment;
  layout.spacing = 25;
  // The order is left, right, top, bottom. Three children of height 100 need 15 + 300 + 2 * 25 +
  // 15 = 380, which the panel's content layout then gives the block.
  layout.padding = {25, 25, 15, 15};
  layout.childControlWidth = true;
  layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  return rect;
}

engine::RectTransform& Panel::CreateHorizontalContainerLayoutGroup(Transform& parent, float rowHeight,
                                                                   engine::TextAnchor childAlignment,
                                                                   std::optional<Color> backgroundColor) {
  engine::RectTransform& rect = NewContainer("~commandPanelHContainer", parent, backgroundColor);
  // NewContainer leaves the height at 0, and this group has no fitter, so the row's height is set
  // by hand and the width part is kept.
  rect.SetSizeDelta({rect.sizeDelta().x, rowHeight});
  auto& layout = rect.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.childAlignment = childAlignment;
  layout.spacing = 25;
  layout.padding = {25, 25, 15, 15};
  layout.childControlHeight = true;
  layout.childControlWidth = false;
  layout.childForceExpandWidth = true;
  layout.childForceExpandHeight = false;
  return rect;
}

// Lays its children out in pairs, such as a parameter's name on the left and its editor on the
// right. Cells are filled in the order of creation.
engine::RectTransform& Panel::CreateTableContainerLayoutGroup(Transform& parent, float rowHeight,
                                                              engine::TextAnchor childAlignment,
                                                              std::optional<Color> backgroundColor,
                                                              std::optional<engine::Vector2> spacing) {
  const auto* parentRect = parent.gameObject().GetComponent<engine::RectTransform>();
  // Read once, while building: the cells do not follow a later change of the parent's width. A
  // parent without a RectTransform gives cells of width 0.
  const float width = parentRect ? parentRect->rect().width : 0.0f;
  engine::RectTransform& rect = NewContainer("~commandPanelGContainer", parent, backgroundColor);
  auto& grid = rect.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.childAlignment = childAlignment;
  grid.columnCount = 2;
  // Two columns share the width, so a parent 1000 wide gives cells of 500.
  grid.cellSize = {width * 0.5f, rowHeight};
  grid.spacing = spacing.value_or(engine::Vector2{0, 0});
  grid.padding = {0, 0, 15, 15};
  // The table grows with its rows. Three rows of 100 with a vertical spacing of 5 need 300 + 10 +
  // 30 of padding = 340.
  rect.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  return rect;
}

// Runs a button's action so that nothing it throws reaches the UI event that called it. The
// exception becomes a log entry with the command's label, and the member's name stands where a
// stack trace would be.
void Panel::Dispatch(const CommandData& command, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    engine::Debug::LogException(fmt::format("{}: {}", command.Label, e.what()),
                                fmt::format("at {}", command.Binding->memberName));
  } catch (...) {
    engine::Debug::LogException(fmt::format("{}: an unknown exception", command.Label),
                                fmt::format("at {}", command.Binding->memberName));
  }
}

namespace {
// A failed read ends the tap's action: logged as an Exception entry, nothing called.
bool Take(const Panel::CommandData& command, const Panel::ReadResult& result, Value& out) {
  // On failure out keeps its old value, so callers have to stop on false and not use it. The error
  // text was made by the editor's read.
  if (!result.value) {
    engine::Debug::LogException(fmt::format("{}: {}", command.Label, result.error),
                                fmt::format("at {}", command.Binding->memberName));
    return false;
  }
  out = *result.value;
  return true;
}
}  // namespace

// Creation order is the order on screen: Fetch, the editor, Set. Fetch copies the member's value
// into the editor, Set writes the editor's value back, and editing alone changes nothing in the
// program.
void Panel::AddFieldEditor(Transform& row, const CommandData& command) {
  const Binding& binding = *command.Binding;
  // Such a field has no editor, and its row stays empty. This check is also what allows the editor
  // to be dereferenced below without a test.
  if (binding.valueType.type == ValueType::Other) return;
  engine::Button& fetch = CreateButton(row, "Fetch", _fetchButtonColor);
  auto editor = BuildValueEditor(row, binding.valueType);
  engine::Button& set = CreateButton(row, "Set", _setButtonColor);
  // Both listeners outlive this call and have to work on the same editor, so they share it.
  auto shared = std::make_shared<ValueEditor>(std::move(*editor));
  fetch.onClick.AddListener([command, shared] { Dispatch(command, [&] { shared->show(command.Binding->get()); }); });
  set.onClick.AddListener([command, shared] {
    Dispatch(command, [&] {
      Value v;
      if (Take(command, shared->read(), v)) command.Binding->set(v);
    });
  });
  // Shows the current value from the start, before the first tap on Fetch.
  shared->show(binding.get());
}

// Adds the name and the editor to the container and returns the function that reads the editor at
// tap time. The container decides the arrangement: table cells for a method, a row for a property.
Panel::ValueReader Panel::HandleParameterField(const ParameterInfo& parameter, Transform& containerObject) {
  if (!parameter.name.empty()) CreateStretchText(containerObject, kWhite).text = parameter.name + ":";
  auto editor = BuildValueEditor(containerObject, parameter.type);
  // The result holds an empty value and is not a failed read, so Take accepts it and a method with
  // such a parameter can still be called.
  if (!editor) return [] { return ReadResult{Value(std::monostate{}), {}}; };
  // A declared default wins. Otherwise a bool starts at False and an enumeration at its first
  // option, while number and string fields start empty.
  if (parameter.defaultValue)
    editor->show(*parameter.defaultValue);
  else if (parameter.type.type == ValueType::Bool)
    editor->show(Value(false));
  else if (parameter.type.type == ValueType::Enum)
    editor->show(Value(std::monostate{}));
  return editor->read;
}

void Panel::BuildFieldCommand(engine::RectTransform& block, engine::Text& label, const CommandData& command) {
  // The label was created with rich text on, so these tags show as bold italics.
  label.text += " <i><b>[FIELD]</b></i>";
  engine::RectTransform& row =
      CreateHorizontalContainerLayoutGroup(block.transform(), _rowHeight, engine::TextAnchor::MiddleLeft);
  // The row builder leaves this off. It is needed here so that an input field can take the spare
  // width.
  row.gameObject().GetComponent<engine::HorizontalLayoutGroup>()->childControlWidth = true;
  AddFieldEditor(row.transform(), command);
}

void Panel::BuildMethodCommand(engine::RectTransform& block, engine::Text& label, const CommandData& command) {
  label.text += " <i><b>[METHOD]</b></i>";
  // Created before the row with the Call button, so the parameters stand above it.
  engine::RectTransform& table = CreateTableContainerLayoutGroup(
      block.transform(), _rowHeight, engine::TextAnchor::MiddleCenter, {}, engine::Vector2{0, 5});
  // Holds one reader for each parameter, in declaration order, so reader i fills argument i. It is
  // shared because the listener outlives this call.
  auto readers = std::make_shared<std::vector<ValueReader>>();
  for (const ParameterInfo& parameter : command.Binding->parameters)
    readers->push_back(HandleParameterField(parameter, table.transform()));
  // One argument array per block, reused by every call.
  auto arguments = std::make_shared<std::vector<Value>>(readers->size());
  engine::RectTransform& row =
      CreateHorizontalContainerLayoutGroup(block.transform(), _rowHeight, engine::TextAnchor::MiddleCenter);
  engine::Button& call = CreateButton(row.transform(), "Call", _callButtonColor);
  call.onClick.AddListener([command, readers, arguments] {
    Dispatch(command, [&] {
      // The arguments are read in full before the call. With 5 in the first field and a bad number
      // in the second, slot 0 becomes 5, the error is logged and invoke is not reached. The next
      // tap reads from slot 0 again, so no old value gets through.
      for (std::size_t i = 0; i < readers->size(); ++i)
        if (!Take(command, (*readers)[i](), (*arguments)[i])) return;
      command.Binding->invoke(*arguments);
    });
  });
}

// Makes a row for each accessor that exists, so a property without a setter shows only its getter.
// Unlike a field, the getter's result is plain text and separate from the setter's editor.
void Panel::BuildPropertyCommand(engine::RectTransform& block, engine::Text& label, const CommandData& command) {
  label.text += " <i><b>[PROPERTY]</b></i>";
  const Binding& binding = *command.Binding;
  if (binding.get) {
    engine::RectTransform& row =
        CreateHorizontalContainerLayoutGroup(block.transform(), _rowHeight, engine::TextAnchor::MiddleLeft);
    row.gameObject().GetComponent<engine::HorizontalLayoutGroup>()->childControlWidth = true;
    engine::Button& getter = CreateButton(row.transform(), "Call Getter", _callButtonColor);
    engine::Weak<engine::Text> result = &CreateText(row.transform(), kWhite);
    result->text = "get result: *Not Called Yet*";
    getter.onClick.AddListener([command, result] {
      Dispatch(command, [&] {
        // Fetched before the label is touched: if the getter throws, the label keeps its previous
        // text.
        const Value v = command.Binding->get();
        if (engine::Text* t = result.Get()) t->text = "get result: " + FormatValue(v);
      });
    });
  }
  // The editor is made from the setter's first parameter, so a setter without a parameter
  // description gets no row.
  if (binding.set && !binding.parameters.empty()) {
    engine::RectTransform& row =
        CreateHorizontalContainerLayoutGroup(block.transform(), _rowHeight, engine::TextAnchor::MiddleLeft);
    row.gameObject().GetComponent<engine::HorizontalLayoutGroup>()->childControlWidth = true;
    engine::Button& setter = CreateButton(row.transform(), "Call Setter", _callButtonColor);
    ValueReader reader = HandleParameterField(binding.parameters.front(), row.transform());
    setter.onClick.AddListener([command, reader] {
      Dispatch(command, [&] {
        Value v;
        if (Take(command, reader(), v)) command.Binding->set(v);
      });
    });
  }
}

}  // namespace com::Quorvane::InGameConsole
