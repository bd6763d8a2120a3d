// The open and close protocol of every screen, and the transitions that close
// themselves.
#include <gtest/gtest.h>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/ui/AlphaTweenTransitionUI.h"
#include "core/ui/MinigameTransitionParticleUI.h"
#include "core/ui/TransitionAnimationUI.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "tests/core/ui/ScreenTestSupport.h"

namespace clinic::testing {
namespace {

using ScreenFrameworkTest = UiTest;

// The hooks and the event lambdas write to the same journal, so the single comparison at the end
// checks how they interleave: hooks first, then the event, then the callback passed to Close. The
// popup's object starts inactive, which makes "Opened shown" evidence that the object was switched
// on before Opened was raised.
TEST_F(ScreenFrameworkTest, OpenAndCloseRunTheHooksAroundShowingAndRaiseTheirEventsOnce) {
  auto& popup = Popup("Popup", UI::PopupTypes::LevelCompletePopup);
  popup.gameObject().SetActive(false);
  int opened = 0, closed = 0, closeCallbacks = 0;
  popup.Opened.Add([&] {
    ++opened;
    journal.push_back(popup.gameObject().activeSelf() ? "Opened shown" : "Opened hidden");
  });
  popup.Closed.Add([&] {
    ++closed;
    journal.push_back("Closed");
  });

  // The first Open stores 7 through OnBeforeOpen. The second finds the screen open and runs no
  // hook, so 8 never reaches parameters.
  popup.Open(std::any(7));
  popup.Open(std::any(8));
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_EQ(std::any_cast<int>(popup.parameters), 7) << "a second Open is ignored";

  popup.Close([&] {
    ++closeCallbacks;
    journal.push_back("callback");
  });
  // This close shares its counter with the first one. The total would be 2 if a close on an
  // already closed screen still ran its callback.
  popup.Close(Counting(closeCallbacks));

  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(closeCallbacks, 1) << "closing a closed screen never runs its callback";
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(journal, (Journal{"Popup BeforeOpen", "Popup AfterOpen", "Opened shown", "Popup BeforeClose",
                              "Popup AfterClose", "Closed", "callback"}));
}

TEST_F(ScreenFrameworkTest, InitializeRunsOnce) {
  auto& panel = Panel("Panel");
  panel.Initialize();
  panel.Initialize();
  EXPECT_TRUE(panel.IsInitialized());
  EXPECT_EQ(panel.initializations, 1);
}

// An ISaltScripts screen is shown through Enable and Disable, which here switch a child object,
// and the base must then keep its hands off the popup's own object. The test checks this in both
// directions.
TEST_F(ScreenFrameworkTest, AScreenWithItsOwnWayOfShowingIsNotSwitchedByTheBase) {
  auto& popup = Popup<SaltPopup>("SaltPopup", UI::PopupTypes::NoConnectionPopup);
  engine::GameObject& main = world.CreateObject("Main", &popup.transform());
  popup.main = &main;
  // Both objects start inactive, so any change after Open shows who switched what. activeSelf
  // reads an object's own flag, which is why main can report true while its parent is still
  // inactive.
  main.SetActive(false);
  popup.gameObject().SetActive(false);

  popup.Open();
  EXPECT_EQ(popup.enables, 1);
  EXPECT_TRUE(main.activeSelf());
  EXPECT_FALSE(popup.gameObject().activeSelf()) << "the base leaves the screen's own object alone";

  // The popup's object is switched on by hand before closing. Left inactive, the last check could
  // not tell an untouched object from one the base had hidden.
  popup.gameObject().SetActive(true);
  popup.Close();
  EXPECT_EQ(popup.disables, 1);
  EXPECT_FALSE(main.activeSelf());
  EXPECT_TRUE(popup.gameObject().activeSelf());
}

TEST_F(ScreenFrameworkTest, ATransitionWithoutItsOwnHooksLogsThatTheyAreNotImplemented) {
  // The class overrides nothing, so Open runs into the base hooks, which log an error instead of
  // doing work.
  class BareTransition : public UI::TransitionUI {};
  engine::GameObject& object = world.CreateObject("Bare");
  auto& transition = object.AddComponent<BareTransition>();
  transition.Open();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "OnBeforeOpen is not implemented"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "OnAfterOpen is not implemented"));
}

// ---- the particle transition ----

class ParticleTransitionBase : public UiTest {
 public:
  // Builds the hierarchy the transition works on: a holder, the transition below it, and the
  // effect below that. The holder is what ParentObject returns, and Initialize, called last,
  // leaves it hidden until the first Open.
  UI::MinigameTransitionParticleUI& Build() {
    engine::GameObject& holder = world.CreateObject("PrimarySetParticles");
    engine::GameObject& object = world.CreateObject("Transition", &holder.transform());
    auto& transition = object.AddComponent<UI::MinigameTransitionParticleUI>();
    engine::GameObject& effectObject = world.CreateObject("Effect", &object.transform());
    auto& effect = effectObject.AddComponent<engine::ParticleSystem>();
    // The longest possible run is the emission time plus the upper lifetime bound: 1.2 + 0.8 = 2.0
    // s. Counting with the lower bound of 0.3 would give 1.5 s and cut off late particles.
    effect.main.duration = 1.2f;
    effect.main.loop = false;
    effect.main.startLifetime = engine::MinMaxCurve(0.3f, 0.8f);
    transition._mainObject = &effectObject;
    transition._particleSystem = &effect;
    transition.Initialize();
    return transition;
  }
};

// The parameter is the time scale the transition is played at.
class ParticleTransitionTest : public ParticleTransitionBase, public ::testing::WithParamInterface<float> {};
using ParticleTransitionReopenTest = ParticleTransitionBase;

TEST_P(ParticleTransitionTest, ClosesItselfWhenTheLastParticleHasLivedInRealTime) {
  auto& transition = Build();
  engine::GameObject& holder = *transition.ParentObject();
  EXPECT_FALSE(holder.activeSelf()) << "hidden from its initialisation";
  EXPECT_FLOAT_EQ(transition.MaxParticleLifeTime(), 2.0f);

  // At scale 0 the scaled clock stands still, so a close in that run can only come from a wait in
  // real time.
  world.Time().timeScale = GetParam();
  transition.Open();
  EXPECT_TRUE(holder.activeSelf());
  EXPECT_TRUE(transition.MainObject()->activeSelf());
  // The two steps bracket the 2.0 s run: still open at 1.95 s, closed by 2.05 s.
  StepSeconds(1.95);
  EXPECT_TRUE(transition.IsOpen());
  StepSeconds(0.1);
  EXPECT_FALSE(transition.IsOpen());
  EXPECT_FALSE(holder.activeSelf());
  EXPECT_FALSE(transition.MainObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ParticleTransitionTest, ::testing::Values(1.0f, 0.0f));

// The first opening would end at 2.0 s. The second starts at 1.5 s and is due at 3.5 s. The checks
// fall at 2.5 s, after the old deadline but before the new one, and at 3.6 s, after both. A wait
// that survived Close would fail the first check.
TEST_F(ParticleTransitionReopenTest, OpeningAgainAfterAnOutsideCloseWaitsTheWholeEffectAgain) {
  auto& transition = Build();
  transition.Open();
  StepSeconds(1.5);
  transition.Close();
  transition.Open();
  StepSeconds(1.0);
  EXPECT_TRUE(transition.IsOpen()) << "the earlier wait does not close the new opening";
  StepSeconds(1.1);
  EXPECT_FALSE(transition.IsOpen());
}

// ---- the alpha fade ----

TEST_F(ScreenFrameworkTest, TheAlphaFadeStopsAt230Of255AndFadesOutOnlyWhenAsked) {
  engine::GameObject& object = world.CreateObject("AlphaTransition");
  auto& fade = object.AddComponent<UI::AlphaTweenTransitionUI>();
  auto& image = object.AddComponent<engine::Image>();
  // The colour channels differ from each other and from zero, so a fade that overwrote the whole
  // colour would show up in the blue check below.
  image.color = engine::Color{0.2f, 0.4f, 0.6f, 0.0f};
  fade._image = &image;
  int shown = 0;
  fade.ImageShown.Add([&] { ++shown; });

  // With the time scale at 0, the fade has to advance on real time to get anywhere.
  world.Time().timeScale = 0.0f;
  fade.Open();
  // 0.15 s lands in the middle of the fade, where alpha is strictly between 0 and ShownAlpha. By
  // 0.35 s it has settled at 230/255, about 0.902, and ImageShown has been raised once.
  StepSeconds(0.15);
  EXPECT_GT(image.color.a, 0.0f);
  EXPECT_LT(image.color.a, UI::AlphaTweenTransitionUI::ShownAlpha);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(image.color.a, 230.0f / 255.0f);
  EXPECT_FLOAT_EQ(image.color.b, 0.6f) << "only the alpha changes";
  EXPECT_EQ(shown, 1);
  // Two idle seconds show that this transition has no timer of its own, unlike the particle one.
  // It stays open until CloseYourself fades it back to 0 and then closes it.
  StepSeconds(2.0);
  EXPECT_TRUE(fade.IsOpen());

  fade.CloseYourself();
  StepSeconds(0.35);
  EXPECT_FLOAT_EQ(image.color.a, 0.0f);
  EXPECT_FALSE(fade.IsOpen());
}

// ---- the animator transition ----

class PlayedTransition : public UI::TransitionAnimationUI {};

TEST_F(ScreenFrameworkTest, TheAnimatorTransitionPlaysAndClosesOnItsFinishEvent) {
  auto controller = std::make_shared<engine::AnimatorController>("Transition");
  controller->AddTrigger("Play");
  // The clip lasts 0.5 s and its event sits at 1.0, which is the end of the clip as a fraction,
  // not one second: the test expects the event within 0.6 s.
  controller->AddClip(engine::AnimationClip{"Sweep", 0.5f}.AddEvent(1.0f, "OnAnimEvent",
                                                                    engine::AnimationEventArg::String("AnimFinish")));
  controller->AddState({.name = "Idle"}).AddState({.name = "Sweep", .clip = "Sweep"});
  // The Play trigger is the only way from Idle to Sweep, so the finish event can fire only if Open
  // has set that trigger.
  controller->AddTransition(
      {.from = "Idle", .to = "Sweep", .conditions = {engine::AnimatorCondition::Trigger("Play")}});
  engine::GameObject& object = world.CreateObject("AnimatedTransition");
  auto& animator = object.AddComponent<engine::Animator>(controller);
  auto& relay = object.AddComponent<MiniGameSystem::Utilities::AnimEventTriggerDetector>();
  auto& transition = object.AddComponent<PlayedTransition>();
  transition._animator = &animator;
  transition._animEventTriggerDetector = &relay;

  transition.Open();
  EXPECT_TRUE(animator.WasTriggerSet("Play"));
  // Other event names pass through the same relay, and the transition must react to AnimFinish
  // alone.
  relay.OnAnimEvent("SomethingElse");
  EXPECT_TRUE(transition.IsOpen());
  StepSeconds(0.6);
  EXPECT_FALSE(transition.IsOpen());
  // A handler left on the relay would let a later animation event reach a transition that is
  // already closed.
  EXPECT_EQ(relay.AnimEventOccured.Count(), 0u) << "unsubscribed on close";
}

}  // namespace
}  // namespace clinic::testing
