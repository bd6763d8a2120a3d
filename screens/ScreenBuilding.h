#pragma once
// Small builders the screen templates share: interface objects, labels, buttons
// and animators whose states are entered by triggers.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {
class World;
}

namespace MiniGameSystem::UI::Templates {

// An object with a rectangle, stretched over its parent unless asked otherwise.
engine::GameObject& UiObject(engine::World& world, std::string_view name, engine::GameObject* parent,
                             bool stretch = true);
engine::Text& Label(engine::World& world, std::string_view name, engine::GameObject& parent, std::string text);
// A button with an image to press and a caption under it.
engine::Button& MakeButton(engine::World& world, std::string_view name, engine::GameObject& parent,
                           std::string caption);
// The same, placed: its centre at `position` from the parent's centre, so buttons of one screen never overlap.
engine::Button& PlacedButton(engine::World& world, std::string_view name, engine::GameObject& parent,
                             std::string caption, engine::Vector2 position, engine::Vector2 size = {420.0f, 160.0f});

// One state per trigger, entered from any state when the trigger is set; the
// state's clip has its own name and length and may carry events.
struct TriggeredState {
  std::string trigger;
  std::string clip;
  float length = 1.0f;
  std::vector<engine::AnimationEvent> events{};
};
std::shared_ptr<engine::AnimatorController> TriggerController(std::string name,
                                                              const std::vector<TriggeredState>& states);

}  // namespace MiniGameSystem::UI::Templates
