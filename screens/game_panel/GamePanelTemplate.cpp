/*
 * Builds the game panel as a prefab whose function creates the whole object tree and wires it into
 * the fields of the panel and its two feedback handlers. The handlers drive their animators by
 * trigger name, so the trigger strings given here are a contract with them. Durations come from
 * one timing struct, copied into the prefab. Helpers make the repeated parts: a money counter, a
 * toggle button, a corner placement and a one-shot particle effect.
 */
#include "screens/game_panel/GamePanelTemplate.h"

#include <string>
#include <utility>

#include "core/ui/GamePanelFeedbackHandler.h"
#include "core/ui/GamePanelUI.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenBuilding.h"

namespace MiniGameSystem::UI::Templates {

namespace {

using Panels::FeedbackHandlerType;
using Panels::GamePanelFeedbackHandler;

// Gives the object an animator with a controller of its own, holding one state per entry. The
// reference returned belongs to the object and is meant for a handler's field.
engine::Animator& Animated(engine::GameObject& object, std::string name, std::vector<TriggeredState> states) {
  return object.AddComponent<engine::Animator>(TriggerController(std::move(name), states));
}

// Returns a recipe, not an effect: no object exists until the prefab is instantiated. The name and
// duration are captured by copy because the function runs long after this call has returned.
// Emission does not loop, and a particle lives 0.5 to 1 second, so with a duration of 1 second the
// last ones can remain until about 2 seconds after the start.
engine::Prefab FeedbackParticles(std::string name, float duration) {
  return {name, [name, duration](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, name, nullptr, false);
            auto& effect = root.AddComponent<engine::ParticleSystem>();
            effect.main.duration = duration;
            effect.main.loop = false;
            effect.main.startLifetime = engine::MinMaxCurve(0.5f, 1.0f);
            return root;
          }};
}

// holder (shown and hidden) > handler > Main > the counter and its feedback.
GamePanelFeedbackHandler& Counter(engine::World& world, engine::GameObject& parent, FeedbackHandlerType type,
                                  const GamePanelTiming& t) {
  // The type selects the name prefix as well as the handler's kind: Primary gives "PrimaryMoney",
  // "PrimaryMoneyHandler" and "PrimaryMoneyPositiveParticles", which keeps the two counters apart
  // in the object tree.
  const bool primary = type == FeedbackHandlerType::Primary;
  const std::string money = primary ? "PrimaryMoney" : "SecondaryMoney";
  engine::GameObject& holder = UiObject(world, money, &parent, false);
  engine::GameObject& handlerObject = UiObject(world, money + "Handler", &holder);
  auto& handler = handlerObject.AddComponent<GamePanelFeedbackHandler>();
  handler._feedbackHandlerType = type;
  engine::GameObject& main = UiObject(world, "Main", &handlerObject);
  handler._mainObject = &main;

  engine::Text& current = Label(world, "CurrentScore", main, "0");
  handler._currentScoreText = &current;
  // Gain and loss share one animator, so either trigger interrupts the other's clip instead of
  // playing over it.
  handler._uiScoreAnimator = &Animated(current.gameObject(), "MoneyCounter",
                                       {{"Gain", "MoneyGain", t.counter}, {"Loss", "MoneyLoss", t.counter}});
  // The gained and lost amounts start empty, so nothing is drawn for them until a text is set.
  handler._gainedScoreText = &Label(world, "GainedScore", main, "");
  handler._lostScoreText = &Label(world, "LostScore", main, "");

  handler._positiveFeedbackTexts = {"Great!", "Awesome!", "Perfect!", "Amazing!"};
  handler._negativeFeedbackTexts = {"Oops!", "Careful!", "Ouch!"};
  engine::Text& positiveText = Label(world, "PositiveTextFeedback", main, "");
  handler._positiveTextFeedbackUGUI = &positiveText;
  handler._positiveTextFeedbackAnimator =
      &Animated(positiveText.gameObject(), "PositiveTextFeedback", {{"Play", "PositiveTextFeedback", t.textFeedback}});
  engine::Text& negativeText = Label(world, "NegativeTextFeedback", main, "");
  handler._negativeTextFeedbackUGUI = &negativeText;
  handler._negativeTextFeedbackAnimator =
      &Animated(negativeText.gameObject(), "NegativeTextFeedback", {{"Play", "NegativeTextFeedback", t.textFeedback}});

  // The clip name comes from the handler's constant, so a lookup of the clip by that name, for
  // instance to learn its length, stays in step with the template.
  handler._positiveImageParticleAnimator =
      &Animated(UiObject(world, "PositiveImageParticles", &main), "PositiveImageParticles",
                {{"Gain", GamePanelFeedbackHandler::PositiveImageParticleClip, t.positiveImageParticles}});
  handler._negativeImageParticleAnimator =
      &Animated(UiObject(world, "NegativeImageParticles", &main), "NegativeImageParticles",
                {{"Loss", "NegativeImageParticleFeedbackAnimation", t.negativeImageParticles}});
  handler._positiveEmojiFeedbackAnimator =
      &Animated(UiObject(world, "PositiveEmoji", &main), "PositiveEmoji", {{"Play", "PositiveEmoji", t.emoji}});
  // This animator answers to "Fail", while the positive emoji answers to "Play"; a trigger string
  // changed here must change where it is set too.
  handler._negativeEmojiFeedbackAnimator =
      &Animated(UiObject(world, "NegativeEmoji", &main), "NegativeEmoji", {{"Fail", "NegativeEmoji", t.emoji}});

  // These two are stored as prefabs, unlike the animators above, which are live children of Main.
  handler._positiveParticleSystem = FeedbackParticles(money + "PositiveParticles", t.particleEffect);
  handler._negativeParticleSystem = FeedbackParticles(money + "NegativeParticles", t.particleEffect);
  return handler;
}

// A toggle button with its on and off icons.
void Toggle(engine::World& world, engine::GameObject& parent, const char* name, engine::Weak<engine::Button>& button,
            engine::Weak<engine::GameObject>& on, engine::Weak<engine::GameObject>& off) {
  // Fills the three references passed in by the caller. The icons are children of the button, so
  // they move and hide with it; which of the two is shown is not decided here.
  engine::Button& b = MakeButton(world, name, parent, "");
  button = &b;
  on = &UiObject(world, std::string(name) + "On", &b.gameObject());
  off = &UiObject(world, std::string(name) + "Off", &b.gameObject());
}

// Puts a button in a corner of the screen, clear of the play area; `corner` is
// (0 or 1, 0 or 1), `row` counts down from the top.
void InCorner(engine::Button& button, engine::Vector2 corner, int row) {
  // With the pivot and both anchors on the same corner, the position is the gap between that
  // corner of the screen and the same corner of the button. Row 0 lies 24 units below the top
  // edge; row 1 lies at -24 - 1 * (120 + 24) = -168, which leaves 24 units between the buttons.
  // The offset always goes down, as suits the top corners used by the panel.
  constexpr float size = 120.0f;
  constexpr float margin = 24.0f;
  auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
  rect->SetAnchorMin(corner);
  rect->SetAnchorMax(corner);
  rect->SetPivot(corner);
  rect->SetSizeDelta({size, size});
  // The gap must point into the screen: +24 from the left edge, -24 from the right one.
  const float x = corner.x == 0.0f ? margin : -margin;
  rect->SetAnchoredPosition({x, -margin - static_cast<float>(row) * (size + margin)});
}

}  // namespace

engine::Prefab GamePanelTemplate(GamePanelTiming timing) {
  return {"GamePanel", [timing](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "GamePanel", nullptr);
            engine::GameObject& panelObject = UiObject(world, "GamePanelUI", &root);
            auto& panel = panelObject.AddComponent<Panels::GamePanelUI>();
            panel._type = PanelTypes::GamePanel;
            engine::GameObject& main = UiObject(world, "Main", &panelObject);
            panel._mainObject = &main;
            panel._levelText = &Label(world, "LevelText", main, "LEVEL");

            engine::GameObject& hideable = UiObject(world, "Hideable", &main);
            // The three buttons sit in this group so that they can be hidden together; the level
            // label and the counters hang directly under Main and stay visible.
            panel._hideableObjects = &hideable;
            panel._refreshLevelButton = &MakeButton(world, "RefreshButton", hideable, "");
            Toggle(world, hideable, "Vibrate", panel._vibrateButton, panel._vibrateOn, panel._vibrateOff);
            Toggle(world, hideable, "Sound", panel._soundButton, panel._soundOn, panel._soundOff);
            // Restart goes to the top left; vibration and sound are stacked at the top right as
            // rows 0 and 1. The placement reads the panel's button fields, so it has to follow the
            // calls that fill them.
            InCorner(*panel._refreshLevelButton.Get(), {0.0f, 1.0f}, 0);
            InCorner(*panel._vibrateButton.Get(), {1.0f, 1.0f}, 0);
            InCorner(*panel._soundButton.Get(), {1.0f, 1.0f}, 1);

            Counter(world, main, FeedbackHandlerType::Primary, timing);
            // The built-in levels pay no secondary money in play: its counter stays hidden.
            Counter(world, main, FeedbackHandlerType::Secondary, timing).ParentObject()->SetActive(false);
            return root;
          }};
}

}  // namespace MiniGameSystem::UI::Templates
