// The kit's small template parts: a drawn object and particles that wait to be played.
#include <gtest/gtest.h>

#include "minigames/common/TemplateBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace template_parts_test {
namespace {

class TemplateBuilderPartsTest : public clinic::testing::TestWorld {};

TEST_F(TemplateBuilderPartsTest, IdleParticlesWaitUnderTheirParentUntilPlayedAndMeshedDrawsTheMesh) {
  auto& parent = world.CreateObject("Tool");
  auto& particles = MiniGames::Common::IdleParticles(world, parent, "Spray");
  EXPECT_EQ(particles.transform().parent(), &parent.transform());
  world.Step(FrameTime);
  EXPECT_FALSE(particles.isPlaying());
  particles.Play();
  EXPECT_TRUE(particles.isPlaying());
  EXPECT_EQ(MiniGames::Common::Meshed(parent, "Saw").GetComponent<engine::MeshRenderer>()->mesh, "Saw");
}

}  // namespace
}  // namespace template_parts_test
