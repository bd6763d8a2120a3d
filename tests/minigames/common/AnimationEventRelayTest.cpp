// An animation-event relay answers only the clip event it is named for.
#include <memory>

#include <gtest/gtest.h>

#include "minigames/common/AnimationEventRelay.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace MiniGames::Common;

// A half-second clip with two events plays on an Animator, and a relay beside it, named for
// AnimationEnd, listens. The test steps time past each event in turn and counts how often
// OnRelayed is raised.
class HandRelay : public AnimationEventRelay {
 public:
  HandRelay() : AnimationEventRelay("AnimationEnd") {}
};

class AnimationEventRelayTest : public clinic::testing::TestWorld {};

TEST_F(AnimationEventRelayTest, TheClipsEventOfItsNameRaisesItsEventOnce) {
  auto controller = std::make_shared<engine::AnimatorController>("Hand");
  controller->AddClip(Clip("HandSqueeze", 0.5f).AddEvent(0.5f, "Squeezed").AddEvent(1.0f, "AnimationEnd"));
  controller->AddState(OnceState("Squeeze", "HandSqueeze"));
  engine::GameObject& hand = world.CreateObject("Hand");
  hand.AddComponent<engine::Animator>(controller);
  auto& relay = hand.AddComponent<HandRelay>();
  int ends = 0;
  relay.OnRelayed.Add([&] { ++ends; });
  // Event times are fractions of the clip: Squeezed falls at 0.25 s and AnimationEnd at 0.5 s, so
  // 0.4 s passes only the first.
  StepSeconds(0.4);
  EXPECT_EQ(ends, 0) << "another event of the clip";
  StepSeconds(1.0);
  EXPECT_EQ(ends, 1);
}

}  // namespace
