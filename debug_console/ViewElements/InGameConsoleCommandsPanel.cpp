/*
 * Builds the commands panel and fills it from the registry. InitializePanel creates the hidden
 * panel and starts the scan, in which a background thread sorts the registrations into a
 * dictionary by group. A main-thread routine then turns that dictionary into blocks, spread over
 * many frames. The two sides meet at _scanned: the dictionary is written only before it is set and
 * read only afterwards, so no lock is needed.
 */
#include "debug_console/ViewElements/InGameConsoleCommandsPanel.h"

#include <cmath>

#include "debug_console/InGameConsole.h"
#include "debug_console/ViewElements/EnableCallback.h"
#include "debug_console/ViewElements/InGameConsoleViewManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace com::Quorvane::InGameConsole {

const engine::Color InGameConsoleCommandsPanel::_containerEvenBGColor{0.4f, 0.4f, 0.7f, 1};
const engine::Color InGameConsoleCommandsPanel::_containerOddBGColor{0.4f, 0.2f, 0.7f, 1};
const engine::Color InGameConsoleCommandsPanel::_fetchButtonColor{1, 0.4f, 0.4f, 1};
const engine::Color InGameConsoleCommandsPanel::_setButtonColor{0, 0, 1, 1};
const engine::Color InGameConsoleCommandsPanel::_callButtonColor{1, 0.5f, 1, 1};
const engine::Color InGameConsoleCommandsPanel::_boolToggleTextColor{0, 1, 1, 1};
const engine::Color InGameConsoleCommandsPanel::_boolToggleBGColor{0.5f, 0.5f, 0.5f, 1};

namespace {
// Commands returns a reference, so the answer given before the scan has ended needs an object that
// outlives the call.
const InGameConsoleCommandsPanel::CommandsDictionary NoCommands;
const engine::Color kPanelColor{0, 0, 0, 0.87f};
const engine::Color kWhite{1, 1, 1, 1};
}  // namespace

InGameConsoleCommandsPanel& InGameConsoleCommandsPanel::InitializePanel(engine::Transform& parent) {
  // While a panel is alive, further calls return it and ignore their parent argument.
  if (InGameConsoleCommandsPanel* panel = statics->_instance.Get()) return *panel;
  engine::World& world = parent.gameObject().world();

  engine::GameObject& object = world.CreateObject("~CommandsPanel", &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  auto& panel = object.AddComponent<InGameConsoleCommandsPanel>();
  statics->_instance = &panel;
  // Leaves the lowest tenth of the parent uncovered.
  rect.SetAnchorMin({0, 0.1f});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  object.AddComponent<engine::Image>().color = kPanelColor;

  auto& scrollRect =
      world.CreateObject("~CommandItemsScrollRect", &rect.transform()).AddComponent<engine::RectTransform>();
  scrollRect.Stretch();
  auto& scroll = scrollRect.gameObject().AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  scrollRect.gameObject().AddComponent<engine::RectMask2D>();
  panel._scrollCommandItemsField = &scroll;
  // Taken after Stretch, when the rectangle has its size. The content's first height and its top
  // padding depend on it.
  panel._heightOfCommandsView = scrollRect.rect().height;

  auto& content = world.CreateObject("~CommandItemsScrollRectContent", &scrollRect.transform())
                      .AddComponent<engine::RectTransform>();
  content.SetPivot({0.5f, 1});
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetSizeDelta({0, panel._heightOfCommandsView});
  content.SetAnchoredPosition({0, 0});
  content.gameObject().AddComponent<engine::Image>().color = {0, 0, 0, 0};
  auto& layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Only the top is padded: a view 1010 high gives 75.75, cut to 75.
  layout.padding = {0, 0, std::trunc(panel._heightOfCommandsView * 0.075f), 0};
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandWidth = true;
  layout.childForceExpandHeight = false;
  // Lets the content grow past the view as blocks are added, which is what makes it scroll.
  content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &content;
  panel._commandsContentRT = &content;
  engine::Weak<engine::RectTransform> weakContent = &content;
  scrollRect.gameObject().AddComponent<ViewElements::Utils::EnableCallback>().SetCallback([weakContent] {
    if (engine::RectTransform* c = weakContent.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
  });

  object.SetActive(false);
  GatherBindingInfo();
  return panel;
}

const InGameConsoleCommandsPanel::CommandsDictionary& InGameConsoleCommandsPanel::Commands() {
  // Pairs with the release store at the end of the scan: whoever sees true also sees the finished
  // dictionary.
  return statics->_scanned.load(std::memory_order_acquire) ? statics->_commandsDictionary : NoCommands;
}

void InGameConsoleCommandsPanel::AwaitScan() {
  // After the join the thread is no longer joinable, so a repeated call does nothing.
  if (statics->_scanThread.joinable()) statics->_scanThread.join();
}

// Off the main thread: the registry is a snapshot, and the thread touches nothing
// but the dictionary until it says it has ended. The building routine, queued
// from here, waits for that before it reads the dictionary.
void InGameConsoleCommandsPanel::GatherBindingInfo() {
  StaticState& state = *statics;
  // A running scan is caught by joinable, a finished and joined one by _scanned. Together they
  // keep a second thread from writing to the dictionary.
  if (state._scanThread.joinable() || state._scanned) return;
  InGameConsole::RunRoutineOnMainThread(&InitializeCommandItemsField);
  state._scanThread = std::jthread([&state] {
    std::vector<CommandData> methods, properties, fields;
    for (CommandRegistration& r : ConsoleCommandRegistry::Snapshot()) {
      CommandData data{r.group, r.label, r.binding};
      switch (r.binding->kind) {
        case BindingKind::Method:
          methods.push_back(std::move(data));
          break;
        case BindingKind::Property:
          properties.push_back(std::move(data));
          break;
        case BindingKind::Field:
          fields.push_back(std::move(data));
          break;
      }
    }
    // Within a group, methods come first, then properties, then fields. Groups stand in the order
    // in which this pass first meets them: a field of group A registered before a method of group
    // B still puts B ahead of A.
    for (auto* list : {&methods, &properties, &fields})
      for (CommandData& data : *list) {
        auto group = std::find_if(state._commandsDictionary.begin(), state._commandsDictionary.end(),
                                  [&](const auto& g) { return g.first == data.Group; });
        if (group == state._commandsDictionary.end()) group = state._commandsDictionary.insert(group, {data.Group, {}});
        group->second.push_back(std::move(data));
      }
    state._scanned.store(true, std::memory_order_release);
  });
}

engine::Routine InGameConsoleCommandsPanel::InitializeCommandItemsField() {
  // Checked by the routine scheduler, so the main thread goes on while the scan runs.
  co_await engine::WaitUntil{[] { return statics->_scanned.load(std::memory_order_acquire); }};
  int block = 0;
  for (std::size_t g = 0; g < statics->_commandsDictionary.size(); ++g) {
    // Looked up again for each group, because the panel may have been destroyed during the frames
    // in between.
    InGameConsoleCommandsPanel* panel = statics->_instance.Get();
    if (!panel || !panel->_commandsContentRT) co_return;
    CreateText(panel->_commandsContentRT->transform(), kWhite).text = statics->_commandsDictionary[g].first;
    co_await engine::NextFrame{};
    for (std::size_t c = 0; c < statics->_commandsDictionary[g].second.size(); ++c) {
      // This reference is held across the waits below, so the dictionary must not change once
      // _scanned is set.
      const CommandData& command = statics->_commandsDictionary[g].second[c];
      engine::RectTransform* content = statics->_instance ? statics->_instance->_commandsContentRT.Get() : nullptr;
      if (!content) co_return;
      engine::RectTransform& container =
          CreateVerticalContainerLayoutGroup(content->transform(), engine::TextAnchor::MiddleLeft,
                                             block % 2 == 0 ? _containerEvenBGColor : _containerOddBGColor);
      // Counts across groups, so the two background colours keep alternating through the whole
      // list.
      ++block;
      engine::Text& label = CreateText(container.transform(), kWhite, true);
      label.text = command.Label;
      engine::Weak<engine::RectTransform> weakContainer = &container;
      engine::Weak<engine::Text> weakLabel = &label;
      co_await engine::NextFrame{};
      // The block may have gone during the wait, and the builders need both objects alive.
      if (!weakContainer || !weakLabel) co_return;
      switch (command.Binding->kind) {
        case BindingKind::Field:
          BuildFieldCommand(*weakContainer, *weakLabel, command);
          break;
        case BindingKind::Method:
          BuildMethodCommand(*weakContainer, *weakLabel, command);
          break;
        case BindingKind::Property:
          BuildPropertyCommand(*weakContainer, *weakLabel, command);
          break;
      }
      co_await engine::NextFrame{};
    }
  }
  // Reached only when the whole dictionary has been built; the early exits leave the flag as it
  // was.
  statics->_built = true;
}

}  // namespace com::Quorvane::InGameConsole
