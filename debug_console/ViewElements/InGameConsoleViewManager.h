#pragma once
// The console's overlay and its main-thread routine runners. The runners live
// on the scene object "~InGameConsole" (kept across scene loads), created at
// the manager's first use on every device; the overlay (a canvas above every
// other, the corner button and the two panels) is built by Initialize only on
// an allowed device.
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "debug_console/InGameConsole.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace com::Quorvane::InGameConsole {
class InGameConsoleLogsPanel;
class InGameConsoleCommandsPanel;
}  // namespace com::Quorvane::InGameConsole

namespace com::Quorvane::InGameConsole::ViewElements {

class InGameConsoleViewManager {
 public:
  enum class ActivePanelTypes { None = 0, Logs = 1, Commands = 2 };
  static constexpr int ActivePanelTypeCount = 3;
  static constexpr int OverlaySortingOrder = 32766;

  class InGameConsoleView : public engine::Component {
   public:
    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::Button* SwitchingButton() const { return _switchingButton.Get(); }
    InGameConsoleLogsPanel* LogsPanel() const { return _logsPanel.Get(); }
    InGameConsoleCommandsPanel* CommandsPanel() const { return _commandsPanel.Get(); }
    ActivePanelTypes ActivePanel() const { return _activePanel; }

    void SetCanvas(engine::Canvas& canvas) { _canvas = &canvas; }
    void SetSwitchingButton(engine::Button& button) { _switchingButton = &button; }
    void SetActivePanel(ActivePanelTypes panel) { _activePanel = panel; }
    void SetLogsPanel(InGameConsoleLogsPanel& panel);
    void SetCommandsPanel(InGameConsoleCommandsPanel& panel);

    // None has no object.
    std::map<ActivePanelTypes, engine::Weak<engine::GameObject>> PanelsDict{{ActivePanelTypes::None, {}}};

   private:
    engine::Weak<engine::Canvas> _canvas;
    engine::Weak<engine::Button> _switchingButton;
    engine::Weak<InGameConsoleLogsPanel> _logsPanel;
    engine::Weak<InGameConsoleCommandsPanel> _commandsPanel;
    ActivePanelTypes _activePanel = ActivePanelTypes::None;
  };

  // The view, creating "~InGameConsole" and starting the runners at the first call. Main thread.
  static InGameConsoleView& Instance();
  static InGameConsoleView* InstanceOrNull() { return statics->_instance.Get(); }

  // From any thread: started one at a time, in order, on the main thread.
  static void StartRoutineOnMain(RoutineFactory factory);
  // Run again and again, each time the condition holds (tested once per frame while not running).
  static void StartLoopedRoutineOnMain(std::function<bool()> condition, RoutineFactory factory);
  // Builds the overlay. Main thread, once.
  static void Initialize();

 private:
  using LoopedRoutine = std::pair<std::function<bool()>, RoutineFactory>;
  struct StaticState {
    std::deque<RoutineFactory> _mainThreadRoutines;       // under _queuesMutex
    std::deque<LoopedRoutine> _mainThreadLoopedRoutines;  // under _queuesMutex
    engine::Weak<InGameConsoleView> _instance;
  };
  static inline engine::Statics<StaticState> statics;
  static inline std::mutex _queuesMutex;

  static engine::Routine RunOnMainRoutines();
  static engine::Routine RunOnMainRoutinesLooped();
  static engine::Routine StartMainThreadRoutines(RoutineFactory factory);
  static engine::Routine StartMainThreadRoutinesConditionallyLooped(LoopedRoutine pair);
  static void OnSwitchingButtonClicked();
};

}  // namespace com::Quorvane::InGameConsole::ViewElements
