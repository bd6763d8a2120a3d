/*
 * Builds UI objects and simple animator controllers in code. UiObject makes the bare object with
 * its RectTransform, Label and MakeButton add components to it, and PlacedButton then sets
 * position and size. The returned references are to components on objects created through the
 * world, so the caller does not own them.
 */
#include "screens/ScreenBuilding.h"

#include <utility>

#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MiniGameSystem::UI::Templates {

engine::GameObject& UiObject(engine::World& world, std::string_view name, engine::GameObject* parent, bool stretch) {
  engine::GameObject& object = world.CreateObject(name, parent ? &parent->transform() : nullptr);
  auto& rect = object.AddComponent<engine::RectTransform>();
  if (stretch) rect.Stretch();
  return object;
}

engine::Text& Label(engine::World& world, std::string_view name, engine::GameObject& parent, std::string text) {
  engine::GameObject& object = UiObject(world, name, &parent, false);
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.alignment = engine::TextAnchor::MiddleCenter;
  // Keeps the text from taking the pointer, so a tap on a caption can reach the button under it.
  label.raycastTarget = false;
  return label;
}

engine::Button& MakeButton(engine::World& world, std::string_view name, engine::GameObject& parent,
                           std::string caption) {
  engine::GameObject& object = UiObject(world, name, &parent, false);
  auto& image = object.AddComponent<engine::Image>();
  // The name doubles as the sprite id, so renaming a button also changes its picture.
  image.sprite = std::string(name);
  auto& button = object.AddComponent<engine::Button>();
  button.targetGraphic = &image;
  // An empty caption creates no child, so code that looks for "Caption" must allow for its
  // absence.
  if (!caption.empty()) Label(world, "Caption", object, std::move(caption));
  return button;
}

engine::Button& PlacedButton(engine::World& world, std::string_view name, engine::GameObject& parent,
                             std::string caption, engine::Vector2 position, engine::Vector2 size) {
  engine::Button& button = MakeButton(world, name, parent, std::move(caption));
  if (auto* rect = button.GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
  }
  return button;
}

std::shared_ptr<engine::AnimatorController> TriggerController(std::string name,
                                                              const std::vector<TriggeredState>& states) {
  auto controller = std::make_shared<engine::AnimatorController>(std::move(name));
  controller->AddState({.name = "Idle"});
  // Each entry's trigger name also names its state: trigger "Open" with clip "open_anim" gives a
  // state "Open" that plays "open_anim" and is entered when "Open" fires. Trigger names should
  // therefore be unique and differ from "Idle".
  for (const TriggeredState& state : states) {
    controller->AddTrigger(state.trigger);
    controller->AddClip({state.clip, state.length, state.events});
    controller->AddState({.name = state.trigger, .clip = state.clip});
    // Only the target is given, so the transition is not tied to a particular source state.
    controller->AddTransition({.to = state.trigger, .conditions = {engine::AnimatorCondition::Trigger(state.trigger)}});
  }
  return controller;
}

}  // namespace MiniGameSystem::UI::Templates
