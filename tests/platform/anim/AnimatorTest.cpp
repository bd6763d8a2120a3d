/*
 * Exercises an animator by building small controllers in code, stepping a World by fixed time
 * steps and checking which state is current, how far it has run and which events arrived. A
 * request such as SetTrigger or Play changes nothing visible until the next Step, where the
 * animator advances time, fires clip events and takes transitions. An EventLog on the same object
 * turns those events into strings, so order and count can be compared. Normalised time measures
 * progress in clip lengths: 0.25 s of a 2 s clip adds 0.125, and a looping state counts on past 1.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimatorSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

// dt of a quarter second keeps every normalised time exact.
constexpr float kDt = 0.25f;

// Collects the animation events offered to its object.
struct EventLog : Component, IAnimationEventReceiver {
  std::vector<std::string> calls;
  // The answer given back for an event. With false the event counts as unhandled by this receiver,
  // though it is still written to calls.
  bool handles = true;
  std::function<void(std::string_view)> onEvent;

  // Builds one entry from the function name and whichever parameter is set, so an int event Start
  // with 7 becomes "Start:7" and a float event Half with 0.5 becomes "Half:0.5". The entry is
  // stored before the handler runs, so a handler that tears things down does not lose it.
  bool OnAnimationEvent(std::string_view function, const AnimationEventArg& arg) override {
    std::string entry(function);
    if (arg.stringParameter) entry += ":" + *arg.stringParameter;
    if (arg.floatParameter) entry += fmt::format(":{}", *arg.floatParameter);
    if (arg.intParameter) entry += fmt::format(":{}", *arg.intParameter);
    calls.push_back(entry);
    const bool handled = handles;
    // The handler may destroy this component: touch nothing of it afterwards.
    if (onEvent) {
      // Calling the member directly would run a closure whose storage goes away with the
      // component. The local copy lives until the call returns.
      const auto handler = onEvent;
      handler(function);
    }
    return handled;
  }
  // Compares whole entries, parameter included: Count("Start") gives 0 where the log holds
  // "Start:7".
  int Count(std::string_view entry) const { return static_cast<int>(std::count(calls.begin(), calls.end(), entry)); }
};

// A popup-like controller: Idle loops until "Open"; Open plays once and goes
// back to Idle at its end or on "Close".
std::shared_ptr<AnimatorController> PopupController() {
  // The first state added is the one a layer starts in, so Idle has to come before Open.
  auto c = std::make_shared<AnimatorController>("Popup");
  // AnimationSpeed starts at 1, which leaves Open at its natural 2 s until a test changes it.
  // Shown and Stage appear in no transition; they serve the parameter tests.
  c->AddTrigger("Open").AddTrigger("Close").AddBool("Shown").AddFloat("AnimationSpeed", 1).AddInt("Stage");
  c->AddClip({"Idle", 1.0f, {}});
  // Event times are normalised like exit times: 1.0 means the end of the 2 s clip, not its first
  // second.
  c->AddClip(AnimationClip{"Open", 2.0f, {}}.AddEvent(1.0f, "OnAnimEvent", AnimationEventArg::String("AnimFinish")));
  c->AddState({.name = "Idle", .clip = "Idle", .loop = true});
  c->AddState({.name = "Open", .clip = "Open", .speedParameter = "AnimationSpeed"});
  c->AddTransition({.from = "Idle", .to = "Open", .conditions = {AnimatorCondition::Trigger("Open")}});
  // Without an exit time this transition can be taken at any point of the clip, as soon as Close
  // is set.
  c->AddTransition({.from = "Open", .to = "Idle", .conditions = {AnimatorCondition::Trigger("Close")}});
  // With no conditions, reaching the end of the clip is enough. The event at 1.0 falls on the same
  // frame and must still be delivered before the state is left.
  c->AddTransition({.from = "Open", .to = "Idle", .exitTime = 1.0f});
  return c;
}

// Members are built in the order written and destroyed in reverse, so world has to stay first: the
// three references below point into it.
struct AnimatorFixture : ::testing::Test {
  World world;
  GameObject& object = world.CreateObject("Popup");
  Animator& animator = object.AddComponent<Animator>(PopupController());
  EventLog& log = object.AddComponent<EventLog>();

  std::string Current(int layer = 0) { return animator.GetCurrentAnimatorStateInfo(layer).name; }
};

TEST_F(AnimatorFixture, TriggerFiresItsTransitionAndIsConsumed) {
  EXPECT_EQ(Current(), "Idle");
  animator.SetTrigger("Open");
  EXPECT_TRUE(animator.GetBool("Open"));
  // The trigger's transition is taken after this frame's time has been applied, so Open is entered
  // at 0 and starts to advance one step later.
  world.Step(kDt);
  EXPECT_EQ(Current(), "Open");
  EXPECT_FALSE(animator.GetBool("Open")) << "the transition consumes its trigger";
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

  // A trigger no transition of the current state uses waits until one does.
  animator.SetTrigger("Open");
  world.Step(kDt);
  EXPECT_EQ(Current(), "Open");
  EXPECT_TRUE(animator.GetBool("Open"));
  animator.SetTrigger("Close");
  world.Step(kDt);
  EXPECT_EQ(Current(), "Idle");
  world.Step(kDt);
  EXPECT_EQ(Current(), "Open") << "the waiting Open trigger fires as soon as Idle is current";
  EXPECT_FALSE(animator.GetBool("Open"));

  // Close was consumed on the way to Idle, and clearing it again makes sure that the coming return
  // to Idle can come from the exit time alone. Seven steps of 0.125 give 0.875, and the eighth
  // reaches 1.0.
  animator.ResetTrigger("Close");
  world.StepFrames(7, kDt);  // 1.75 s of the 2 s clip
  EXPECT_EQ(Current(), "Open");
  world.Step(kDt);
  EXPECT_EQ(Current(), "Idle") << "exit time 1 leaves at the end of the clip";
  // Open was entered twice, but Close cut the first visit short well before 1.0, so just the
  // second one reaches the event.
  EXPECT_EQ(log.Count("OnAnimEvent:AnimFinish"), 1);
}

// Runs one transition from A to B per condition and checks whether a single step takes it. Greater
// and Less are strict: 0.5 is neither above nor below a threshold of 0.5.
TEST(AnimatorConditions, EachConditionKindGatesItsTransition) {
  struct Case {
    const char* label;
    AnimatorCondition condition;
    std::function<void(Animator&)> set;
    bool fires;
  };
  const std::vector<Case> cases = {
      {"bool true", AnimatorCondition::Bool("Flag", true), [](Animator& a) { a.SetBool("Flag", true); }, true},
      {"bool true, unset", AnimatorCondition::Bool("Flag", true), [](Animator&) {}, false},
      {"bool false", AnimatorCondition::Bool("Flag", false), [](Animator&) {}, true},
      {"float greater", AnimatorCondition::Greater("Speed", 0.5f), [](Animator& a) { a.SetFloat("Speed", 0.6f); },
       true},
      {"float greater, equal", AnimatorCondition::Greater("Speed", 0.5f),
       [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
      {"float less", AnimatorCondition::Less("Speed", 0.5f), [](Animator& a) { a.SetFloat("Speed", 0.4f); }, true},
      {"float less, above", AnimatorCondition::Less("Speed", 0.5f), [](Animator& a) { a.SetFloat("Speed", 2); }, false},
      {"int equals", AnimatorCondition::Equals("Stage", 3), [](Animator& a) { a.SetInteger("Stage", 3); }, true},
      {"int equals, other", AnimatorCondition::Equals("Stage", 3), [](Animator& a) { a.SetInteger("Stage", 2); },
       false},
      {"int not equal", AnimatorCondition::NotEqual("Stage", 3), [](Animator& a) { a.SetInteger("Stage", 2); }, true},
      {"int greater", AnimatorCondition::Greater("Stage", 1), [](Animator& a) { a.SetInteger("Stage", 2); }, true},
  };
  for (const Case& c : cases) {
    // A new world and controller for each case keep a value set by one case from leaking into the
    // next.
    World world;
    auto controller = std::make_shared<AnimatorController>();
    // Speed starts at 1, which is already greater than 0.5. The equal case therefore fails to fire
    // just because its setter brings the value down to exactly the threshold.
    controller->AddBool("Flag").AddFloat("Speed", 1).AddInt("Stage");
    controller->AddState({.name = "A"}).AddState({.name = "B"});
    controller->AddTransition({.from = "A", .to = "B", .conditions = {c.condition}});
    auto& animator = world.CreateObject().AddComponent<Animator>(controller);
    c.set(animator);
    world.Step(kDt);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("B"), c.fires) << c.label;
  }
}

// A transition without a from state applies in whatever state is current and is tried before the
// state's own transitions, even when it was added later. By default it may also lead back into the
// current state.
TEST(AnimatorTransitions, AnyStateComesFirstAndMayRefuseItself) {
  World world;
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger("Hit").AddTrigger("Go");
  controller->AddState({.name = "Idle"}).AddState({.name = "Walk"}).AddState({.name = "Hurt", .loop = true});
  controller->AddTransition({.from = "Idle", .to = "Walk", .conditions = {AnimatorCondition::Trigger("Go")}});
  // Switching off canTransitionToSelf keeps a repeated Hit from restarting Hurt at 0 while it is
  // already playing.
  controller->AddTransition(
      {.to = "Hurt", .conditions = {AnimatorCondition::Trigger("Hit")}, .canTransitionToSelf = false});
  controller->AddTransition({.to = "Idle", .conditions = {AnimatorCondition::Trigger("Go")}});
  auto& animator = world.CreateObject().AddComponent<Animator>(controller);

  // Two transitions match here, Idle to Walk and any state to Idle. The second wins, so Idle is
  // entered again and Go is used up, leaving nothing for Walk.
  animator.SetTrigger("Go");
  world.Step(kDt);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the any-state transition wins over Idle's";
  EXPECT_FALSE(animator.GetBool("Go"));

  animator.SetTrigger("Hit");
  // The first step enters Hurt at 0 and the second brings it to 0.25, since a state without a clip
  // runs as if it were 1 s long.
  world.Step(kDt);
  world.Step(kDt);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  // A restart would put the time back to 0, so reaching 0.5 shows that Hurt simply ran on.
  animator.SetTrigger("Hit");
  world.Step(kDt);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "Hurt did not restart itself";
  EXPECT_TRUE(animator.GetBool("Hit")) << "a refused transition leaves its trigger set";
}

// For a looping state the exit time is a point crossed anew in each pass, here at 0.5, 1.5 and so
// on. A condition that becomes true between two crossings has to wait for the next one.
TEST(AnimatorTransitions, ExitTimeOfALoopingStateHoldsOncePerPass) {
  World world;
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("Leave");
  controller->AddClip({"Spin", 1.0f, {}});
  controller->AddState({.name = "Spin", .clip = "Spin", .loop = true}).AddState({.name = "Done"});
  controller->AddTransition(
      {.from = "Spin", .to = "Done", .conditions = {AnimatorCondition::Bool("Leave", true)}, .exitTime = 0.5f});
  auto& animator = world.CreateObject().AddComponent<Animator>(controller);

  world.StepFrames(3, kDt);  // 0.75: past this pass's exit time
  // A bool is not consumed like a trigger, so Leave is still true when the time reaches 1.5.
  animator.SetBool("Leave", true);
  world.StepFrames(2, kDt);  // 1.25
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Spin")) << "waits for the next pass's exit time";
  world.Step(kDt);  // 1.5
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Done"));
}

// A script that plays a state in its Update and waits, in a routine, until
// the state is current: the wait ends on the frame after the request.
struct PlayAndWait : Component {
  // Has to be set before the first Update, which uses it without a check.
  Animator* animator = nullptr;
  // A playFrame of -1 means that nothing was requested yet and doubles as the guard that lets
  // Update act once. A currentFrame still at -1 means that the wait has not ended.
  long long playFrame = -1, currentFrame = -1;
  void Update() override {
    if (playFrame >= 0) return;
    playFrame = world().Time().frameCount;
    animator->Play("Open");
    // Play takes effect in the animator's own update, which comes later in the frame than this
    // one, so the old state is still reported here.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    StartCoroutine(Wait());
  }
  // The condition is first false in the frame of the request. The animator changes state
  // afterwards, so the test succeeds one frame on and currentFrame becomes playFrame + 1.
  Routine Wait() {
    co_await WaitUntil{[this] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Open"); }};
    currentFrame = world().Time().frameCount;
  }
};

TEST_F(AnimatorFixture, PlayedStateIsCurrentAfterTheNextAnimatorUpdate) {
  // Unlike a state entered by a transition, a played state also advances in the update that enters
  // it: 0.25 plus 0.25 s of a 2 s clip gives 0.375.
  animator.Play("Open", 0, 0.25f);
  EXPECT_TRUE(Current() == "Idle") << "nothing changes before the animator update";
  world.Step(kDt);
  AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Open"));
  // A state answers to its bare name and to its name prefixed with that of its layer.
  EXPECT_TRUE(info.IsName("Base Layer.Open"));
  EXPECT_FALSE(info.IsName("Idle"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f + kDt / 2.0f)
      << "starts at the requested time and advances in that update";
  EXPECT_FLOAT_EQ(info.length, 2.0f);

  // Returns to Idle first. With Open still current, the script's wait would be satisfied at once
  // and prove nothing.
  animator.Play("Idle");
  world.Step(kDt);
  auto& script = world.CreateObject("Script").AddComponent<PlayAndWait>();
  script.animator = &animator;
  // One frame makes the request, the second sees the result and the third is spare.
  world.StepFrames(3, kDt);
  EXPECT_GE(script.playFrame, 0);
  EXPECT_EQ(script.currentFrame, script.playFrame + 1);
}

TEST_F(AnimatorFixture, PlayOfAMissingStateWarnsAndChangesNothing) {
  LogCapture capture;
  EXPECT_TRUE(animator.HasState(0, "Open"));
  EXPECT_FALSE(animator.HasState(0, "Closed"));
  // Asking about a layer that does not exist simply yields false, whereas Play on such a layer
  // logs a warning.
  EXPECT_FALSE(animator.HasState(3, "Open"));
  animator.Play("Closed");
  animator.Play("Open", 2);
  // Play acts in the next update, so the unchanged state means something only after a step.
  world.Step(kDt);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(capture.Contains(LogType::Warning, "state 'Closed' could not be found"));
  EXPECT_TRUE(capture.Contains(LogType::Warning, "layer 2 does not exist"));
}

// The reported length is the clip length divided by the state's effective speed: 2 s at speed 2
// gives 1 s, and one step of 0.25 s then moves the time by 0.25.
TEST_F(AnimatorFixture, LengthFollowsTheStateSpeedAndItsParameter) {
  animator.SetFloat("AnimationSpeed", 2);
  animator.Play("Open");
  world.Step(kDt);
  AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.speed, 2);
  EXPECT_FLOAT_EQ(info.speedMultiplier, 2);
  EXPECT_FLOAT_EQ(info.length, 1);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);

  animator.speed = 2;  // the animator's own speed moves time, not the reported length
  // The animator's speed doubles the step: 0.25 s counts as 0.5 s of a state 1 s long, which takes
  // the time from 0.25 to 0.75.
  world.Step(kDt);
  info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.length, 1);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.75f);

  // At speed 0 the length 2 / 0 is reported as infinity. The time must stay at 0.75 rather than
  // turn into a NaN or jump.
  animator.SetFloat("AnimationSpeed", 0);
  world.Step(kDt);
  info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(std::isinf(info.length));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.75f);
}

TEST(AnimatorTime, UnscaledModeIgnoresTheTimeScale) {
  World world;
  auto controller = std::make_shared<AnimatorController>();
  controller->AddClip({"Pulse", 1.0f, {}}).AddState({.name = "Pulse", .clip = "Pulse", .loop = true});
  // Both animators share one controller, so each has to keep its own playback time and update
  // mode.
  auto& scaled = world.CreateObject().AddComponent<Animator>(controller);
  auto& unscaled = world.CreateObject().AddComponent<Animator>(controller);
  unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
  world.Time().timeScale = 0;
  // Two unscaled steps add 0.5 to the 1 s clip, while the scaled animator sees steps of length 0
  // and stays at its start.
  world.StepFrames(2, kDt);
  EXPECT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_EQ(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// --- clip events ---

std::shared_ptr<AnimatorController> EventController(bool loop, float length) {
  auto c = std::make_shared<AnimatorController>("Events");
  // The events are added from last to first, while the tests expect them in the order of their
  // times. Firing must not depend on the order of adding.
  c->AddClip(AnimationClip{"Clip", length, {}}
                 .AddEvent(1.0f, "End")
                 .AddEvent(0.5f, "Half", AnimationEventArg::Float(0.5f))
                 .AddEvent(0.0f, "Start", AnimationEventArg::Int(7)));
  // Idle is the starting state and has no clip, so no event can fire until a test plays Clip.
  c->AddState({.name = "Idle"}).AddState({.name = "Clip", .clip = "Clip", .loop = loop});
  return c;
}

TEST(AnimatorEvents, FireOncePerPassAtTheirTimes) {
  struct Case {
    const char* label;
    bool loop;
    int frames;  // of kDt, after the frame that starts the 1 s clip
    int start, half, end;
  };
  // Start belongs to the beginning of each pass and End to its close. Ten frames make 2.5 passes:
  // Start at 0, 1 and 2, Half at 0.5, 1.5 and 2.5, End at 1 and 2. At exactly three passes End
  // fires for the third, and Start already fires for the fourth.
  const std::vector<Case> cases = {
      {"entry only", false, 0, 1, 0, 0},
      {"just before half", false, 1, 1, 0, 0},
      {"on half", false, 2, 1, 1, 0},
      {"on end", false, 4, 1, 1, 1},
      {"long after the end", false, 12, 1, 1, 1},
      {"loop, two and a half passes", true, 10, 3, 3, 2},
      {"loop, exactly three passes", true, 12, 4, 3, 3},
  };
  for (const Case& c : cases) {
    World world;
    GameObject& object = world.CreateObject();
    auto& animator = object.AddComponent<Animator>(EventController(c.loop, 1.0f));
    auto& log = object.AddComponent<EventLog>();
    animator.Play("Clip", 0, 0);
    // Entering with a step of 0 fires Start by itself and leaves the time at 0, so the frame
    // counts of the table measure pure playing time.
    world.Step(0);  // enter without advancing
    world.StepFrames(c.frames, kDt);
    EXPECT_EQ(log.Count("Start:7"), c.start) << c.label;
    EXPECT_EQ(log.Count("Half:0.5"), c.half) << c.label;
    EXPECT_EQ(log.Count("End"), c.end) << c.label;
  }
}

TEST(AnimatorEvents, AnEventOnAFrameBoundaryFiresOnThatFrame) {
  // 0.5 s at 60 frames per second: float steps must still land on 1.0 at frame 30.
  World world;
  GameObject& object = world.CreateObject();
  auto& animator = object.AddComponent<Animator>(EventController(true, 0.5f));
  auto& log = object.AddComponent<EventLog>();
  animator.Play("Clip");
  world.Step(0);
  // Twenty-nine steps reach 29/30 of the clip. The next one should give 1.0, but a sum of rounded
  // 1/60 steps can end a hair beside it.
  world.StepFrames(29, 1.0f / 60);
  EXPECT_EQ(log.Count("End"), 0);
  world.Step(1.0f / 60);
  EXPECT_EQ(log.Count("End"), 1);
  EXPECT_EQ(log.Count("Start:7"), 2);
  // Guards the index below: with fewer than two entries, size() - 2 would wrap around to a huge
  // unsigned number.
  ASSERT_GE(log.calls.size(), 2u);
  EXPECT_EQ(log.calls[log.calls.size() - 2], "End") << "a pass ends before the next one starts";
  EXPECT_EQ(log.calls.back(), "Start:7");
  // One more step shows that the boundary is not crossed a second time, so the same End is not
  // delivered twice.
  world.Step(1.0f / 60);
  EXPECT_EQ(log.Count("End"), 1);
}

TEST(AnimatorEvents, PlayingBackwardsFiresInReverseAndStopsAtTheStart) {
  World world;
  auto controller = EventController(false, 1.0f);
  controller->AddFloat("Direction", -1);
  GameObject& object = world.CreateObject();
  auto& animator = object.AddComponent<Animator>(controller);
  auto& log = object.AddComponent<EventLog>();
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).speed, 1.0f);
  // The controller is edited after the animator was created, and Refresh has to follow for the
  // change to count. Index 1 is Clip, the second state EventController adds.
  controller->layers[0].states[1].speedParameter = "Direction";
  controller->Refresh();
  // A state running backwards has to begin at its end. Entering at 1.0 fires End at once, just as
  // entering at 0 fires Start when playing forwards.
  animator.Play("Clip", 0, 1.0f);
  world.Step(0);
  // Six steps would cover 1.5 clip lengths, but the state does not loop, so it stops at 0 and
  // fires nothing more.
  world.StepFrames(6, kDt);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"End", "Half:0.5", "Start:7"}));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // The length stays positive even though the speed is -1.
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST(AnimatorEvents, ReachEveryReceiverAndReportWhenNobodyHandlesThem) {
  World world;
  LogCapture capture;
  GameObject& object = world.CreateObject("Chest");
  auto& animator = object.AddComponent<Animator>(EventController(false, 1.0f));
  auto& first = object.AddComponent<EventLog>();
  auto& second = object.AddComponent<EventLog>();
  // An event is offered to both logs even though the first one declines it, and a single receiver
  // that handles it is enough to avoid the error.
  first.handles = false;
  second.SetEnabled(false);  // animation events reach disabled components too
  animator.Play("Clip");
  world.Step(0);
  EXPECT_EQ(first.calls, std::vector<std::string>{"Start:7"});
  EXPECT_EQ(second.calls, std::vector<std::string>{"Start:7"});
  EXPECT_FALSE(capture.Contains(LogType::Error, "has no receiver"));

  second.handles = false;
  // Two steps reach 0.5, where Half now finds two receivers that both decline.
  world.StepFrames(2, kDt);
  EXPECT_TRUE(capture.Contains(LogType::Error, "Animation event 'Half' of clip 'Clip' on 'Chest'"));

  // With both logs gone, End at 1.0 has nobody to go to, which is reported with a wording of its
  // own.
  world.Destroy(&first);
  world.Destroy(&second);
  world.StepFrames(2, kDt);
  EXPECT_TRUE(capture.Contains(LogType::Error, "Animation event 'End' of clip 'Clip' on 'Chest' has no receiver."));
}

TEST(AnimatorEvents, LayersOfWeightZeroAdvanceWithoutFiring) {
  World world;
  auto controller = std::make_shared<AnimatorController>();
  controller->AddClip(AnimationClip{"Blink", 1.0f, {}}.AddEvent(0.5f, "Blink"));
  controller->AddState({.name = "Idle"});
  // The 0 is the weight of the new layer, and the 1 passed to AddState is the index of the layer
  // that receives the state.
  controller->AddLayer("Face", 0).AddState({.name = "Blink", .clip = "Blink", .loop = true}, 1);
  GameObject& object = world.CreateObject();
  auto& animator = object.AddComponent<Animator>(controller);
  auto& log = object.AddComponent<EventLog>();

  EXPECT_EQ(animator.layerCount(), 2);
  EXPECT_EQ(animator.GetLayerIndex("Face"), 1);
  EXPECT_EQ(animator.GetLayerWeight(1), 0.0f);
  // Four steps take Blink through a full pass, including its event at 0.5, which is dropped and
  // not saved for later.
  world.StepFrames(4, kDt);
  EXPECT_EQ(log.Count("Blink"), 0);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);

  animator.SetLayerWeight(1, 1);
  // The time runs from 1.0 to 1.5 and meets the event of the second pass. The count of 1 shows
  // that the silent first pass is not made up for.
  world.StepFrames(2, kDt);
  EXPECT_EQ(log.Count("Blink"), 1);
  animator.SetLayerWeight(1, 3);
  EXPECT_EQ(animator.GetLayerWeight(1), 1.0f) << "weights are clamped to 0..1";
  animator.SetLayerWeight(0, 0);
  EXPECT_EQ(animator.GetLayerWeight(0), 1.0f) << "the base layer always weighs 1";
}

TEST(AnimatorEvents, AReceiverMayTearTheAnimatorDownMidUpdate) {
  // Deactivating the object, then unloading its scene from inside an event:
  // nothing after the tearing event runs, and nothing touches freed memory.
  for (bool unload : {false, true}) {
    World world;
    GameObject& object = world.CreateObject();
    auto& animator = object.AddComponent<Animator>(EventController(false, 1.0f));
    auto& log = object.AddComponent<EventLog>();
    auto& other = world.CreateObject("Other").AddComponent<Animator>(EventController(false, 1.0f));
    // Takes this object out of the scene that is about to be unloaded, so that it can show whether
    // the rest of the animators are still updated.
    world.DontDestroyOnLoad(other.gameObject());
    auto& otherLog = other.gameObject().AddComponent<EventLog>();
    Scene* scene = object.scene();
    log.onEvent = [&, unload](std::string_view function) {
      if (function != "Start") return;
      if (unload)
        world.UnloadScene(*scene);
      else
        object.SetActive(false);
    };
    animator.Play("Clip");
    other.Play("Clip");
    // Start fires in the first step, in the middle of the animators' update. The other animator
    // goes on to 0.75 and so passes Half once.
    world.StepFrames(3, kDt);
    // After an unload, log and animator refer to destroyed components, so they may be read just in
    // the case that merely deactivates the object.
    if (!unload) {
      EXPECT_EQ(log.calls, std::vector<std::string>{"Start:7"});
      EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle") << "deactivation reset the state";
    }
    EXPECT_EQ(otherLog.Count("Half:0.5"), 1) << "the other animator runs on";
  }
}

// --- parameters, activity, recorder ---

TEST_F(AnimatorFixture, UnknownOrMistypedParametersWarnAndDoNothing) {
  LogCapture capture;
  animator.SetTrigger("Opne");
  animator.SetBool("Visible", true);
  animator.SetFloat("Speed", 2);
  animator.SetInteger("Level", 1);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
  // Four setters and one getter used an unknown name, which makes five warnings. The failed getter
  // returned 0.
  EXPECT_EQ(capture.Count("does not exist"), 5);
  EXPECT_TRUE(capture.Contains(LogType::Warning, "parameter 'Opne' does not exist"));

  animator.SetFloat("Shown", 1);
  // A trigger and a bool are both read with GetBool, yet setting a trigger on a bool parameter is
  // refused and leaves it false.
  animator.SetTrigger("Shown");
  EXPECT_FALSE(animator.GetBool("Shown"));
  EXPECT_TRUE(capture.Contains(LogType::Warning, "SetFloat('Shown') ignored, the parameter is a bool"));
  world.Step(kDt);
  EXPECT_EQ(Current(), "Idle");
  // Refused calls are recorded as well, marked as not applied.
  for (const AnimatorCall& call : animator.Calls()) EXPECT_FALSE(call.applied) << call.name;
}

TEST_F(AnimatorFixture, RecorderKeepsEveryCallInOrder) {
  animator.SetTrigger("Open");
  animator.SetBool("Shown", true);
  animator.SetFloat("AnimationSpeed", 3);
  animator.SetInteger("Stage", 2);
  animator.ResetTrigger("Open");
  // For Play the recorded value is the requested start time, here 0.5. A bool is recorded as 1
  // when true.
  animator.Play("Open", 0, 0.5f);
  {
    LogCapture quiet;
    animator.SetTrigger("Missing");
  }
  const auto& calls = animator.Calls();
  // Stops the test here if the count is wrong, because the lines below index up to entry 6.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].kind, AnimatorCallKind::SetTrigger);
  EXPECT_EQ(calls[0].name, "Open");
  EXPECT_EQ(calls[1].value, 1);
  EXPECT_EQ(calls[2].value, 3);
  EXPECT_EQ(calls[3].kind, AnimatorCallKind::SetInteger);
  EXPECT_EQ(calls[3].value, 2);
  EXPECT_EQ(calls[4].kind, AnimatorCallKind::ResetTrigger);
  EXPECT_EQ(calls[5].kind, AnimatorCallKind::Play);
  EXPECT_EQ(calls[5].value, 0.5);
  EXPECT_FALSE(calls[6].applied);
  // Looks through the recorded calls and not at the present value: Open was reset later, but the
  // request itself still counts.
  EXPECT_TRUE(animator.WasTriggerSet("Open"));
  EXPECT_TRUE(animator.WasTriggerSet("Missing")) << "the recorder keeps what was asked, applied or not";
  EXPECT_FALSE(animator.WasTriggerSet("Close"));
  EXPECT_TRUE(animator.WasPlayed("Open"));
  EXPECT_EQ(animator.CountCalls(AnimatorCallKind::SetFloat, "AnimationSpeed"), 1);
  animator.ClearCalls();
  EXPECT_TRUE(animator.Calls().empty());
}

TEST_F(AnimatorFixture, DisabledPausesAndDeactivationResets) {
  animator.SetBool("Shown", true);
  animator.Play("Open");
  world.Step(kDt);
  // Disabling the component stops time without losing the place: 0.125 before the pause, the same
  // after four idle frames, 0.25 one step after resuming.
  animator.SetEnabled(false);
  world.StepFrames(4, kDt);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f) << "a disabled animator stands still";
  animator.SetEnabled(true);
  world.Step(kDt);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

  // Deactivating the whole object goes further than disabling the component: it returns to the
  // starting state and puts the parameters back to their defaults.
  object.SetActive(false);
  {
    LogCapture capture;
    animator.SetTrigger("Open");
    EXPECT_TRUE(capture.Contains(LogType::Warning, "the object is inactive"));
  }
  object.SetActive(true);
  EXPECT_EQ(Current(), "Idle");
  EXPECT_FALSE(animator.GetBool("Shown"));
  EXPECT_FALSE(animator.GetBool("Open")) << "the call on the inactive object changed nothing";

  // With this flag set, the same deactivation keeps the current state, so Open survives it.
  animator.keepAnimatorStateOnDisable = true;
  animator.Play("Open");
  world.Step(kDt);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(Current(), "Open");
}

TEST(AnimatorController, DanglingNamesAreLoggedOnceAndTheirTransitionsDropped) {
  World world;
  LogCapture capture;
  auto controller = std::make_shared<AnimatorController>("Broken");
  controller->AddTrigger("Go");
  controller->AddState({.name = "A", .clip = "Missing"}).AddState({.name = "B"});
  // Each of the three transitions has a different defect: an unknown target, an unknown parameter,
  // and a numeric comparison on a trigger. The whole transition has to go, since dropping just the
  // condition would let A pass to B freely.
  controller->AddTransition({.from = "A", .to = "Nowhere", .conditions = {AnimatorCondition::Trigger("Go")}});
  controller->AddTransition({.from = "A", .to = "B", .conditions = {AnimatorCondition::Trigger("Gone")}});
  controller->AddTransition({.from = "A", .to = "B", .conditions = {AnimatorCondition::Greater("Go", 1)}});
  auto& first = world.CreateObject().AddComponent<Animator>(controller);
  // A second animator on the same controller shows that a problem is reported once per controller
  // and not once per user.
  auto& second = world.CreateObject().AddComponent<Animator>(controller);
  first.SetTrigger("Go");
  second.SetTrigger("Go");
  world.Step(kDt);
  EXPECT_EQ(first.GetCurrentAnimatorStateInfo(0).name, "A");
  EXPECT_FLOAT_EQ(first.GetCurrentAnimatorStateInfo(0).length, 1) << "a missing clip runs as a 1 s empty state";
  EXPECT_EQ(capture.Count("clip 'Missing', which does not exist"), 1);
  EXPECT_EQ(capture.Count("the target state does not exist"), 1);
  EXPECT_EQ(capture.Count("condition on 'Gone'"), 1);
  EXPECT_EQ(capture.Count("does not fit the trigger parameter 'Go'"), 1);
}

TEST(AnimatorController, ReassigningTheControllerStartsOver) {
  World world;
  auto& animator = world.CreateObject().AddComponent<Animator>(PopupController());
  animator.Play("Open");
  world.Step(kDt);
  auto other = std::make_shared<AnimatorController>();
  other->AddState({.name = "Wave"});
  // The new controller counts at once, without a step: the state is its first one and the
  // parameters of the old controller are gone.
  animator.runtimeAnimatorController = other;
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Wave");
  EXPECT_TRUE(animator.parameters().empty());
  animator.runtimeAnimatorController = nullptr;
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "");
  EXPECT_EQ(animator.layerCount(), 0);
  // An animator without a controller has no layers to update. It stays registered with the system
  // and must get through a step unharmed.
  world.Step(kDt);
  EXPECT_EQ(world.Get<AnimatorSystem>().Count(), 1u);
}

}  // namespace
}  // namespace engine
