/*
 * Builds the object trees of the overlays and the connection popup in code and registers them by
 * address. A template returns a prefab whose lambda creates the root, adds the screen component
 * and fills its handles; nothing is built until that lambda runs with a world. Four of the five
 * share OverlaySkeleton, which puts the animator and its event relay on the screen's own object.
 * Trigger and event names are plain strings and must match those the screen classes use.
 */
#include "screens/overlays/OverlayTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "screens/ScreenBuilding.h"
#include "screens/overlays/AndroidRateUs.h"
#include "screens/overlays/FeedbackUI.h"
#include "screens/overlays/MiniGameDescriptionOverlayUI.h"
#include "screens/overlays/NoConnectionPopupUI.h"
#include "screens/overlays/TutorialHandOverlayUI.h"

namespace MiniGameSystem::UI::Templates {

namespace {

// One event that hands the key to "OnAnimEvent". The key must be the name the screen waits for:
// "Finished" in AndroidRateUs, "Closed" in MiniGameDescriptionOverlayUI. With another key the
// rate-us overlay would stay open after its closing animation.
std::vector<engine::AnimationEvent> EndEvent(const char* key) {
  return {{1.0f, "OnAnimEvent", engine::AnimationEventArg::String(key)}};
}

// The holder object of the instance root carries the animator, its event relay
// and the screen; the visible content goes under "Main".
struct Skeleton {
  // References for use while a template builds; the screens keep weak handles to the same objects.
  engine::GameObject& holder;
  engine::GameObject& main;
  engine::Animator& animator;
  Utilities::AnimEventTriggerDetector& relay;
};

Skeleton OverlaySkeleton(engine::World& world, engine::GameObject& root, const char* name,
                         std::shared_ptr<engine::AnimatorController> controller) {
  engine::GameObject& holder = UiObject(world, name, &root);
  auto& animator = holder.AddComponent<engine::Animator>(std::move(controller));
  // Sits on the same object as the animator, so that the events of its clips reach it.
  auto& relay = holder.AddComponent<Utilities::AnimEventTriggerDetector>();
  engine::GameObject& main = UiObject(world, "Main", &holder);
  return {holder, main, animator, relay};
}

}  // namespace

// The lambda copies the timing, so the prefab can be built from long after the argument is gone.
// "Show" carries no end event because FeedbackUI does not listen to the relay.
engine::Prefab FeedbackOverlayTemplate(OverlayTiming timing) {
  return {"FeedbackUI", [timing](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "FeedbackUIHolder", nullptr);
            Skeleton s = OverlaySkeleton(world, root, "FeedbackUI",
                                         TriggerController("FeedbackUI", {{"Show", "FeedbackShow", timing.toastShow}}));
            auto& toast = s.holder.AddComponent<FeedbackUI>();
            toast._mainObject = &s.main;
            toast._feedbackAnimator = &s.animator;
            toast._feedbackText = &Label(world, "FeedbackText", s.main, "");
            return root;
          }};
}

engine::Prefab RateUsOverlayTemplate(OverlayTiming timing) {
  return {
      "AndroidRateUs", [timing](engine::World& world) -> engine::GameObject& {
        engine::GameObject& root = UiObject(world, "AndroidRateUsHolder", nullptr);
        // Both triggers that AndroidRateUs sets must be present here. Just the closing one reports
        // its end, since the screen does not wait for the opening through the relay.
        Skeleton s = OverlaySkeleton(
            world, root, "AndroidRateUs",
            TriggerController("AndroidRateUs", {{"Open", "RateUsOpen", timing.rateUsOpen},
                                                {"Close", "RateUsClose", timing.rateUsClose, EndEvent("Finished")}}));
        auto& rateUs = s.holder.AddComponent<AndroidRateUs>();
        rateUs._mainObject = &s.main;
        rateUs._animator = &s.animator;
        rateUs._animEventTriggerDetector = &s.relay;
        auto& background = s.main.AddComponent<engine::Image>();
        // Black at 0.6 opacity, so 40 percent of the game's brightness shows through.
        background.color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
        Label(world, "Title", s.main, "Enjoying the game?");
        // The offsets of -200 and -420 put the rate button 220 units above the other one.
        rateUs._rateButton = &PlacedButton(world, "RateButton", s.main, "Rate", {0.0f, -200.0f});
        rateUs._noThanksButton = &PlacedButton(world, "NoThanksButton", s.main, "No, thanks", {0.0f, -420.0f});
        return root;
      }};
}

engine::Prefab DescriptionOverlayTemplate(OverlayTiming timing) {
  return {"MiniGameDescriptionOverlayUI", [timing](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "MiniGameDescriptionOverlayUIHolder", nullptr);
            Skeleton s = OverlaySkeleton(
                world, root, "MiniGameDescriptionOverlayUI",
                TriggerController("MiniGameDescription",
                                  {{"Show", "DescriptionShow", timing.descriptionShow, EndEvent("Closed")}}));
            auto& description = s.holder.AddComponent<MiniGameDescriptionOverlayUI>();
            description._mainObject = &s.main;
            description._animator = &s.animator;
            description._animEventTriggerDetector = &s.relay;
            // Shown over a running mini-game: it must not take the player's touches.
            auto& banner = s.main.AddComponent<engine::Image>();
            banner.sprite = "DescriptionBanner";
            banner.raycastTarget = false;
            engine::Text& text = Label(world, "DescriptionText", s.main, "");
            description._descriptionText = &text;
            // SetGraphicsEnabled walks through this list: a graphic added to the banner but not
            // listed here would stay visible over an open micro game.
            description._maskableGraphics = {&banner, &text};
            return root;
          }};
}

engine::Prefab NoConnectionPopupTemplate() {
  // No skeleton: this popup moves by a scale tween, so it needs neither animator nor relay and its
  // component sits on the root.
  return {"NoConnectionPopupUI", [](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "NoConnectionPopupUI", nullptr);
            auto& popup = root.AddComponent<NoConnectionPopupUI>();
            // The popup stays active at scale 0 while not needed, so its blocker
            // is scaled with it and blocks touches only while popped in.
            engine::GameObject& parent = UiObject(world, "PopupParent", &root);
            auto& blocker = parent.AddComponent<engine::Image>();
            blocker.color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
            popup._backGroundInputBlocker = &blocker;
            // Under PopupParent, so the panel and its labels scale together with the blocker.
            engine::GameObject& panel = UiObject(world, "Panel", &parent, false);
            panel.AddComponent<engine::Image>().sprite = "NoConnectionPanel";
            Label(world, "Title", panel, "No Internet Connection");
            Label(world, "Message", panel, "Please check your connection.");
            // Without this handle NoConnectionPopupUI logs an error at initialisation and never
            // pops in.
            popup._popupParent = &parent;
            return root;
          }};
}

engine::Prefab TutorialHandOverlayTemplate(OverlayTiming timing) {
  return {"TutorialHandOverlayUI", [timing](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "TutorialHandOverlayUIHolder", nullptr);
            // The overlay's own animator has no triggers; the gestures belong to the animator on
            // the hand below.
            Skeleton s =
                OverlaySkeleton(world, root, "TutorialHandOverlayUI", TriggerController("TutorialHandOverlayUI", {}));
            auto& overlay = s.holder.AddComponent<TutorialHandOverlayUI>();
            overlay._mainObject = &s.main;
            engine::GameObject& hand = UiObject(world, "Hand", &s.main, false);
            auto& rect = *hand.GetComponent<engine::RectTransform>();
            // Placed from the overlay's bottom-left corner, where viewport (0, 0) is.
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({0.0f, 0.0f});
            // Both anchors share one point, so this is the hand's whole size, 160 by 160 units.
            rect.SetSizeDelta({160.0f, 160.0f});
            auto& image = hand.AddComponent<engine::Image>();
            image.raycastTarget = false;  // the hand never takes the touch it shows
            overlay._handTransform = &rect;
            overlay._handGraphics.emplace_back(&image);
            overlay._handAnimator = &hand.AddComponent<engine::Animator>(
                TriggerController("TutorialHand", {{"Free", "HandFree", timing.handPress},
                                                   {"Click", "HandClick", timing.handPress},
                                                   {"Drag", "HandDragPress", timing.handPress},
                                                   {"DragEnd", "HandDragRelease", timing.handPress}}));
            // Inactive from the start, so a freshly built overlay shows no hand until the object
            // is activated.
            hand.SetActive(false);
            return root;
          }};
}

// Registers the five templates with their default timing. A new overlay needs an entry here as
// well as its template, or its address leads to no prefab.
void RegisterOverlayTemplates(engine::AssetRegistry& assets) {
  assets.RegisterPrefab(std::string(FeedbackOverlayAddress), FeedbackOverlayTemplate());
  assets.RegisterPrefab(std::string(RateUsOverlayAddress), RateUsOverlayTemplate());
  assets.RegisterPrefab(std::string(DescriptionOverlayAddress), DescriptionOverlayTemplate());
  assets.RegisterPrefab(std::string(NoConnectionPopupAddress), NoConnectionPopupTemplate());
  assets.RegisterPrefab(std::string(TutorialHandOverlayAddress), TutorialHandOverlayTemplate());
}

}  // namespace MiniGameSystem::UI::Templates
