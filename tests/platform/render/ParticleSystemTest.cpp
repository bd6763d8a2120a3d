/*
 * Drives particle systems through simulated time and checks when they count as playing, emitting,
 * paused or stopped. The fixture builds each effect in its world and advances that world in steps
 * of 0.05 s; the tests then read the state on either side of the moment it should change. A system
 * that has emitted lasts until its duration plus its longest particle lifetime is over. Later
 * tests cover child systems, stop actions and simulated collisions.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"

namespace engine {
namespace {

class ParticleTest : public ::testing::Test {
 protected:
  // A one-shot effect: emits for `duration`, particles live `lifetime`.
  ParticleSystem& Effect(float duration, float lifetime, bool loop = false, bool playOnAwake = false,
                         Transform* parent = nullptr) {
    // The object is inactive while it is set up, so activation finds the finished settings.
    // Otherwise playOnAwake would be looked at before the caller's value was in place.
    GameObject& go = world.CreateObject(parent ? "Child" : "Effect", parent);
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main.duration = duration;
    // Lifetimes range from half to the full value, and the tests reckon with the upper end.
    ps.main.startLifetime = MinMaxCurve(lifetime * 0.5f, lifetime);
    ps.main.loop = loop;
    ps.main.playOnAwake = playOnAwake;
    go.SetActive(true);
    return ps;
  }
  void Run(double seconds) { world.StepSeconds(seconds, 0.05f); }

  World world;
};

// The end is due at 1.2 + 0.8 = 2.0 s. The checks fall at 1.0, 1.3, 1.95 and 2.05 s, since steps
// of 0.05 s cannot place it more finely.
TEST_F(ParticleTest, OneShotPlaysForDurationPlusLongestLifetime) {
  ParticleSystem& ps = Effect(1.2f, 0.8f);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_TRUE(ps.isEmitting());
  Run(1.0);
  EXPECT_TRUE(ps.isEmitting());
  EXPECT_NEAR(ps.time(), 1.0f, 1e-4f);
  Run(0.3);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // the last particles still live
  Run(0.65);
  EXPECT_TRUE(ps.isPlaying());
  Run(0.1);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isStopped());
  EXPECT_NEAR(ps.emittedByRate, 12.0f, 1e-3f);  // 10 per second for 1.2 s
}

TEST_F(ParticleTest, WithoutEmissionAOneShotEndsWithItsDuration) {
  ParticleSystem& ps = Effect(1.0f, 5.0f);
  // With nothing emitted there is no lifetime to wait for, so the end comes at 1 s, not at 6 s.
  ps.emission.rateOverTime = 0.0f;
  ps.Play();
  Run(1.05);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.emittedByRate, 0.0f);
}

TEST_F(ParticleTest, LoopingPlaysUntilStoppedThenDrains) {
  ParticleSystem& ps = Effect(1.0f, 0.5f, /*loop=*/true);
  ps.Play();
  Run(10.0);
  EXPECT_TRUE(ps.isEmitting());
  // A looping system's time starts again at each duration, so it stays below 1 even after 10 s.
  EXPECT_LT(ps.time(), 1.0f);
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  // A plain stop ends emission only; particles live up to 0.5 s more. Clearing, below, skips that
  // wait.
  Run(0.55);
  EXPECT_FALSE(ps.isPlaying());

  ps.Play();
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleTest, PauseHoldsTimeAndPlayResumes) {
  ParticleSystem& ps = Effect(1.0f, 0.5f);
  ps.Play();
  Run(0.5);
  ps.Pause();
  EXPECT_TRUE(ps.isPaused());
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  // These 5 s must not count: time is still 0.5 afterwards, which leaves 0.5 s of emission and 0.5
  // s of lifetime to run.
  Run(5.0);
  ps.Play();
  EXPECT_NEAR(ps.time(), 0.5f, 1e-4f);
  EXPECT_EQ(ps.plays, 1);  // resumed, not restarted
  Run(1.05);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleTest, TimeFollowsSimulationSpeedAndTheClockItRunsOn) {
  ParticleSystem& fast = Effect(1.0f, 0.0f);
  fast.main.simulationSpeed = 2.0f;
  ParticleSystem& real = Effect(1.0f, 0.0f);
  real.main.useUnscaledTime = true;
  ParticleSystem& game = Effect(1.0f, 0.0f);
  fast.Play();
  real.Play();
  game.Play();
  Run(0.25);
  EXPECT_NEAR(fast.time(), 0.5f, 1e-4f);
  // With the game's clock frozen, the unscaled system goes on from 0.25 s and passes its 1 s
  // duration, while the scaled one stays where it was.
  Time::SetTimeScale(0.0f);
  Run(1.0);
  EXPECT_TRUE(game.isPlaying());  // frozen with the game
  EXPECT_FALSE(real.isPlaying());
}

TEST_F(ParticleTest, PlayOnAwakePlaysOnEveryActivationAndDeactivationStops) {
  ParticleSystem& ps = Effect(1.0f, 0.5f, false, /*playOnAwake=*/true);
  EXPECT_TRUE(ps.isPlaying());
  ps.gameObject().SetActive(false);
  EXPECT_TRUE(ps.isStopped());
  ps.Play();  // nothing plays on an inactive object
  EXPECT_TRUE(ps.isStopped());
  ps.gameObject().SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
  // One play for each of the two activations; the refused call on the inactive object is not
  // counted.
  EXPECT_EQ(ps.plays, 2);
}

TEST_F(ParticleTest, PlayAndStopReachActiveChildSystems) {
  ParticleSystem& parent = Effect(1.0f, 0.5f, true);
  ParticleSystem& sparks = Effect(1.0f, 0.5f, true, false, &parent.transform());
  parent.Play();
  EXPECT_TRUE(sparks.isPlaying());
  // The first argument says whether children are stopped too; Play reaches them by default.
  parent.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(sparks.isPlaying());
  parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(sparks.isStopped());
}

TEST_F(ParticleTest, EmitPlaysAStoppedSystemUntilThoseParticlesDie) {
  ParticleSystem& ps = Effect(1.0f, 0.4f);
  ps.Emit(5);
  ps.Emit(0);
  EXPECT_EQ(ps.emitted, 5);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  Run(0.35);
  EXPECT_TRUE(ps.isPlaying());
  Run(0.1);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleTest, StopActionsRunWhenTheSystemFinishes) {
  ParticleSystem& destroyed = Effect(0.2f, 0.1f);
  destroyed.main.stopAction = ParticleSystemStopAction::Destroy;
  ParticleSystem& disabled = Effect(0.2f, 0.1f);
  disabled.main.stopAction = ParticleSystemStopAction::Disable;
  // The reference to the destroyed system must not be used after the run, so a weak handle is what
  // tells that its object is gone.
  Weak<GameObject> destroyedObject(&destroyed.gameObject());
  int finished = 0;
  disabled.Finished.Add([&] { ++finished; });
  destroyed.Play();
  disabled.Play();
  // Both systems finish at 0.2 + 0.1 = 0.3 s, within this run.
  Run(0.4);
  EXPECT_FALSE(destroyedObject);
  EXPECT_FALSE(disabled.gameObject().activeSelf());
  EXPECT_EQ(finished, 1);
}

// Records the name of the other object in each collision, which shows both who was told and about
// whom.
struct HitCounter : Component, IParticleCollisionReceiver {
  std::vector<std::string> hits;
  void OnParticleCollision(GameObject& other) override { hits.push_back(other.name()); }
};

TEST_F(ParticleTest, SimulatedCollisionRaisesTheEventAndReachesReceiversOnBothSides) {
  ParticleSystem& spray = Effect(1.0f, 1.0f);
  auto& sprayReceiver = spray.gameObject().AddComponent<HitCounter>();
  GameObject& bubble = world.CreateObject("Bubble");
  auto& bubbleReceiver = bubble.AddComponent<HitCounter>();
  bubbleReceiver.SetEnabled(false);  // collision messages reach disabled components too
  std::vector<std::string> raised;
  spray.ParticleCollided.Add([&](GameObject& other) { raised.push_back(other.name()); });

  spray.SimulateCollision(bubble);
  spray.SimulateCollision(bubble);
  EXPECT_EQ(raised, (std::vector<std::string>{"Bubble", "Bubble"}));
  EXPECT_EQ(sprayReceiver.hits, (std::vector<std::string>{"Bubble", "Bubble"}));
  EXPECT_EQ(bubbleReceiver.hits, (std::vector<std::string>{"Effect", "Effect"}));

  // Unlike a disabled component, an inactive object gets no message, so the count stays at 2.
  bubble.SetActive(false);
  spray.SimulateCollision(bubble);
  EXPECT_EQ(bubbleReceiver.hits.size(), 2u);
}

}  // namespace
}  // namespace engine
