// Every button of every screen, popup, overlay and micro game the app builds is
// pressable by a tap at its own centre: on a fresh instance, with the button and
// its parents shown, the topmost target under that point is the button itself.
// Two buttons laid on one spot, or a picture over a button, fail here. The
// popups' contents are listed on their own, as the popup loads them when it
// opens; the screens without buttons (the tap-anywhere level ends, the
// no-connection popup, the key and money bubbles) are not listed.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/config/MicroGameTypes.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "screens/UiRoot.h"
#include "screens/game_panel/GamePanelTemplate.h"
#include "screens/level_end/LevelEndTemplates.h"
#include "screens/micro_games/MicroGameTemplates.h"
#include "screens/overlays/OverlayTemplates.h"
#include "screens/second_chance/SecondChanceTemplates.h"

namespace clinic::testing {
namespace {

namespace UI = MiniGameSystem::UI;
namespace Templates = MiniGameSystem::UI::Templates;
using MiniGameSystem::GameData::MicroGameTypes;

// Where the app puts an instance: a group of the interface canvas, or the scene
// (3D micro games, whose canvases are their own).
enum class Place { Panels, Popups, Overlays, Scene };

struct ScreenCase {
  std::string name;
  std::function<engine::Prefab()> make;
  Place place;
};

std::string Name(const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; }

// The path of names from the instance's root down to the object.
std::vector<std::string> PathOf(const engine::GameObject& root, const engine::GameObject& object) {
  std::vector<std::string> path;
  for (const engine::Transform* t = &object.transform(); t && &t->gameObject() != &root; t = t->parent())
    path.insert(path.begin(), t->gameObject().name());
  return path;
}

engine::GameObject* Follow(engine::GameObject& root, const std::vector<std::string>& path) {
  engine::GameObject* at = &root;
  for (const std::string& name : path) {
    engine::GameObject* next = nullptr;
    for (engine::Transform* child : at->transform().Children())
      if (child->gameObject().name() == name) {
        next = &child->gameObject();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

class EveryButtonTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  // A fresh instance of the case's template where the app would put it.
  engine::GameObject& Instance(engine::World& world) {
    auto& uiManager = world.CreateObject("UIManager").AddComponent<UI::UIManager>();
    const Templates::UiRoot root = Templates::BuildUiRoot(world, uiManager);
    engine::GameObject* parent = nullptr;
    switch (GetParam().place) {
      case Place::Panels:
        parent = root.panels;
        break;
      case Place::Popups:
        parent = root.popups;
        break;
      case Place::Overlays:
        parent = root.overlays;
        break;
      case Place::Scene:
        break;
    }
    return world.Instantiate(GetParam().make(), parent ? &parent->transform() : nullptr);
  }
};

TEST_P(EveryButtonTest, EachButtonIsTheTopmostTargetAtItsCentre) {
  std::vector<std::vector<std::string>> buttons;
  {
    engine::World world;
    engine::GameObject& root = Instance(world);
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true))
      buttons.push_back(PathOf(root, button->gameObject()));
  }
  ASSERT_FALSE(buttons.empty()) << "a screen of this table without a button";

  for (const auto& path : buttons) {
    const std::string shown = fmt::format("{}", fmt::join(path, "/"));
    SCOPED_TRACE(shown);
    engine::World world;
    engine::GameObject& root = Instance(world);
    engine::GameObject* object = Follow(root, path);
    ASSERT_NE(object, nullptr);
    std::vector<engine::GameObject*> chain;
    for (engine::Transform* t = &object->transform(); t; t = t->parent()) chain.insert(chain.begin(), &t->gameObject());
    for (engine::GameObject* o : chain) o->SetActive(true);
    world.Step(1.0f / 60.0f);
    auto* button = object->GetComponent<engine::Button>();
    auto* rect = object->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(button && rect);
    const engine::Vector2 centre = rect->ScreenRect().center();
    const std::vector<engine::Graphic*> hits = engine::RaycastGraphics(world, centre);
    ASSERT_FALSE(hits.empty()) << "nothing to press at its centre (" << centre.x << ", " << centre.y << ")";
    const engine::Button* pressed = nullptr;
    for (engine::Transform* t = &hits.front()->transform(); t && !pressed; t = t->parent())
      pressed = t->gameObject().GetComponent<engine::Button>();
    EXPECT_EQ(pressed, button) << "the tap lands on " << hits.front()->gameObject().name()
                               << (pressed ? " of the button " + pressed->gameObject().name() : std::string());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryButtonTest,
    ::testing::Values(
        ScreenCase{"GamePanel", [] { return Templates::GamePanelTemplate(); }, Place::Panels},
        ScreenCase{"LevelCompleteX3", [] { return Templates::X3CollectPopupUIVariantTemplate(); }, Place::Popups},
        ScreenCase{"SecondChanceRetry", [] { return Templates::RewardedOptionRetryUITemplate(); }, Place::Popups},
        ScreenCase{"SecondChanceSkip", [] { return Templates::RewardedOptionSkipUITemplate(); }, Place::Popups},
        ScreenCase{"RateUs", [] { return Templates::RateUsOverlayTemplate(); }, Place::Overlays},
        ScreenCase{"RewardedObjectPopupItemRW",
                   [] { return Templates::RewardedObjectPopupTemplate(MicroGameTypes::RewardedObjectPopupItemRW); },
                   Place::Overlays},
        ScreenCase{
            "RewardedObjectPopupItemWithMoney",
            [] { return Templates::RewardedObjectPopupTemplate(MicroGameTypes::RewardedObjectPopupItemWithMoney); },
            Place::Overlays},
        ScreenCase{
            "CustomizableCharacterPopupRW",
            [] { return Templates::CustomizableCharacterPopupTemplate(MicroGameTypes::CustomizableCharacterPopupRW); },
            Place::Overlays},
        ScreenCase{"MysteryBox", [] { return Templates::MysteryBoxTemplate(); }, Place::Overlays},
        ScreenCase{"Toolset", [] { return Templates::ToolsetTemplate(); }, Place::Overlays},
        ScreenCase{"LevelUpSystem", [] { return Templates::LevelUpSystemTemplate(); }, Place::Scene},
        ScreenCase{"Spinner", [] { return Templates::WheelOfFortuneTemplate(); }, Place::Scene},
        ScreenCase{"Chestroom", [] { return Templates::ChestroomTemplate(); }, Place::Scene}),
    Name);

}  // namespace
}  // namespace clinic::testing
