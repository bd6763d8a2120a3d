/*
 * Builds the second-chance screens in code, as prefabs whose lambdas create the objects on every
 * instantiation. VariantTemplate makes the content: an animator, an event relay and the variant on
 * one object, with the visible parts below it. PopupTemplate makes the shell, which dims the
 * background and keeps the content prefab for later use. The animator drives the timing through
 * triggers and clip-end events, so the trigger, clip, state and event names must agree with the
 * code that sets or listens for them. RegisterSecondChanceTemplates puts the four results under
 * their addresses.
 */
#include "screens/second_chance/SecondChanceTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenBuilding.h"
#include "screens/second_chance/RewardedOptionPopupUI.h"
#include "screens/second_chance/RewardedOptionRetryUI.h"
#include "screens/second_chance/RewardedOptionSkipUI.h"

namespace MiniGameSystem::UI::Templates {

namespace {

// Holds bare pointers that the prefab lambda copies and reads at each later instantiation, so the
// texts must outlive the prefab. The string literals passed below do.
struct Captions {
  const char* title;
  const char* watch;
  const char* noThanks;
};

// Makes a clip that moves nothing and serves as a timer: its one event, at 1.0, is the end of the
// clip as a fraction of its length.
engine::AnimationClip ClipEndingWith(std::string name, float length, const char* eventKey) {
  engine::AnimationClip clip{std::move(name), length};
  clip.AddEvent(1.0f, "OnAnimEvent", engine::AnimationEventArg::String(eventKey));
  return clip;
}

// Idle until "WithDelay" or "WithoutDelay"; the opening runs into the countdown;
// "Close" leaves from any of them, Idle included, since a stray close must still end.
std::shared_ptr<engine::AnimatorController> SecondChanceController(const SecondChanceTiming& timing) {
  using engine::AnimatorCondition;
  // A state refers to its clip by name, so a clip renamed in one list must be renamed in the
  // other.
  auto controller = std::make_shared<engine::AnimatorController>("SecondChance");
  controller->AddTrigger("WithDelay").AddTrigger("WithoutDelay").AddTrigger("Close");
  // Both openings end with the same key, so a listener need not know which one ran. With the
  // default timing the plain opening reports after 0.5 s and the delayed one after 1.5 + 0.5 = 2.0
  // s.
  controller->AddClip(ClipEndingWith("SecondChanceOpen", timing.open, "OnEnableFinished"))
      .AddClip(ClipEndingWith("SecondChanceOpenWithDelay", timing.delay + timing.open, "OnEnableFinished"))
      .AddClip(ClipEndingWith("SecondChanceCountdown", timing.countdown, "CountdownEnded"))
      .AddClip(ClipEndingWith("SecondChanceClose", timing.close, "OnDisableFinished"));
  controller->AddState({.name = "Idle"})
      .AddState({.name = "Open", .clip = "SecondChanceOpen"})
      .AddState({.name = "OpenWithDelay", .clip = "SecondChanceOpenWithDelay"})
      .AddState({.name = "Countdown", .clip = "SecondChanceCountdown"})
      .AddState({.name = "Close", .clip = "SecondChanceClose"});
  controller->SetDefaultState("Idle");
  // Close first, so a close set at the end of the opening wins over the countdown.
  for (const char* from : {"Idle", "Open", "OpenWithDelay", "Countdown"})
    controller->AddTransition({.from = from, .to = "Close", .conditions = {AnimatorCondition::Trigger("Close")}});
  // The step into the countdown has no trigger, just an exit time of 1.0, so it happens once the
  // opening has played out. By default the countdown thus ends 0.5 + 5.0 = 5.5 s after
  // "WithoutDelay" and 2.0 + 5.0 = 7.0 s after "WithDelay". Countdown has no way out but "Close",
  // so whoever hears "CountdownEnded" must set that trigger.
  controller->AddTransition({.from = "Idle", .to = "Open", .conditions = {AnimatorCondition::Trigger("WithoutDelay")}})
      .AddTransition({.from = "Idle", .to = "OpenWithDelay", .conditions = {AnimatorCondition::Trigger("WithDelay")}})
      .AddTransition({.from = "Open", .to = "Countdown", .exitTime = 1.0f})
      .AddTransition({.from = "OpenWithDelay", .to = "Countdown", .exitTime = 1.0f});
  return controller;
}

// An object without a RectTransform is left as it is.
void Place(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
  }
}

// The instance root holds the variant's object (animator, event relay, variant);
// the visible content is under "Main", its buttons apart so a finger tells them apart.
template <typename Variant>
engine::Prefab VariantTemplate(std::string name, SecondChanceTiming timing, Captions captions) {
  // The captures are copies, because the lambda runs long after this function has returned and may
  // run many times.
  return {name, [name, timing, captions](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, name, nullptr);
            engine::GameObject& holder = UiObject(world, "Variant", &root);
            // The controller is built anew for each instance, so two open popups share no animator
            // state.
            auto& animator = holder.AddComponent<engine::Animator>(SecondChanceController(timing));
            auto& relay = holder.AddComponent<Utilities::AnimEventTriggerDetector>();
            auto& variant = holder.AddComponent<Variant>();
            // The variant gets its parts through these fields, so a part added here also needs its
            // assignment.
            variant._animator = &animator;
            variant._animEventTriggerDetector = &relay;

            engine::GameObject& main = UiObject(world, "Main", &holder);
            main.AddComponent<engine::Image>().sprite = "SecondChanceBackground";
            variant._mainObject = &main;
            // The column runs from top to bottom at y 420, 160, -160 and -400. Taken about their
            // centres, the title spans 340 to 500 and the ring 30 to 290, which leaves a gap of
            // 50. Check the neighbours when a height changes.
            Place(Label(world, "Title", main, captions.title).gameObject(), {0.0f, 420.0f}, {800.0f, 160.0f});
            engine::GameObject& countdown = UiObject(world, "Countdown", &main, false);
            countdown.AddComponent<engine::Image>().sprite = "SecondChanceCountdownRing";
            Place(countdown, {0.0f, 160.0f}, {260.0f, 260.0f});
            engine::Button& watch = MakeButton(world, "WatchButton", main, captions.watch);
            Place(watch.gameObject(), {0.0f, -160.0f}, {520.0f, 160.0f});
            engine::Button& noThanks = MakeButton(world, "NoThanksButton", main, captions.noThanks);
            Place(noThanks.gameObject(), {0.0f, -400.0f}, {400.0f, 110.0f});
            // The field takes the watch button in both variants, whether its caption is "Continue"
            // or "Skip".
            variant._retryButton = &watch;
            variant._noThanksButton = &noThanks;
            return root;
          }};
}

// The type goes into the popup component and the name onto the root object, so the two shells
// differ in nothing but these and their content.
engine::Prefab PopupTemplate(std::string name, PopupTypes type, engine::Prefab content) {
  return {name, [name, type, content = std::move(content)](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, name, nullptr);
            engine::GameObject& blocker = UiObject(world, "BackgroundInputBlocker", &root);
            auto& image = blocker.AddComponent<engine::Image>();
            image.color = engine::Color{0.0f, 0.0f, 0.0f, 0.7f};
            auto& popup = root.AddComponent<Popups::RewardedOptionPopupUI>();
            popup._type = type;
            // The content is stored as a prefab and not instantiated here. The lambda keeps its
            // own copy, so the shell can be built again.
            popup.Prefab = content;
            popup._backGroundInputBlocker = &image;
            return root;
          }};
}

}  // namespace

engine::Prefab RewardedOptionRetryUITemplate(SecondChanceTiming timing) {
  return VariantTemplate<RewardedOptionRetryUI>("RewardedOptionRetryUI", timing,
                                                {"SECOND CHANCE?", "Continue", "No, thanks"});
}

engine::Prefab RewardedOptionSkipUITemplate(SecondChanceTiming timing) {
  return VariantTemplate<RewardedOptionSkipUI>("RewardedOptionSkipUI", timing, {"SKIP LEVEL?", "Skip", "Retry"});
}

engine::Prefab SecondChanceRetryPopupTemplate(engine::Prefab content) {
  return PopupTemplate("SecondChanceRetryPopup", PopupTypes::SecondChanceRetryPopup, std::move(content));
}

engine::Prefab SecondChanceSkipPopupTemplate(engine::Prefab content) {
  return PopupTemplate("SecondChanceSkipPopup", PopupTypes::SecondChanceSkipPopup, std::move(content));
}

// Each content template is built twice with the default timing: once for its own address and once
// inside its popup. A different timing has to be passed in both places to keep the two alike.
void RegisterSecondChanceTemplates(engine::AssetRegistry& assets) {
  assets.RegisterPrefab(std::string(RewardedOptionRetryAddress), RewardedOptionRetryUITemplate());
  assets.RegisterPrefab(std::string(RewardedOptionSkipAddress), RewardedOptionSkipUITemplate());
  assets.RegisterPrefab(std::string(SecondChanceRetryPopupAddress),
                        SecondChanceRetryPopupTemplate(RewardedOptionRetryUITemplate()));
  assets.RegisterPrefab(std::string(SecondChanceSkipPopupAddress),
                        SecondChanceSkipPopupTemplate(RewardedOptionSkipUITemplate()));
}

}  // namespace MiniGameSystem::UI::Templates
