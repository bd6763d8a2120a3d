/*
 * Builds the prefabs of the level-end popup and its content variants, together with the animator
 * controllers that time them. The variants share one skeleton: a root, a holder with animator,
 * event relay and variant component, and a "Main" object for what is seen. Control passes through
 * strings: code sets triggers, clips end with an event key, and the relay hands that key back to
 * the component. Trigger names and keys must therefore match those used by the variant classes.
 * Each prefab copies its timings and builds a fresh tree on every run.
 */
#include "screens/level_end/LevelEndTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/gamedata/GameDataClass.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenBuilding.h"
#include "screens/level_end/LevelCompletePopupUIVariant.h"
#include "screens/level_end/LevelEndPopupUI.h"
#include "screens/level_end/LevelEndWithAnimation.h"
#include "screens/level_end/x3CollectPopupUIVariant.h"

namespace MiniGameSystem::UI::Templates {

namespace {

// Places a single event at 1.0, the end of the clip whatever its length. The function name is the
// same for every clip; the key tells the listener which one ended, as when the variant compares it
// with "OnEnableFinished".
engine::AnimationClip Clip(std::string name, float length, const char* eventKey) {
  engine::AnimationClip clip{std::move(name), length};
  clip.AddEvent(1.0f, "OnAnimEvent", engine::AnimationEventArg::String(eventKey));
  return clip;
}

// The plain variant waits in "Idle" for "WithDelay" or "WithoutDelay"; the x3
// variant opens as soon as it is shown. Both leave on "Close".
std::shared_ptr<engine::AnimatorController> VariantController(const LevelEndTiming& timing, bool opensOnTrigger) {
  auto controller = std::make_shared<engine::AnimatorController>("LevelEndVariant");
  // All three triggers are declared for both kinds of controller, because
  // LevelEndPopupVariantUI::Initialize sets one of the opening triggers without knowing which kind
  // it drives.
  controller->AddTrigger("WithDelay").AddTrigger("WithoutDelay").AddTrigger("Close");
  // Both opening clips end with the same key, so the variant reacts alike whether or not the
  // delayed one was played.
  controller->AddClip(Clip("LevelEndOpen", timing.open, "OnEnableFinished"))
      .AddClip(Clip("LevelEndOpenWithDelay", timing.openWithDelay, "OnEnableFinished"))
      .AddClip(Clip("LevelEndClose", timing.close, "OnDisableFinished"));
  if (opensOnTrigger) controller->AddState({.name = "Idle"});
  controller->AddState({.name = "Open", .clip = "LevelEndOpen"})
      .AddState({.name = "OpenWithDelay", .clip = "LevelEndOpenWithDelay"})
      .AddState({.name = "Close", .clip = "LevelEndClose"});
  // The default must name a state that was added: "Idle" exists only when the controller opens on
  // a trigger.
  controller->SetDefaultState(opensOnTrigger ? "Idle" : "Open");
  using engine::AnimatorCondition;
  if (opensOnTrigger)
    controller
        ->AddTransition({.from = "Idle", .to = "Open", .conditions = {AnimatorCondition::Trigger("WithoutDelay")}})
        .AddTransition(
            {.from = "Idle", .to = "OpenWithDelay", .conditions = {AnimatorCondition::Trigger("WithDelay")}});
  // "Close" leads out of the two open states only; nothing leaves the "Close" state, so an
  // instance runs through its sequence once.
  controller->AddTransition({.from = "Open", .to = "Close", .conditions = {AnimatorCondition::Trigger("Close")}})
      .AddTransition({.from = "OpenWithDelay", .to = "Close", .conditions = {AnimatorCondition::Trigger("Close")}});
  return controller;
}

// The instance root holds the variant's object, which carries the animator,
// its event relay and the variant; the visible content is under "Main".
template <typename Variant>
Variant& VariantSkeleton(engine::World& world, engine::GameObject& root, const LevelEndTiming& timing,
                         bool opensOnTrigger) {
  // The holder sits one level below the root, so the variant's ParentObject() is the instance
  // root, which the popup stretches to its own size.
  engine::GameObject& holder = UiObject(world, "Variant", &root);
  auto& animator = holder.AddComponent<engine::Animator>(VariantController(timing, opensOnTrigger));
  auto& relay = holder.AddComponent<Utilities::AnimEventTriggerDetector>();
  auto& variant = holder.AddComponent<Variant>();
  // The variant reaches the animator and relay only through these fields. Without the relay
  // reference it receives no end-of-clip event and cannot close the popup.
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
            // Only the caption is set here; Initialize appends a space and the level number to it.
            variant._levelText = &Label(world, "LevelText", *variant._mainObject, "LEVEL");
            Label(world, "Completed", *variant._mainObject, "COMPLETED!");
            return root;
          }};
}

namespace {

// Animators of the training day run on real time, like the popup's own.
engine::Animator& Animated(engine::GameObject& object, std::shared_ptr<engine::AnimatorController> controller) {
  auto& animator = object.AddComponent<engine::Animator>(std::move(controller));
  animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  return animator;
}

// Stretching is turned off because on a stretched rectangle the size would be added to the
// parent's size instead of being the object's own.
engine::GameObject& Placed(engine::World& world, std::string_view name, engine::GameObject& parent,
                           engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject& object = UiObject(world, name, &parent, false);
  auto& rect = *object.GetComponent<engine::RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

LevelEndWithAnimationBar& AttributeBar(engine::World& world, engine::GameObject& parent, std::string_view name, float y,
                                       const TrainingDayTiming& t) {
  engine::GameObject& object = Placed(world, name, parent, {0.0f, y}, {700.0f, 70.0f});
  auto& bar = object.AddComponent<LevelEndWithAnimationBar>();
  auto& fill = UiObject(world, "Fill", &object).AddComponent<engine::Image>();
  // The fill lets touches through to what lies behind it.
  fill.raycastTarget = false;
  bar._image = &fill;
  bar._leftText = &Label(world, "Left", object, "");
  bar._rightText = &Label(world, "Right", object, "");
  bar._percentText = &Label(world, "Percent", object, "");
  // The bar's "ScaleUp" clip is played by an animator on the bar object, so it affects the fill
  // and the three texts together.
  bar._animator = &Animated(object, TriggerController(std::string(name), {{"ScaleUp", "BarScaleUp", t.barScaleUp}}));
  return bar;
}

// Builds the controller of a day's sign, which starts out blank. The transitions name no source
// state, so each trigger works from wherever the animator is.
std::shared_ptr<engine::AnimatorController> SignController(const TrainingDayTiming& t) {
  auto controller = std::make_shared<engine::AnimatorController>("PassSign");
  controller->AddFloat("Speed", 1.0f);
  controller->AddState({.name = "Empty"});
  // Signs of past days: these states have no clip, so the mark appears at once and no event is
  // sent.
  for (const char* shown : {"AlreadyChecked", "AlreadyCrossed"}) {
    controller->AddTrigger(shown).AddState({.name = shown});
    controller->AddTransition({.to = shown, .conditions = {engine::AnimatorCondition::Trigger(shown)}});
  }
  // Today's sign plays a clip. Both the check and the cross finish with the key "CrossFinished",
  // so a listener waits for one key whichever mark was drawn.
  for (const char* today : {"Check", "Cross"}) {
    const std::string clip = std::string("Sign") + today;
    engine::AnimationClip played{clip, t.sign};
    played.AddEvent(1.0f, "OnAnimEvent", engine::AnimationEventArg::String("CrossFinished"));
    controller->AddTrigger(today).AddClip(std::move(played));
    // The playing rate follows the "Speed" parameter, 1 by default; at 2, a clip of 1 second would
    // take half a second.
    controller->AddState({.name = today, .clip = clip, .speedParameter = "Speed"});
    controller->AddTransition({.to = today, .conditions = {engine::AnimatorCondition::Trigger(today)}});
  }
  return controller;
}

// Hidden until "Open"; its countdown follows the opening, "Close" hides it again.
std::shared_ptr<engine::AnimatorController> NextButtonController(const TrainingDayTiming& t) {
  auto controller = std::make_shared<engine::AnimatorController>("NextButton");
  controller->AddTrigger("Open").AddTrigger("Close");
  controller->AddClip(Clip("NextButtonOpen", t.buttonOpen, "OpenAnimFinished"))
      .AddClip(Clip("NextButtonCountdown", t.buttonCountdown, "ButtonCountdownFinished"));
  controller->AddState({.name = "Hidden"})
      .AddState({.name = "Open", .clip = "NextButtonOpen"})
      .AddState({.name = "Countdown", .clip = "NextButtonCountdown"})
      .AddState({.name = "Closed"});
  using engine::AnimatorCondition;
  // "Open" counts only in the hidden state. The step to the countdown has no condition: it happens
  // when the opening clip has run to its end, exit time 1.0. "Close" works from any state except
  // "Closed" itself, so a second one does not enter it again, and no transition leads back from
  // there.
  controller->AddTransition({.from = "Hidden", .to = "Open", .conditions = {AnimatorCondition::Trigger("Open")}})
      .AddTransition({.from = "Open", .to = "Countdown", .exitTime = 1.0f})
      .AddTransition(
          {.to = "Closed", .conditions = {AnimatorCondition::Trigger("Close")}, .canTransitionToSelf = false});
  return controller;
}

}  // namespace

engine::Prefab LevelEndWithAnimationTemplate(LevelEndTiming timing, TrainingDayTiming t) {
  return {"LevelEndWithAnimation", [timing, t](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "LevelEndWithAnimation", nullptr);
            auto& variant = VariantSkeleton<LevelEndWithAnimation>(world, root, timing, false);
            engine::GameObject& main = *variant._mainObject;
            variant._levelText = &Label(world, "LevelText", main, "Training Day");
            variant._brain = &AttributeBar(world, main, "Brain", 300.0f, t);
            variant._muscle = &AttributeBar(world, main, "Muscle", 180.0f, t);
            variant._charisma = &AttributeBar(world, main, "Charisma", 60.0f, t);

            engine::GameObject& days = Placed(world, "Days", main, {0.0f, -250.0f}, {900.0f, 400.0f});
            // One controller is built before the loop and shared by the animators of all the
            // signs.
            const auto controller = SignController(t);
            for (int day = 0; day < MiniGameSystem::GameData::GameDataClass::DayCount; ++day) {
              // Lays the days out ten to a row, with day 0 at the top left. Day 13 has column 3 -
              // 4.5 = -1.5 and row 1 - 1 = 0, so it sits at x = -127.5, y = 0. Subtracting 4.5
              // centres the ten columns, and subtracting 1 centres three rows; the row is negated
              // because y grows upwards. Signs of 70 units on steps of 85 and 110 leave gaps of 15
              // and 40.
              const float column = static_cast<float>(day % 10) - 4.5f;
              const float row = static_cast<float>(day / 10) - 1.0f;
              engine::GameObject& object =
                  Placed(world, "Day" + std::to_string(day), days, {column * 85.0f, -row * 110.0f}, {70.0f, 70.0f});
              auto& sign = object.AddComponent<PassSign>();
              sign._animator = &Animated(object, controller);
              // Each sign needs a relay on its own object, beside its animator, to pass on the end
              // of its clip.
              sign._animEvent = &object.AddComponent<Utilities::AnimEventTriggerDetector>();
            }

            // A plain object with a caption and an animator, without a Button component: touches
            // are taken by the tap area created below.
            engine::GameObject& button = Placed(world, "NextButton", main, {0.0f, -650.0f}, {420.0f, 160.0f});
            Label(world, "Caption", button, "NEXT");
            variant._buttonAnimator = &Animated(button, NextButtonController(t));
            variant._buttonAnimatorEvent = &button.AddComponent<Utilities::AnimEventTriggerDetector>();

            // Last, so a touch anywhere on the popup lands here.
            engine::GameObject& tapArea = UiObject(world, "TapArea", &main);
            // Fully transparent, yet needed: the image is what gives the area a surface for
            // touches to hit.
            tapArea.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
            variant._easyInputManager = &tapArea.AddComponent<Utilities::EasyInputManager>();
            return root;
          }};
}

engine::Prefab X3CollectPopupUIVariantTemplate(LevelEndTiming timing) {
  return {"x3CollectPopupUIVariant", [timing](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "x3CollectPopupUIVariant", nullptr);
            auto& variant = VariantSkeleton<x3CollectPopupUIVariant>(world, root, timing, false);
            engine::GameObject& main = *variant._mainObject;
            Label(world, "Title", main, "COLLECT x3?");
            // At the default height of 160, this button covers y from -280 to -120 and the next
            // one from -500 to -340, which leaves 60 units between them.
            variant._x3Button = &PlacedButton(world, "X3Button", main, "x3", {0.0f, -200.0f});
            variant._noThanksButton = &PlacedButton(world, "NoThanksButton", main, "No, thanks", {0.0f, -420.0f});
            return root;
          }};
}

// The content prefab is moved into the build function and copied from there into each popup, so
// the function can run more than once.
engine::Prefab LevelCompletePopupTemplate(engine::Prefab content) {
  return {"LevelCompletePopup", [content = std::move(content)](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "LevelCompletePopup", nullptr);
            auto& popup = root.AddComponent<Popups::LevelEndPopupUI>();
            popup._type = PopupTypes::LevelCompletePopup;
            popup.Prefab = content;
            // Created with the popup, before any content. The content is instantiated under the
            // same root at opening, so it comes later among the siblings and draws over this
            // dimming layer.
            engine::GameObject& blocker = UiObject(world, "BackgroundInputBlocker", &root);
            auto& image = blocker.AddComponent<engine::Image>();
            image.color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
            popup._backGroundInputBlocker = &image;
            return root;
          }};
}

}  // namespace MiniGameSystem::UI::Templates
