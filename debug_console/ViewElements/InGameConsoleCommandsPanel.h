#pragma once
// The commands panel: every registered console command (see
// debug_console/bind/ConsoleBindings.h), grouped under its group name, with
// editors for its values and buttons that call it. The registry is scanned on a
// thread of its own when the panel is built; the blocks are then built on the
// main thread one step per frame. Every call runs in its tap and is guarded:
// a value that does not parse or a member that throws is logged as an
// Exception entry, and the console goes on.
//
// The widget and editor builders are static operations of the panel.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "debug_console/bind/ConsoleBindings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace engine {
class Button;
class Dropdown;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace com::Quorvane::InGameConsole {

class InGameConsoleCommandsPanel : public engine::Component {
 public:
  struct CommandData {
    std::string Group;
    std::string Label;
    std::shared_ptr<const ::com::Quorvane::InGameConsole::Binding> Binding;
  };
  // Group names in the order first met, each with its commands in the order added.
  using CommandsDictionary = std::vector<std::pair<std::string, std::vector<CommandData>>>;

  // A value reader: the editor's current value, or none (with the reason) when its text does not parse.
  struct ReadResult {
    std::optional<Value> value;
    std::string error;
  };
  using ValueReader = std::function<ReadResult()>;

 private:
  struct StaticState {
    engine::Weak<InGameConsoleCommandsPanel> _instance;
    CommandsDictionary _commandsDictionary;  // the scan's until _scanned, then the main thread's
    std::atomic<bool> _scanned{false};
    bool _built = false;
    // Last, so a reset joins the scan before the dictionary it fills goes.
    std::jthread _scanThread;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr float _rowHeight = 96;
  static const engine::Color _containerEvenBGColor;
  static const engine::Color _containerOddBGColor;
  static const engine::Color _fetchButtonColor;
  static const engine::Color _setButtonColor;
  static const engine::Color _callButtonColor;
  static const engine::Color _boolToggleTextColor;
  static const engine::Color _boolToggleBGColor;

  static InGameConsoleCommandsPanel& InitializePanel(engine::Transform& parent);
  static InGameConsoleCommandsPanel* Instance() { return statics->_instance.Get(); }
  // The scanned commands; empty until the scan has ended.
  static const CommandsDictionary& Commands();
  engine::RectTransform* CommandsContent() const { return _commandsContentRT.Get(); }
  engine::ScrollRect* CommandsScrollRect() const { return _scrollCommandItemsField.Get(); }
  // Whether the blocks have all been built.
  static bool IsBuilt() { return statics->_built; }
  // Waits until the command scan has ended (tests): the frames that build the
  // blocks then follow in a fixed number.
  static void AwaitScan();

  // --- widgets ---
  static engine::Text& CreateText(engine::Transform& parent, std::optional<engine::Color> color = {},
                                  bool richText = false,
                                  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                  bool bestFit = false);
  static engine::Text& CreateStretchText(engine::Transform& parent, std::optional<engine::Color> color = {},
                                         bool richText = false,
                                         engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                         bool bestFit = false);
  static engine::Button& CreateButton(engine::Transform& parent, const std::string& text,
                                      std::optional<engine::Color> textColor = {},
                                      std::optional<engine::Color> backgroundColor = {});
  static engine::InputField& CreateInputField(
      engine::Transform& parent, std::optional<engine::Color> textColor = {},
      std::optional<engine::Color> backgroundColor = {},
      engine::InputField::CharacterValidation validation = engine::InputField::CharacterValidation::None);
  static engine::Dropdown& CreateDropdown(engine::Transform& parent, const std::vector<std::string>& options,
                                          std::optional<engine::Color> textColor = {},
                                          std::optional<engine::Color> backgroundColor = {},
                                          std::optional<engine::Color> selectableTextColor = {},
                                          std::optional<engine::Color> selectableBackgroundColor = {},
                                          std::optional<engine::Color> currentlySelectedBackgroundColor = {});
  static engine::RectTransform& CreateVerticalContainerLayoutGroup(engine::Transform& parent,
                                                                   engine::TextAnchor childAlignment,
                                                                   std::optional<engine::Color> backgroundColor = {});
  static engine::RectTransform& CreateHorizontalContainerLayoutGroup(engine::Transform& parent, float rowHeight,
                                                                     engine::TextAnchor childAlignment,
                                                                     std::optional<engine::Color> backgroundColor = {});
  static engine::RectTransform& CreateTableContainerLayoutGroup(engine::Transform& parent, float rowHeight,
                                                                engine::TextAnchor childAlignment,
                                                                std::optional<engine::Color> backgroundColor = {},
                                                                std::optional<engine::Vector2> spacing = {});

  // --- editors ---
  // "Fetch", the value editor and "Set" in the row; nothing for a type without an editor.
  static void AddFieldEditor(engine::Transform& row, const CommandData& command);
  // The parameter's name cell (when it has a name) and editor, in the container.
  static ValueReader HandleParameterField(const ParameterInfo& parameter, engine::Transform& containerObject);

  // Runs a tap's action; a throw is logged as an Exception entry naming the command.
  static void Dispatch(const CommandData& command, const std::function<void()>& action);

 private:
  static void GatherBindingInfo();
  static engine::Routine InitializeCommandItemsField();
  static void BuildFieldCommand(engine::RectTransform& block, engine::Text& label, const CommandData& command);
  static void BuildMethodCommand(engine::RectTransform& block, engine::Text& label, const CommandData& command);
  static void BuildPropertyCommand(engine::RectTransform& block, engine::Text& label, const CommandData& command);

  engine::Weak<engine::ScrollRect> _scrollCommandItemsField;
  engine::Weak<engine::RectTransform> _commandsContentRT;
  float _heightOfCommandsView = 0;
};

}  // namespace com::Quorvane::InGameConsole
