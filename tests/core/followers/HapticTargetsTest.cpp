// The haptic relays: particle-hit targets and the event-bound vibration calls,
// read back from the haptics stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/followers/BubbleTriggerPoint.h"
#include "core/followers/VibrationTriggerWithEvent.h"
#include "core/gamedata/GameDataManager.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdk/haptics/Haptics.h"

using engine::sdk::HapticCall;
using engine::sdk::HapticCallKind;
using engine::sdk::HapticTypes;
using MiniGames::TattooCleaning_Minigame::TattooCleaningScripts::BubbleTriggerPoint;
using MiniGameSystem::Managers::GameDataManager;
using MiniGameSystem::Utilities::VibrationTriggerWithEvent;

namespace {

// A power of two is exact in binary floating point, so 0.25 s is 16 whole frames and the timeline
// below does not drift by a frame.
constexpr float kDt = 1.0f / 64.0f;

// A world whose player has vibration on (the saved default).
struct HapticWorld : ::testing::Test {
  engine::World world;
  HapticWorld() { world.CreateObject("GameDataManager").AddComponent<GameDataManager>().Initialize(); }

  // Set-up calls are dropped so that counts and indices in the tests cover effects alone. The
  // result is a copy, and later calls do not show up in it.
  std::vector<HapticCall> Played() {
    std::vector<HapticCall> calls = world.Get<engine::sdk::Haptics>().Recorder().Calls();
    std::erase_if(calls, [](const HapticCall& c) { return c.kind == HapticCallKind::SetUp; });
    return calls;
  }
};

// Stands in for the mesh painter: only its enabled flag matters here.
struct Painter : engine::Component {};

// Wires a point that needs three particle hits. The private-looking fields are filled by hand
// before the constructor steps the world, so the first frame already sees a complete component.
struct BubblePoint : HapticWorld {
  engine::GameObject& point = world.CreateObject("Point");
  engine::SphereCollider& collider = point.AddComponent<engine::SphereCollider>();
  BubbleTriggerPoint& bubblePoint = point.AddComponent<BubbleTriggerPoint>();
  engine::ParticleSystem& bubbles = world.CreateObject("Bubbles").AddComponent<engine::ParticleSystem>();
  Painter& painter = world.CreateObject("Painter").AddComponent<Painter>();
  engine::ParticleSystem& spray = world.CreateObject("Spray").AddComponent<engine::ParticleSystem>();
  int triggered = 0;

  BubblePoint() {
    // The bubbles are kept silent and the painter disabled from the start, so a playing system or
    // an enabled painter later can be put down to the trigger.
    bubbles.main.playOnAwake = false;
    bubbles.Stop();
    painter.SetEnabled(false);
    bubblePoint._collider = &collider;
    bubblePoint._totalParticleHit = 3;
    bubblePoint._bubbles = &bubbles;
    bubblePoint._painter = &painter;
    bubblePoint.OnBubbleTriggered.Add([this] { ++triggered; });
    world.Step(kDt);
  }
  // Hits a quarter second apart, so the haptic lock never drops one.
  void Hit() {
    spray.SimulateCollision(point);
    world.StepSeconds(0.25, kDt);
  }
};

}  // namespace

// The third hit is time zero. The painter is still off at 1.75 s, on at 2.25 s and off again at
// 2.75 s, which brackets the painting without fixing its exact frames.
TEST_F(BubblePoint, TheQuotaFiresOnceStopsTheHitsAndPaintsForAMomentLater) {
  Hit();
  Hit();
  EXPECT_EQ(triggered, 0);
  EXPECT_EQ(Played().size(), 2u);

  // Calls the spray directly because Hit would let a quarter second pass; the effects must be
  // there at the moment of the hit.
  spray.SimulateCollision(point);
  EXPECT_EQ(triggered, 1);
  EXPECT_TRUE(bubbles.isPlaying());
  EXPECT_FALSE(collider.enabled());
  ASSERT_EQ(Played().size(), 3u);
  // The hit that fills the quota feels the same as the two before it.
  for (const HapticCall& c : Played()) {
    EXPECT_EQ(c.kind, HapticCallKind::Transient);
    EXPECT_FLOAT_EQ(c.intensity, 0.25f);
    EXPECT_FLOAT_EQ(c.sharpness, 0.5f);
  }

  world.StepSeconds(0.5, kDt);
  Hit();  // the collider is off: nothing reaches the point
  EXPECT_EQ(triggered, 1);
  EXPECT_EQ(bubblePoint.ParticleHits(), 3);
  EXPECT_EQ(Played().size(), 3u);

  world.StepSeconds(1.0, kDt);  // 1.75 s after the third hit
  EXPECT_FALSE(painter.enabled());
  world.StepSeconds(0.5, kDt);  // 2.25 s
  EXPECT_TRUE(painter.enabled());
  world.StepSeconds(0.5, kDt);  // 2.75 s
  EXPECT_FALSE(painter.enabled());
}

// Hits made while the flag is off are lost and not saved up: after three of them the first counted
// hit gives 1, not 4. They do not vibrate either.
TEST_F(BubblePoint, HitsCountOnlyWhileCollisionIsEnabled) {
  bubblePoint._collisionEnabled = false;
  Hit();
  Hit();
  Hit();
  EXPECT_EQ(bubblePoint.ParticleHits(), 0);
  EXPECT_TRUE(Played().empty());
  bubblePoint._collisionEnabled = true;
  Hit();
  EXPECT_EQ(bubblePoint.ParticleHits(), 1);
}

namespace {

// An empty expected list means the call must reach the haptics with nothing at all.
struct RelayCase {
  const char* name;
  std::function<void(VibrationTriggerWithEvent&)> call;
  std::vector<HapticCall> expected;
};

void PrintTo(const RelayCase& c, std::ostream* os) { *os << c.name; }

// Fields not set by these builders keep their defaults, and the test compares them as well. A
// transient that came with a pattern type or the threaded option would therefore fail.
HapticCall Transient(float intensity, float sharpness) {
  HapticCall c;
  c.kind = HapticCallKind::Transient;
  c.intensity = intensity;
  c.sharpness = sharpness;
  return c;
}

HapticCall Pattern(HapticTypes type) {
  HapticCall c;
  c.kind = HapticCallKind::Pattern;
  c.type = type;
  return c;
}

// The threaded option is set here because the relay is expected to ask for it on updates.
HapticCall ThreadedUpdate(float intensity, float sharpness) {
  HapticCall c;
  c.kind = HapticCallKind::ContinuousUpdate;
  c.intensity = intensity;
  c.sharpness = sharpness;
  c.options.threaded = true;
  return c;
}

HapticCall StopAll() {
  HapticCall c;
  c.kind = HapticCallKind::StopAll;
  return c;
}

struct VibrationRelay : HapticWorld, ::testing::WithParamInterface<RelayCase> {};

}  // namespace

// No frame is stepped between the call and the read, so the relay has to pass the effect on at
// once.
TEST_P(VibrationRelay, PlaysThroughTheVibrationManager) {
  VibrationTriggerWithEvent& relay = world.CreateObject("Relay").AddComponent<VibrationTriggerWithEvent>();
  GetParam().call(relay);
  const std::vector<HapticCall> played = Played();
  const std::vector<HapticCall>& expected = GetParam().expected;
  // Stops the test on a length mismatch, which keeps the loop from indexing past the end of the
  // expected list.
  ASSERT_EQ(played.size(), expected.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(played[i].kind, expected[i].kind) << i;
    EXPECT_EQ(played[i].type, expected[i].type) << i;
    EXPECT_FLOAT_EQ(played[i].intensity, expected[i].intensity) << i;
    EXPECT_FLOAT_EQ(played[i].sharpness, expected[i].sharpness) << i;
    EXPECT_EQ(played[i].options.threaded, expected[i].options.threaded) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, VibrationRelay,
    ::testing::Values(
        RelayCase{
            "TypedHaptic", [](auto& r) { r.TriggerVibration(HapticTypes::Success); }, {Pattern(HapticTypes::Success)}},
        RelayCase{"TransientUpIsSharp", [](auto& r) { r.TriggerTransientHapticUp(0.7f); }, {Transient(0.7f, 1.0f)}},
        RelayCase{"TransientDownIsSoft", [](auto& r) { r.TriggerTransientHapticDown(0.7f); }, {Transient(0.7f, 0.3f)}},
        RelayCase{"ContinuousStartPlaysNothing", [](auto& r) { r.TriggerContinuousHaptic(0.4f); }, {}},
        RelayCase{"ContinuousUpdateIsThreadedAtAFixedIntensity",
                  [](auto& r) { r.UpdateContinuousHaptic(0.6f); },
                  {ThreadedUpdate(0.3f, 0.6f)}},
        RelayCase{"ContinuousStopStopsEverything", [](auto& r) { r.StopContinuousHaptic(); }, {StopAll()}}),
    [](const ::testing::TestParamInfo<RelayCase>& info) { return std::string(info.param.name); });
