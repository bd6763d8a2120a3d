// Stopping a scene's own tweens leaves everyone else's running.
#include <gtest/gtest.h>

#include "minigames/common/OwnTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "tests/support/TestWorld.h"

namespace {

// Puts tweens on both sides of one boundary, a scene root and everything nested under it, and
// cancels from the root. The moved object sits two levels down, so the cancel has to reach past
// direct children, and a delayed call with no owner stands for tweens that belong to nobody.
class OwnTweensTest : public clinic::testing::TestWorld {};

TEST_F(OwnTweensTest, OnlyTweensOwnedInsideTheTreeAreCancelled) {
  engine::GameObject& scene = world.CreateObject("Scene");
  engine::GameObject& deep = world.CreateObject("Deep", &world.CreateObject("Mid", &scene.transform()).transform());
  engine::GameObject& outside = world.CreateObject("Outside");
  int completed = 0;
  const auto own = engine::Tween::MoveX(deep, 1.0f, 1.0f).SetOnComplete([&] { ++completed; });
  const auto ownCall = engine::Tween::DelayedCall(scene, 1.0f, [&] { ++completed; });
  const auto other = engine::Tween::MoveX(outside, 1.0f, 1.0f);
  const auto ownerless = engine::Tween::DelayedCall(1.0f, [] {});

  MiniGames::Common::CancelTweensUnder(scene);

  EXPECT_FALSE(own.IsAlive());
  EXPECT_FALSE(ownCall.IsAlive());
  EXPECT_TRUE(other.IsAlive());
  EXPECT_TRUE(ownerless.IsAlive());
  // Runs past the 1 s length: a cancelled tween that still finished would raise completed here.
  StepSeconds(1.5);
  EXPECT_EQ(completed, 0) << "cancelled without their completions";
  EXPECT_FLOAT_EQ(outside.transform().position().x, 1.0f);
}

}  // namespace
