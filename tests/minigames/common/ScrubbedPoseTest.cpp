// A scrubbed pose follows its animator's float through keyed poses: linear
// between keys, held beyond the ends, exactly the key's pose on a key.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "minigames/common/ScrubbedPose.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;
using MiniGames::Common::PoseKey;
using MiniGames::Common::ScrubbedPose;

// Checks keyed poses twice: first the lookup alone, as a table of values against these three keys,
// then a live object whose animator float drives the same keys. Fields a key leaves out take
// PoseKey's defaults, so the first key is the rest pose and the last one moves back and shrinks to
// nothing while keeping the second key's angle.
const std::vector<PoseKey> Keys{
    {.at = 0.0f},
    {.at = 0.4f, .angles = {0.0f, 0.0f, 40.0f}},
    {.at = 1.0f, .position = {0.0f, 0.0f, -0.6f}, .angles = {0.0f, 0.0f, 40.0f}, .scale = {0.0f, 0.0f, 0.0f}}};

struct PoseCase {
  const char* name;
  float value;
  PoseKey expected;
};

// Lets a failing case print its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PoseCase& c) { return out << c.name; }

class PoseAtTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(PoseAtTest, TheValueFindsItsPose) {
  const PoseCase& c = GetParam();
  const PoseKey pose = ScrubbedPose::PoseAt(Keys, c.value);
  // Only position, angles and scale are compared; the key's own time is not, and the halfway cases
  // leave it at its default.
  EXPECT_LT(glm::length(pose.position - c.expected.position), 1e-5f);
  EXPECT_LT(glm::length(pose.angles - c.expected.angles), 1e-4f);
  EXPECT_LT(glm::length(pose.scale - c.expected.scale), 1e-5f);
}

// Halfway is measured between neighbouring keys, not over the whole range: 0.2 is half of 0 to
// 0.4, giving 20 of 40 degrees, and 0.7 is (0.7 - 0.4) / 0.6 = 0.5 of the last span, giving z =
// -0.3 and scale 0.5.
INSTANTIATE_TEST_SUITE_P(
    Values, PoseAtTest,
    ::testing::Values(
        PoseCase{"BelowTheFirst", -1.0f, Keys[0]}, PoseCase{"OnTheFirst", 0.0f, Keys[0]},
        PoseCase{"HalfwayToTheSecond", 0.2f, {.angles = {0.0f, 0.0f, 20.0f}}}, PoseCase{"OnTheSecond", 0.4f, Keys[1]},
        PoseCase{"HalfwayToTheLast",
                 0.7f,
                 {.position = {0.0f, 0.0f, -0.3f}, .angles = {0.0f, 0.0f, 40.0f}, .scale = {0.5f, 0.5f, 0.5f}}},
        PoseCase{"OnTheLast", 1.0f, Keys[2]}, PoseCase{"BeyondTheLast", 3.0f, Keys[2]}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

using ScrubbedPoseTest = clinic::testing::TestWorld;

TEST_F(ScrubbedPoseTest, TheObjectTakesThePoseOfItsAnimatorsFloatFromTheMomentItIsShown) {
  engine::GameObject& holder = world.CreateObject("Holder");
  auto& animator = holder.AddComponent<engine::Animator>(MiniGames::Common::ScrubbedController("Scrubbed", "Progress"));
  engine::GameObject& model = world.CreateObject("Model", &holder.transform());
  model.SetActive(false);
  auto& pose = model.AddComponent<ScrubbedPose>();
  pose._animator = &animator;
  pose._parameter = "Progress";
  pose._keys = Keys;
  // Set while the model is still inactive, so the pose has a value to take at the moment of
  // activation; the check after it runs before any frame is stepped.
  animator.SetFloat("Progress", 1.0f);
  model.SetActive(true);
  EXPECT_EQ(model.transform().localScale(), Vector3(0.0f, 0.0f, 0.0f)) << "no frame shows it in its rest pose first";
  animator.SetFloat("Progress", 0.7f);
  // A later change of the float reaches the transform through a frame, unlike the first pose.
  StepFrames();
  EXPECT_NEAR(model.transform().localPosition().z, -0.3f, 1e-5f);
  EXPECT_NEAR(model.transform().localScale().x, 0.5f, 1e-5f);
}

}  // namespace
