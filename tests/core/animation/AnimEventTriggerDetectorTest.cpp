/*
 * Checks how the relay component passes clip events on to its listeners. The main path is end to
 * end: a trigger moves the animator from Idle to Open, the clip's events call the relay by
 * function name, and the relay raises one of three events depending on the argument's kind. Other
 * tests call the relay directly to pin handler removal and the handling of function names. The
 * fixture subscribes nothing by itself, so a test that reads heard must call Listen first.
 */
#include "core/animation/AnimEventTriggerDetector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

using namespace engine;
using MiniGameSystem::Utilities::AnimEventTriggerDetector;

namespace {

constexpr float kDt = 0.25f;

// "Open" lasts 1 s and calls the relay at its start, middle and end, as a popup's clip does.
std::shared_ptr<AnimatorController> PopupController() {
  // The event names below must equal the function names the relay answers to, because the link is
  // made by string.
  auto c = std::make_shared<AnimatorController>("Popup");
  c->AddTrigger("Open");
  c->AddClip({"Idle", 1.0f, {}});
  c->AddClip(AnimationClip{"Open", 1.0f, {}}
                 .AddEvent(0.0f, "OnAnimEventNonParam")
                 .AddEvent(0.5f, "OnAnimEventWithFloat", AnimationEventArg::Float(0.5f))
                 .AddEvent(1.0f, "OnAnimEvent", AnimationEventArg::String("AnimFinish")));
  c->AddState({.name = "Idle", .clip = "Idle", .loop = true});
  c->AddState({.name = "Open", .clip = "Open"});
  c->AddTransition({.from = "Idle", .to = "Open", .conditions = {AnimatorCondition::Trigger("Open")}});
  return c;
}

struct DetectorFixture : ::testing::Test {
  World world;
  GameObject& popup = world.CreateObject("Popup");
  Animator& animator = popup.AddComponent<Animator>(PopupController());
  AnimEventTriggerDetector& relay = popup.AddComponent<AnimEventTriggerDetector>();
  std::vector<std::string> heard;

  // All three handlers write to one list, so a test checks the order across the events as well as
  // their arguments.
  void Listen() {
    relay.AnimEventOccured.Add([this](const std::string& key) { heard.push_back("key:" + key); });
    relay.AnimEventOccuredWithFloat.Add([this](float v) { heard.push_back(fmt::format("float:{}", v)); });
    relay.AnimEventOccuredNonParam.Add([this] { heard.push_back("none"); });
  }
};

}  // namespace

TEST_F(DetectorFixture, RelaysTheClipsEventsAtTheirTimesThroughTheAnimator) {
  Listen();
  world.Step(kDt);
  animator.SetTrigger("Open");
  world.Step(kDt);  // enters Open: its start event
  EXPECT_EQ(heard, (std::vector<std::string>{"none"}));
  // Two frames of 0.25 s bring Open to 0.5 s, its middle event; two more reach the end at 1 s.
  world.StepFrames(2, kDt);
  EXPECT_EQ(heard, (std::vector<std::string>{"none", "float:0.5"}));
  world.StepFrames(2, kDt);
  EXPECT_EQ(heard, (std::vector<std::string>{"none", "float:0.5", "key:AnimFinish"}));
}

TEST_F(DetectorFixture, AnEventNobodyListensToDoesNothingAndIsStillHandled) {
  LogCapture log;
  world.Step(kDt);
  animator.SetTrigger("Open");
  // 1.5 s is six frames, enough to pass all three events of the 1 s clip with no listener
  // attached.
  world.StepSeconds(1.5, kDt);
  relay.OnAnimEvent("AnimFinish");
  EXPECT_TRUE(log.Entries().empty()) << "the animator reports no unhandled event";
}

TEST_F(DetectorFixture, AFinishedScreenRemovesItsHandlerAndHearsNoMore) {
  int finishes = 0;
  const EventToken token = relay.AnimEventOccured.Add([&](const std::string& key) {
    if (key == "AnimFinish") ++finishes;
  });
  relay.OnAnimEvent("AnimFinish");
  relay.AnimEventOccured.Remove(token);
  relay.OnAnimEvent("AnimFinish");
  EXPECT_EQ(finishes, 1);
}

TEST_F(DetectorFixture, OtherFunctionsAreLeftToOtherReceivers) {
  // The false result tells the caller that this receiver did not take the event.
  EXPECT_FALSE(relay.OnAnimationEvent("PlaySound", AnimationEventArg::String("pop")));
  Listen();
  EXPECT_TRUE(relay.OnAnimationEvent("OnAnimEvent", {}));
  EXPECT_EQ(heard, (std::vector<std::string>{"key:"})) << "a missing argument arrives as the empty key";
}
