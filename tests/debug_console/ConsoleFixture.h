#pragma once
// A world in which the debug console starts as it does in the game: the first
// scene loads, the attribution stand-in answers the advertising identifier,
// and the allow-list resource says whether it opens the overlay. Touch helpers
// tap and drag on screen positions of the overlay's objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug_console/InGameConsole.h"
#include "debug_console/StringExtensions.h"
#include "debug_console/ViewElements/InGameConsoleCommandsPanel.h"
#include "debug_console/ViewElements/InGameConsoleLogsPanel.h"
#include "debug_console/ViewElements/InGameConsoleViewManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace com::Quorvane::InGameConsole::testing {

class ConsoleTest : public clinic::testing::TestWorld {
 public:
  static constexpr const char* AllowedId = "38400000-8cf0-11bd-b23e-10b96e40000d";

  engine::sdk::AttributionSdk& Attribution() { return world.Get<engine::sdk::AttributionSdk>(); }

  void AllowList(const std::vector<std::string>& ids) {
    std::string json = R"({"_hashedIDFAs": [)";
    for (std::size_t i = 0; i < ids.size(); ++i) json += (i ? ", \"" : "\"") + StringExtensions::Sha256(ids[i]) + "\"";
    Assets().RegisterTextResource(InGameConsoleConfig::ResourcePath, json + "]}");
  }

  // The first scene loads (the console starts) and the identifier's answer comes in.
  void Boot(const std::string& advertisingId, bool allowListed = true) {
    if (allowListed) AllowList({AllowedId});
    Attribution().SetAdvertisingId(advertisingId);
    LoadFirstScene();
  }
  // Without touching the attribution stand-in: a world that has none.
  void LoadFirstScene() {
    auto& scenes = world.Get<engine::SceneManager>();
    scenes.RegisterScene("First", [](engine::World&, engine::Scene&) {});
    InGameConsole::StartAfterFirstSceneLoad(world);
    scenes.LoadScene("First");
    StepFrames(4);
  }

  InGameConsole& Console() { return *InGameConsole::Instance(); }
  // Every logged entry is in the buffer and its event has reached the main thread.
  void Settle() {
    Console().Flush();
    StepFrames(3);
  }

  ViewElements::InGameConsoleViewManager::InGameConsoleView& View() {
    return *ViewElements::InGameConsoleViewManager::InstanceOrNull();
  }

  static engine::Vector2 Centre(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect().center();
  }
  void Tap(engine::Vector2 at) {
    Input().TouchDown(0, at);
    StepFrames(1);
    Input().TouchUp(0, at);
    StepFrames(1);
  }
  void Tap(const engine::GameObject& object) { Tap(Centre(object)); }
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
    Input().TouchDown(0, from);
    StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
      Input().TouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      StepFrames(1);
    }
    Input().TouchUp(0, to);
    StepFrames(1);
  }
  void Type(std::string text) {
    Input().TypeText(std::move(text));
    StepFrames(1);
  }
  // Corner button presses until that panel shows.
  void ShowPanel(ViewElements::InGameConsoleViewManager::ActivePanelTypes panel) {
    for (int i = 0; i < 3 && View().ActivePanel() != panel; ++i) Tap(View().SwitchingButton()->gameObject());
  }
  engine::InputSystem& Input() { return world.Get<engine::InputSystem>(); }

  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    LogItem item;
    for (int i = 0; InGameConsole::TryGetLogItem(i, item); ++i) out.push_back(item->message);
    return out;
  }
};

// The first object of that name at or below `root`, active or not.
inline engine::GameObject* FindBelow(engine::Transform& root, std::string_view name) {
  if (root.gameObject().name() == name) return &root.gameObject();
  for (engine::Transform* child : root.Children())
    if (engine::GameObject* found = FindBelow(*child, name)) return found;
  return nullptr;
}

}  // namespace com::Quorvane::InGameConsole::testing
