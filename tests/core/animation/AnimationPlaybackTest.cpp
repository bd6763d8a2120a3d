/*
 * Drives two ways of playing a named animator state with a finish callback and a percentage
 * callback, and checks when each callback comes. Play hides the difference between the static
 * controller call and the handler's method, while a probe on the same object records when the
 * state became current. Timings are measured from that moment, not from the request. The rest
 * covers requests with nothing to play, an animator destroyed during a wait, the controller's
 * single instance and the clip length lookup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/animation/AnimationController.h"
#include "core/animation/AnimationRuntimeHandler.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using namespace engine;
using MiniGameSystem::Utilities::AnimationRuntimeHandler;

namespace {

// Quarter-second frames keep every time exact, and a wait that starts one frame
// early or late is a whole quarter off.
constexpr float kDt = 0.25f;

// Idle loops; "Open" (2 s) follows "AnimationSpeed", "Turn" (2 s) follows "Direction".
std::shared_ptr<AnimatorController> ScreenController() {
  // The two speed parameters are separate so that a test can tell which one a player wrote to.
  // "Open" is added twice, with 2 s and then 9 s, for the length lookup that must return the
  // first.
  auto c = std::make_shared<AnimatorController>("Screen");
  c->AddFloat("AnimationSpeed", 1).AddFloat("Direction", 1);
  c->AddClip({"Idle", 1.0f, {}}).AddClip({"Open", 2.0f, {}}).AddClip({"Turn", 2.0f, {}}).AddClip({"Open", 9.0f, {}});
  c->AddState({.name = "Idle", .clip = "Idle", .loop = true});
  c->AddState({.name = "Open", .clip = "Open", .speedParameter = "AnimationSpeed"});
  c->AddState({.name = "Turn", .clip = "Turn", .speedParameter = "Direction"});
  return c;
}

// Notes the time of the first Update that sees a state current on layer 0:
// the moment routines can see it too.
struct CurrentProbe : Component {
  Animator* animator = nullptr;
  std::string state;
  // Set once and then kept, so later frames in the same state do not move the reference time.
  std::optional<double> seenAt;
  void Update() override {
    if (!seenAt && animator->GetCurrentAnimatorStateInfo(0).IsName(state)) seenAt = Time::time();
  }
};

enum class Player { Controller, Handler };

struct PlaybackFixture : ::testing::Test {
  // Members are built in this order, and the references below point to objects owned by the world,
  // so world has to stay first.
  World world;
  GameObject& host = world.CreateObject("Managers");
  AnimationController& controller = host.AddComponent<AnimationController>();
  AnimationRuntimeHandler& handler = host.AddComponent<AnimationRuntimeHandler>();
  GameObject& screen = world.CreateObject("Screen");
  Animator& animator = screen.AddComponent<Animator>(ScreenController());
  CurrentProbe& probe = screen.AddComponent<CurrentProbe>();

  std::vector<std::string> calls;
  std::optional<double> finishedAt, percentageAt;

  PlaybackFixture() {
    probe.animator = &animator;
    // One frame runs before the test body, so a request meets components that have already been
    // updated once.
    world.Step(kDt);
  }

  // Both reports, through either player.
  void Play(Player player, const std::string& state, Animator* target, float speed, float percentage) {
    // The probe must know the name before the request is made, because its seenAt is the zero
    // point for the expected times.
    probe.state = state;
    auto finished = [this] {
      calls.push_back("finished");
      finishedAt = Time::time();
    };
    auto reached = [this] {
      calls.push_back("percentage");
      percentageAt = Time::time();
    };
    // The two calls order their arguments differently: the controller takes finish, speed,
    // percentage, reached, and the handler takes percentage, finish, reached, speed.
    if (player == Player::Controller)
      AnimationController::PlayAnimationNamed(state, target, finished, speed, percentage, reached);
    else
      handler.PlayAnimationNamed(state, target, percentage, finished, reached, speed);
  }
};

// A request that cannot be played, either because the state name is not found or because the
// animator is null.
struct MissingCase {
  const char* name;
  Player player;
  const char* state;
  bool nullAnimator;
};

}  // namespace

TEST_F(PlaybackFixture, NothingToPlayReportsFinishThenPercentageAtOnceAndPlaysNothing) {
  const MissingCase cases[] = {
      {"controller, unknown state", Player::Controller, "Missing", false},
      {"controller, empty name", Player::Controller, "", false},
      {"controller, no animator", Player::Controller, "Open", true},
      {"handler, unknown state", Player::Handler, "Missing", false},
      {"handler, empty name", Player::Handler, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // Drops the calls recorded so far, so the check for an untouched animator covers this case
    // alone.
    animator.ClearCalls();
    Play(c.player, c.state, c.nullAnimator ? nullptr : &animator, 1.0f, 0.5f);
    // Checked before any further frame, so both callbacks must run inside the call itself, finish
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"finished", "percentage"}));
    // Twelve frames outlast the 2 s states, so a wait started by mistake would have reported by
    // now.
    world.StepSeconds(3.0, kDt);
    EXPECT_EQ(calls.size(), 2u) << "no routine reports again later";
    EXPECT_TRUE(animator.Calls().empty()) << "neither the speed nor a state was touched";
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  }
}

TEST_F(PlaybackFixture, HandlerWithOnlyTheEndReportCallsItAloneForAnUnknownState) {
  int finished = 0;
  // Leaves out the percentage and its callback, so the finish callback is the one report to
  // expect.
  handler.PlayAnimationNamed("Missing", &animator, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
}

struct TimingCase {
  const char* name;
  Player player;
  const char* state;
  float speed;
  float percentage;
  double percentageAfter;  // seconds after the state became current
  // Counted from the same moment as percentageAfter, so the two do not add up.
  double finishedAfter;
};
// GoogleTest finds this by overload and prints the case name in failures instead of the raw bytes
// of the struct.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class PlaybackTiming : public PlaybackFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(PlaybackTiming, ReportsCountFromTheFrameTheStateBecameCurrent) {
  const TimingCase& c = GetParam();
  Play(c.player, c.state, &animator, c.speed, c.percentage);
  // A playable state must not report inside the call; both reports come from later frames.
  EXPECT_TRUE(calls.empty());
  // Sixteen frames cover the longest expected wait of 2 s with room for the state to become
  // current.
  world.StepSeconds(4.0, kDt);

  // An assertion rather than an expectation, because the optionals are dereferenced right below.
  ASSERT_TRUE(probe.seenAt && percentageAt && finishedAt);
  EXPECT_NEAR(*percentageAt - *probe.seenAt, c.percentageAfter, 1e-6);
  EXPECT_NEAR(*finishedAt - *probe.seenAt, c.finishedAfter, 1e-6);
  EXPECT_EQ(calls.size(), 2u);
  // Only the player's own parameter is driven.
  const bool controller = c.player == Player::Controller;
  // The controller writes the speed to "AnimationSpeed" and the handler writes it to "Direction";
  // the other parameter keeps its default of 1.
  EXPECT_EQ(animator.GetFloat("AnimationSpeed"), controller ? c.speed : 1.0f);
  EXPECT_EQ(animator.GetFloat("Direction"), controller ? 1.0f : c.speed);
}

// The expected times follow from 2 s divided by the effective speed. "Open" at speed 2 through the
// controller lasts 1 s, so half is reached at 0.5 s. "Turn" through the controller ignores the 2,
// because it follows "Direction": it still lasts 2 s, and a quarter of that is 0.5 s. The names
// become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    AnimationUtilities, PlaybackTiming,
    ::testing::Values(
        TimingCase{"controller_half_of_2s", Player::Controller, "Open", 1.0f, 0.5f, 1.0, 2.0},
        TimingCase{"controller_speed_2_halves_its_state", Player::Controller, "Open", 2.0f, 0.5f, 0.5, 1.0},
        TimingCase{"controller_leaves_Direction_alone", Player::Controller, "Turn", 2.0f, 0.25f, 0.5, 2.0},
        TimingCase{"handler_half_of_2s", Player::Handler, "Turn", 1.0f, 0.5f, 1.0, 2.0},
        TimingCase{"handler_speed_2_through_Direction", Player::Handler, "Turn", 2.0f, 0.5f, 0.5, 1.0},
        TimingCase{"handler_leaves_AnimationSpeed_alone", Player::Handler, "Open", 2.0f, 0.5f, 1.0, 2.0},
        TimingCase{"whole_state_reports_percentage_first", Player::Controller, "Open", 1.0f, 1.0f, 2.0, 2.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaybackFixture, WaitsStartWhenTheStateBecomesCurrentNotAtTheRequest) {
  // A disabled animator holds the request until it runs again.
  animator.SetEnabled(false);
  Play(Player::Controller, "Open", &animator, 1.0f, 0.5f);
  // Longer than the 1 s percentage wait, so a wait counted from the request would end before the
  // probe had even seen the state.
  world.StepSeconds(1.5, kDt);
  animator.SetEnabled(true);
  world.StepSeconds(4.0, kDt);

  ASSERT_TRUE(probe.seenAt && percentageAt && finishedAt);
  EXPECT_NEAR(*percentageAt - *probe.seenAt, 1.0, 1e-6);
  EXPECT_NEAR(*finishedAt - *probe.seenAt, 2.0, 1e-6);
}

TEST_F(PlaybackFixture, AnimatorDestroyedWhileWaitingEndsTheWaitsSilently) {
  Play(Player::Controller, "Open", &animator, 1.0f, 0.5f);
  // Half a second is before both the percentage and the end of the state, so both waits are still
  // pending when the screen goes.
  world.StepSeconds(0.5, kDt);
  world.Destroy(&screen);
  // Runs past the times at which both reports would have been due.
  world.StepSeconds(3.0, kDt);
  EXPECT_TRUE(calls.empty());
}

TEST_F(PlaybackFixture, TheNewestControllerIsTheInstanceAndAWorldStartsWithoutOne) {
  EXPECT_EQ(AnimationController::Instance(), &controller);
  // Adding a second controller is enough to replace the instance; the first one stays on its
  // object.
  auto& newer = world.CreateObject("Other").AddComponent<AnimationController>();
  EXPECT_EQ(AnimationController::Instance(), &newer);
  world.Destroy(&newer.gameObject());
  world.Step(kDt);
  EXPECT_EQ(AnimationController::Instance(), nullptr) << "the older one does not take over";

  LogCapture log;
  Play(Player::Controller, "Open", &animator, 1.0f, 0.5f);
  // The state is still played, but without an instance to run the waits both callbacks come at
  // once, in the same order as for an unknown state.
  EXPECT_EQ(calls, (std::vector<std::string>{"finished", "percentage"})) << "no instance: nothing waits";
  EXPECT_TRUE(log.Contains(LogType::Error, "no instance"));
  EXPECT_TRUE(animator.WasPlayed("Open"));
}

// Uses no fixture because it needs two worlds one after the other, the first ending with its
// scope.
TEST(AnimationControllerStatics, ANewWorldClearsTheInstanceOfTheLastOne) {
  {
    World world;
    world.CreateObject("Managers").AddComponent<AnimationController>();
    ASSERT_NE(AnimationController::Instance(), nullptr);
  }
  World world;
  EXPECT_EQ(AnimationController::Instance(), nullptr);
}

TEST_F(PlaybackFixture, AnimationLengthIsTheFirstClipOfThatNameOrZero) {
  // 2 s and not 9 s: the second clip named "Open" is never reached by the lookup.
  EXPECT_EQ(AnimationController::GetAnimationLength("Open", &animator), 2.0f);
  EXPECT_EQ(AnimationController::GetAnimationLength("Turn", &animator), 2.0f);

  LogCapture log;
  EXPECT_EQ(AnimationController::GetAnimationLength("Missing", &animator), 0.0f);
  EXPECT_EQ(AnimationController::GetAnimationLength("Open", nullptr), 0.0f);
  // A missing clip and a null animator are both logged this way, and both return zero.
  EXPECT_EQ(log.Count("no clip"), 2);
}
