/*
 * Runs queued routines as coroutines on one persistent view component, and builds a canvas whose
 * corner button steps through the console's panels. Callers add factories to two queues under one
 * mutex; two endless runners, started when Instance creates the view, take them out and start each
 * as a coroutine of its own. Queued work therefore waits until something has called Instance.
 * Initialize gets the view the same way, then adds the overlay, and the view keeps the active
 * panel between clicks.
 */
#include "debug_console/ViewElements/InGameConsoleViewManager.h"

#include <algorithm>

#include "debug_console/ViewElements/InGameConsoleCommandsPanel.h"
#include "debug_console/ViewElements/InGameConsoleLogsPanel.h"
#include "platform/engine/World.h"
#include "platform/render/ScreenState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace com::Quorvane::InGameConsole::ViewElements {

namespace {
const engine::Color kButtonColor{1, 1, 1, 0.05f};
const engine::Color kExceptionButtonColor{1, 0, 1, 1};
}  // namespace

// Besides the typed pointer, the panel's object goes into PanelsDict, which the button handler
// walks to show and hide panels.
void InGameConsoleViewManager::InGameConsoleView::SetLogsPanel(InGameConsoleLogsPanel& panel) {
  _logsPanel = &panel;
  PanelsDict[ActivePanelTypes::Logs] = &panel.gameObject();
}

void InGameConsoleViewManager::InGameConsoleView::SetCommandsPanel(InGameConsoleCommandsPanel& panel) {
  _commandsPanel = &panel;
  PanelsDict[ActivePanelTypes::Commands] = &panel.gameObject();
}

InGameConsoleViewManager::InGameConsoleView& InGameConsoleViewManager::Instance() {
  if (InGameConsoleView* view = statics->_instance.Get()) return *view;
  engine::World& world = engine::World::Current();
  engine::GameObject& object = world.CreateObject("~InGameConsole");
  world.DontDestroyOnLoad(object);
  InGameConsoleView& view = object.AddComponent<InGameConsoleView>();
  // Set before the runners start, because they reach the view through it to start what they
  // dequeue.
  statics->_instance = &view;
  view.StartCoroutine(RunOnMainRoutines());
  view.StartCoroutine(RunOnMainRoutinesLooped());
  return view;
}

void InGameConsoleViewManager::StartRoutineOnMain(RoutineFactory factory) {
  std::lock_guard lock(_queuesMutex);
  statics->_mainThreadRoutines.push_back(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedRoutineOnMain(std::function<bool()> condition, RoutineFactory factory) {
  std::lock_guard lock(_queuesMutex);
  statics->_mainThreadLoopedRoutines.emplace_back(std::move(condition), std::move(factory));
}

engine::Routine InGameConsoleViewManager::RunOnMainRoutines() {
  while (true) {
    co_await engine::WaitWhile{[] {
      std::lock_guard lock(_queuesMutex);
      return statics->_mainThreadRoutines.empty();
    }};
    RoutineFactory factory;
    {
      std::lock_guard lock(_queuesMutex);
      // The lock was released after the wait, so emptiness is tested again under the lock that
      // covers the pop; front on an empty deque would be undefined.
      if (statics->_mainThreadRoutines.empty()) continue;
      factory = std::move(statics->_mainThreadRoutines.front());
      statics->_mainThreadRoutines.pop_front();
    }
    // Started outside the lock, as a routine may queue more work and the mutex is not recursive.
    // It is not awaited, so a long routine does not hold up the next; with the view gone, the
    // dequeued one is dropped.
    if (InGameConsoleView* view = statics->_instance.Get())
      view->StartCoroutine(StartMainThreadRoutines(std::move(factory)));
  }
}

engine::Routine InGameConsoleViewManager::RunOnMainRoutinesLooped() {
  while (true) {
    co_await engine::WaitWhile{[] {
      std::lock_guard lock(_queuesMutex);
      return statics->_mainThreadLoopedRoutines.empty();
    }};
    LoopedRoutine pair;
    {
      std::lock_guard lock(_queuesMutex);
      if (statics->_mainThreadLoopedRoutines.empty()) continue;
      pair = std::move(statics->_mainThreadLoopedRoutines.front());
      statics->_mainThreadLoopedRoutines.pop_front();
    }
    if (InGameConsoleView* view = statics->_instance.Get())
      view->StartCoroutine(StartMainThreadRoutinesConditionallyLooped(std::move(pair)));
  }
}

// The factory is taken by value so that it lives in this coroutine's frame: a lambda's captures
// must outlast the routine it returned.
engine::Routine InGameConsoleViewManager::StartMainThreadRoutines(RoutineFactory factory) { co_await factory(); }

// Has no exit of its own. The condition is tested afresh after each run ends, so runs of one pair
// never overlap.
engine::Routine InGameConsoleViewManager::StartMainThreadRoutinesConditionallyLooped(LoopedRoutine pair) {
  while (true) {
    co_await engine::WaitUntil{pair.first};
    co_await pair.second();
  }
}

void InGameConsoleViewManager::Initialize() {
  InGameConsoleView& view = Instance();
  engine::GameObject& object = view.gameObject();
  // A second call stops here, before it could add another canvas, button and exception handler.
  if (view.Canvas()) return;

  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = OverlaySortingOrder;
  auto& scaler = object.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {2436, 1125};
  scaler.matchWidthOrHeight = 0.5f;
  view.SetCanvas(canvas);

  view.SetLogsPanel(InGameConsoleLogsPanel::InitializePanel(view.transform()));
  view.SetCommandsPanel(InGameConsoleCommandsPanel::InitializePanel(view.transform()));

  engine::GameObject& buttonObject = object.world().CreateObject("~_switchingButton", &view.transform());
  auto& rect = buttonObject.AddComponent<engine::RectTransform>();
  auto& image = buttonObject.AddComponent<engine::Image>();
  auto& button = buttonObject.AddComponent<engine::Button>();
  image.color = kButtonColor;
  button.targetGraphic = &image;
  const auto& screen = object.world().Get<engine::ScreenState>();
  // An eighth of the shorter side: a 2436 by 1125 screen gives 1125 * 0.125 = 140.625.
  const float side = static_cast<float>(std::min(screen.width(), screen.height())) * 0.125f;
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({0, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({side, side});
  view.SetSwitchingButton(button);

  // The event comes on the logging thread; the colour changes on the main thread.
  engine::Weak<engine::Image> weakImage = &image;
  InGameConsole::ExceptionOccured.Add([weakImage] {
    InGameConsole::RunOnMainThread([weakImage] {
      if (engine::Image* i = weakImage.Get()) i->color = kExceptionButtonColor;
    });
  });

  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(&OnSwitchingButtonClicked);
}

void InGameConsoleViewManager::OnSwitchingButtonClicked() {
  InGameConsoleView* view = statics->_instance.Get();
  if (!view) return;
  // Cycles None, Logs, Commands: from Commands, (2 + 1) % 3 = 0 returns to None.
  const int next = (static_cast<int>(view->ActivePanel()) + 1) % ActivePanelTypeCount;
  view->SetActivePanel(static_cast<ActivePanelTypes>(next));
  // The None entry holds no object and is skipped, so when None is active both panels are switched
  // off.
  for (auto& [type, panel] : view->PanelsDict)
    if (engine::GameObject* o = panel.Get()) o->SetActive(type == view->ActivePanel());
}

}  // namespace com::Quorvane::InGameConsole::ViewElements
