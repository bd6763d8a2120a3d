#include "screens/level_end/LevelEndTemplates.h"

#include <memory>
#include <utility>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "screens/ScreenBuilding.h"
#include "screens/level_end/LevelCompletePopupUIVariant.h"
#include "screens/level_end/LevelEndPopupUI.h"
#include "screens/level_end/x3CollectPopupUIVariant.h"

namespace MiniGameSystem::UI::Templates {

namespace {

engine::AnimationClip Clip(std::string name, float length, const char* eventKey) {
  engine::AnimationClip clip{std::move(name), length};
  clip.AddEvent(1.0f, "OnAnimEvent", engine::AnimationEventArg::String(eventKey));
  return clip;
}

// The plain variant waits in "Idle" for "WithDelay" or "WithoutDelay"; the x3
// variant opens as soon as it is shown. Both leave on "Close".
std::shared_ptr<engine::AnimatorController> VariantController(const LevelEndTiming& timing, bool opensOnTrigger) {
  auto controller = std::make_shared<engine::AnimatorController>("LevelEndVariant");
  controller->AddTrigger("WithDelay").AddTrigger("WithoutDelay").AddTrigger("Close");
  controller->AddClip(Clip("LevelEndOpen", timing.open, "OnEnableFinished"))
      .AddClip(Clip("LevelEndOpenWithDelay", timing.openWithDelay, "OnEnableFinished"))
      .AddClip(Clip("LevelEndClose", timing.close, "OnDisableFinished"));
  if (opensOnTrigger) controller->AddState({.name = "Idle"});
  controller->AddState({.name = "Open", .clip = "LevelEndOpen"})
      .AddState({.name = "OpenWithDelay", .clip = "LevelEndOpenWithDelay"})
      .AddState({.name = "Close", .clip = "LevelEndClose"});
  controller->SetDefaultState(opensOnTrigger ? "Idle" : "Open");
  using engine::AnimatorCondition;
  if (opensOnTrigger)
    controller
        ->AddTransition({.from = "Idle", .to = "Open", .conditions = {AnimatorCondition::Trigger("WithoutDelay")}})
        .AddTransition(
            {.from = "Idle", .to = "OpenWithDelay", .conditions = {AnimatorCondition::Trigger("WithDelay")}});
  controller->AddTransition({.from = "Open", .to = "Close", .conditions = {AnimatorCondition::Trigger("Close")}})
      .AddTransition({.from = "OpenWithDelay", .to = "Close", .conditions = {AnimatorCondition::Trigger("Close")}});
  return controller;
}

// The instance root holds the variant's object, which carries the animator,
// its event relay and the variant; the visible content is under "Main".
template <typename Variant>
Variant& VariantSkeleton(engine::World& world, engine::GameObject& root, const LevelEndTiming& timing,
                         bool opensOnTrigger) {
  engine::GameObject& holder = UiObject(world, "Variant", &root);
  auto& animator = holder.AddComponent<engine::Animator>(VariantController(timing, opensOnTrigger));
  auto& relay = holder.AddComponent<Utilities::AnimEventTriggerDetector>();
  auto& variant = holder.AddComponent<Variant>();
  variant._animator = &animator;
  variant._animEventTriggerDetector = &relay;
  engine::GameObject& main = UiObject(world, "Main", &holder);
  main.AddComponent<engine::Image>().sprite = "LevelEndBackground";
  variant._mainObject = &main;
  return variant;
}

}  // namespace

engine::Prefab LevelCompletePopupUIVariantTemplate(LevelEndTiming timing) {
  return {"LevelCompletePopupUIVariant", [timing](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "LevelCompletePopupUIVariant", nullptr);
            auto& variant = VariantSkeleton<LevelCompletePopupUIVariant>(world, root, timing, true);
            variant._levelText = &Label(world, "LevelText", *variant._mainObject, "LEVEL");
            Label(world, "Completed", *variant._mainObject, "COMPLETED!");
            return root;
          }};
}

engine::Prefab X3CollectPopupUIVariantTemplate(LevelEndTiming timing) {
  return {"x3CollectPopupUIVariant", [timing](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "x3CollectPopupUIVariant", nullptr);
            auto& variant = VariantSkeleton<x3CollectPopupUIVariant>(world, root, timing, false);
            engine::GameObject& main = *variant._mainObject;
            Label(world, "Title", main, "COLLECT x3?");
            variant._x3Button = &MakeButton(world, "X3Button", main, "x3");
            variant._noThanksButton = &MakeButton(world, "NoThanksButton", main, "No, thanks");
            return root;
          }};
}

engine::Prefab LevelCompletePopupTemplate(engine::Prefab content) {
  return {"LevelCompletePopup", [content = std::move(content)](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "LevelCompletePopup", nullptr);
            auto& popup = root.AddComponent<Popups::LevelEndPopupUI>();
            popup._type = PopupTypes::LevelCompletePopup;
            popup.Prefab = content;
            engine::GameObject& blocker = UiObject(world, "BackgroundInputBlocker", &root);
            auto& image = blocker.AddComponent<engine::Image>();
            image.color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
            popup._backGroundInputBlocker = &image;
            return root;
          }};
}

}  // namespace MiniGameSystem::UI::Templates
