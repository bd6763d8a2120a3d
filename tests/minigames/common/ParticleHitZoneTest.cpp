// Where an emitter's particles land: every particle emitted hits each target
// inside the zone once, targets outside or switched off take none.
#include <gtest/gtest.h>

#include "minigames/common/ParticleHitZone.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using MiniGames::Common::ParticleHitZone;

// Counts collision messages on box targets placed in and around a zone that rides on a particle
// emitter. The fixture stops the emitter and sets its rate before handing it to the zone, so a
// test decides when emission starts. Each target keeps its own count, which lets a test compare
// targets hit by the same spray.
class Target : public engine::Component, public engine::IParticleCollisionReceiver {
 public:
  int hits = 0;
  void OnParticleCollision(engine::GameObject& /*other*/) override { ++hits; }
};

class ParticleHitZoneTest : public clinic::testing::TestWorld {
 protected:
  engine::GameObject& emitter = world.CreateObject("Spray");
  engine::ParticleSystem& particles = emitter.AddComponent<engine::ParticleSystem>();
  engine::GameObject& zoneObject = world.CreateObject("Zone", &emitter.transform());

  void SetUp() override {
    particles.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    particles.emission.rateOverTime = 20.0f;
    // A unit box reaches 0.5 from its centre, so targets at 0.2 lie inside and the one at x = 3
    // lies outside.
    MiniGames::Common::KinematicTrigger<engine::BoxCollider>(zoneObject).size = {1.0f, 1.0f, 1.0f};
    zoneObject.AddComponent<ParticleHitZone>()._particles = &particles;
  }
  Target& TargetAt(engine::Vector3 at) {
    engine::GameObject& object = world.CreateObject("Target");
    object.transform().SetPosition(at);
    MiniGames::Common::BoxTrigger(object, {0.2f, 0.2f, 0.2f});
    return object.AddComponent<Target>();
  }
};

TEST_F(ParticleHitZoneTest, EachParticleEmittedHitsEveryLiveTargetInsideOnce) {
  Target& inside = TargetAt({0.2f, 0.0f, 0.0f});
  Target& alsoInside = TargetAt({-0.2f, 0.1f, 0.0f});
  Target& outside = TargetAt({3.0f, 0.0f, 0.0f});
  Target& switchedOff = TargetAt({0.0f, -0.2f, 0.0f});
  StepFrames(2);
  // Switched off only after two frames with its collider on, so the test covers a target that was
  // live first and not one that never was.
  switchedOff.gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
  StepSeconds(0.5);
  EXPECT_EQ(inside.hits, 0) << "nothing is emitted while the system is stopped";

  particles.Play();
  StepSeconds(1.0);
  particles.Stop();
  StepSeconds(0.5);
  // 20 particles a second for 1 s gives 20 hits; the margin of one allows for emission falling on
  // a frame's edge.
  EXPECT_NEAR(inside.hits, 20, 1);
  EXPECT_EQ(alsoInside.hits, inside.hits);
  EXPECT_EQ(outside.hits, 0);
  EXPECT_EQ(switchedOff.hits, 0);

  // Moved away from the target, the spray's particles land elsewhere.
  emitter.transform().SetPosition({5.0f, 5.0f, 0.0f});
  // The zone is the emitter's child and has moved with it, so the earlier count must hold while
  // new particles are emitted.
  const int before = inside.hits;
  particles.Play();
  StepSeconds(0.5);
  EXPECT_EQ(inside.hits, before);
}

}  // namespace
