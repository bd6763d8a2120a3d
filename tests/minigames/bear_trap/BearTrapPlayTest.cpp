// BearTrap's tools driven by touches on the activated template (the host's
// activation steps, no level flow): what each drag does, and what it must not.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/autoplay/BearTrapPlayer.h"
#include "minigames/bear_trap/BearTrapMinigameManager.h"
#include "minigames/bear_trap/BearTrapTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/minigames/common/ActivatedGame.h"

namespace bear_trap_test {
namespace {

namespace Game = MiniGames::BearTrap_Minigame::BearTrapScripts;
namespace Scene = Game::BearTrapScene;
using engine::sdk::HapticTypes;

class BearTrapPlayTest : public minigame_test::ActivatedGameTest<Game::BearTrapMinigameManager> {
 protected:
  // Tests edit these before Start, since the template is built from them there. Later they serve
  // as the source of the expected times and limits.
  Game::BearTrapSettings settings;
  Game::BearTrapLevelManager* level = nullptr;
  int stages = 0;

  // The level exists only after activation, so the stage counter is hooked up here and not in a
  // constructor. If no level came up, the assertion leaves this helper before the null pointer is
  // used.
  void Start(int variant = 0) {
    Activate(Game::BearTrapTemplate(settings), variant);
    level = manager->CurrentLevel();
    ASSERT_NE(level, nullptr);
    level->_resolver.Get()->OnResolvePhaseComplete.Add([this] { ++stages; });
  }

  // One finger pressed, moved by `step` pixels for `frames` frames, kept down.
  void Drag(engine::Vector2 from, engine::Vector2 step, int frames) {
    Touches().TouchDown(0, from);
    StepFrames();
    // Positions are worked out from the starting point, so no error adds up. From (540, 960) with
    // a step of (0, -30), ten frames end at y = 660.
    for (int i = 1; i <= frames; ++i) {
      Touches().TouchMove(0, from + step * static_cast<float>(i));
      StepFrames();
    }
    // The finger is lifted where the last move left it, so the release adds no movement of its
    // own.
    Touches().TouchUp(0, from + step * static_cast<float>(frames));
    StepFrames();
  }
  // Uses the times of the first level, so it fits tests that start variant 0. The extra 0.1 s
  // covers the rounding to frames.
  void WaitForArm() { StepSeconds(settings.levels[0].enterAnimWaitTime + settings.resolver._initTime + 0.1); }

  Game::BearTrapResolverController& Resolver() { return *level->_resolver.Get(); }
  float JawAngle(bool left) {
    auto& trap = Resolver()._resolverBehaviour;
    engine::GameObject* jaw = (left ? trap._leftPart : trap._rightPart)._piece.Get();
    float z = jaw->transform().localEulerAngles().z;
    // Angles are read in the range 0 to 360, so a jaw turned slightly the other way shows up as,
    // say, 350. Mapping that to -10 lets the tests compare both jaws around 0.
    return z > 180 ? z - 360 : z;
  }
  int HapticCount(HapticTypes type) {
    int n = 0;
    // Counts over the whole recording, not since the last call, so a test takes a count beforehand
    // and compares against it.
    for (HapticTypes t : world.Get<engine::sdk::Haptics>().Recorder().Patterns()) n += t == type ? 1 : 0;
    return n;
  }
  engine::SkinnedMeshRenderer& Leg() { return *world.Find(Scene::Leg)->GetComponent<engine::SkinnedMeshRenderer>(); }
};

TEST_F(BearTrapPlayTest, UpwardDragsTurnOnlyTheArmAndDownwardDragsOpenTheJaws) {
  Start();
  WaitForArm();
  const engine::Vector2 centre{540, 960};
  Drag(centre, {0, 30}, 10);
  EXPECT_NEAR(JawAngle(true), 0.0f, 1e-3);
  EXPECT_NEAR(JawAngle(false), 0.0f, 1e-3);
  // The same distance as the drag before, but downward. The jaws did not move for the first and do
  // for this one, so the direction decides and not the length.
  Drag(centre, {0, -30}, 10);
  EXPECT_GT(JawAngle(true), 1.0f);
  EXPECT_LT(Resolver().TargetAngle().x, -1.0f) << "the arm follows the drag down";
}

TEST_F(BearTrapPlayTest, TheFirstJawAtItsOpenAngleEndsTheTrapStageAndOpensTheOther) {
  settings.levels[0].rightJaw.openAngle = 80.0f;  // only the left jaw can get there
  Start();
  WaitForArm();
  // Each round drags 12 x 40 = 480 pixels down to open the jaw and then 480 up to bring the arm
  // back for the next stroke. The limit of 40 rounds turns a jaw that never opens into a failure
  // instead of an endless loop.
  for (int stroke = 0; stroke < 40 && !Resolver().IsDisabled(); ++stroke) {
    Drag({540, 1400}, {0, -40}, 12);
    Drag({540, 900}, {0, 40}, 12);
  }
  ASSERT_TRUE(Resolver().IsDisabled()) << "the left jaw never opened";
  // The finish time of the trap stage and the start time of the next one run one after the other,
  // so both are waited out.
  StepSeconds(settings.resolver._resolveFinishTime + settings.resolver._initTime + 0.2);
  // The right jaw could not reach its own angle, so standing at its completed rotation shows that
  // the end of the stage turned it there.
  EXPECT_NEAR(JawAngle(false), settings.levels[0].rightJaw.completedRotation.z, 0.5f);
  EXPECT_EQ(stages, 1);
  EXPECT_EQ(world.Find(Scene::Resolver), nullptr) << "the lever is put away";
  // Touches now belong to the roller: the arm no longer turns.
  const engine::Vector3 target = Resolver().TargetAngle();
  // An upward drag is used because it turned the arm in the trap stage. An unchanged target
  // therefore means the arm no longer listens.
  Drag({540, 900}, {0, 40}, 5);
  EXPECT_EQ(Resolver().TargetAngle(), target);
}

TEST_F(BearTrapPlayTest, SlowRollerDragsHealNothingButStillGiveHaptics) {
  // With a wound right under the resting roller, the roller is already over it, and the speed of
  // the drag is the one thing that can stop the healing.
  settings.levels[0].woundHeights = {0.0f, 1.0f};  // the first under the roller's rest place
  Start();
  clinic::autoplay::BearTrapPlayer player;
  // Trap stage by the player, then hand over to slow drags.
  for (int i = 0; i < 60 * 20 && world.Find(Scene::RollerParent) == nullptr; ++i) {
    // The player works the lever until the roller appears in the world, for at most 20 s at 60
    // frames a second.
    player.Step(world);
    StepFrames();
  }
  Touches().TouchUp(0, {540, 960});
  StepSeconds(settings.roller._initTime + 0.2);
  // The trap stage may have given the same haptic, so the later check asks for more than this
  // count.
  const int rigid = HapticCount(HapticTypes::RigidImpact);
  // One pixel per frame, back and forth over the first wound: below the threshold.
  Touches().TouchDown(0, {540, 960});
  StepFrames();
  for (int i = 1; i <= 60; ++i) {
    // The position swings between 961 and 960, so the finger moves on each frame but never by more
    // than one pixel and the roller stays over the wound.
    Touches().TouchMove(0, {540, 960.0f + static_cast<float>(i % 2)});
    StepFrames();
  }
  EXPECT_EQ(Leg().GetBlendShapeWeight(0), 0.0f);
  EXPECT_GT(HapticCount(HapticTypes::RigidImpact), rigid);
}

TEST_F(BearTrapPlayTest, DragsWithTheRollerParkedAtItsLowerLimitNeitherHealNorGiveHaptics) {
  // Puts the first wound exactly where the roller is stopped, so a roller that is merely held
  // there would heal it if position alone counted.
  settings.levels[0].woundHeights = {settings.roller._minYClamp, 1.0f};  // the first under the lower limit
  Start();
  clinic::autoplay::BearTrapPlayer player;
  for (int i = 0; i < 60 * 20 && world.Find(Scene::RollerParent) == nullptr; ++i) {
    player.Step(world);
    StepFrames();
  }
  Touches().TouchUp(0, {540, 960});
  StepSeconds(settings.roller._initTime + 0.2);
  // Down past the limit, then held until the smoothing has parked the roller there.
  Touches().TouchDown(0, {540, 1500});
  StepFrames();
  for (int i = 1; i <= 20; ++i) {
    // Twenty steps of 40 pixels take the finger from 1500 to 700, further than the roller can
    // follow.
    Touches().TouchMove(0, {540, 1500.0f - 40.0f * static_cast<float>(i)});
    StepFrames();
  }
  StepSeconds(2.0);
  auto& roller = *level->_roller.Get();
  ASSERT_NEAR(world.Find(Scene::RollerParent)->transform().position().y, settings.roller._minYClamp, 1e-3);
  EXPECT_TRUE(roller.IsOnClampEdge());
  // Both baselines are taken once the roller is parked, because the way down may have healed the
  // wound and given haptics already.
  const std::size_t haptics = world.Get<engine::sdk::Haptics>().Recorder().Patterns().size();
  const float weight = Leg().GetBlendShapeWeight(0);
  for (int i = 1; i <= 100; ++i) {
    // Carries on from 700 without lifting the finger, at 10 pixels a frame. That is ten times the
    // slow drag of the test above, so it is the limit and not a low speed that keeps the roller
    // silent.
    Touches().TouchMove(0, {540, 700.0f - 10.0f * static_cast<float>(i)});
    StepFrames();
  }
  EXPECT_EQ(world.Get<engine::sdk::Haptics>().Recorder().Patterns().size(), haptics);
  EXPECT_EQ(Leg().GetBlendShapeWeight(0), weight);
}

TEST_F(BearTrapPlayTest, AStoppedWoundKeepsItsWeightAndResumesForTheRestOfItsTime) {
  Start();
  auto& wound = *world.Find("Wound_0")->GetComponent<Game::BearTrapWoundedBlend>();
  // Starting at 40 shows that blending goes on from the weight it finds instead of from 0.
  Leg().SetBlendShapeWeight(0, 40.0f);
  int completed = 0;
  wound.SetBlendShape(1.0f, [&] { ++completed; });
  StepSeconds(0.3);
  wound.StopBlending();
  const float stoppedAt = Leg().GetBlendShapeWeight(0);
  EXPECT_GT(stoppedAt, 40.0f);
  StepSeconds(0.5);
  EXPECT_EQ(Leg().GetBlendShapeWeight(0), stoppedAt) << "a stopped wound keeps its weight";
  // The rest of the way takes its share of the time: (100 - w) / 100 s, not w / 100 s.
  const double restTime = (100.0f - stoppedAt) / 100.0f;
  // The full time of 1 s is passed again, and the wound works out its own share of it. Stopped at
  // 70, for example, it needs 0.3 s more. The two runs that follow end 0.05 s before and after
  // that moment.
  wound.SetBlendShape(1.0f, [&] { ++completed; });
  StepSeconds(restTime - 0.05);
  EXPECT_EQ(completed, 0);
  StepSeconds(0.1);
  // Both calls passed a callback and one completion is counted, so the one from the stopped blend
  // was never called.
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(wound.IsCompleted());
  // And a fresh wound at weight 0 takes the whole time instead of none.
  auto& fresh = *world.Find("Wound_1")->GetComponent<Game::BearTrapWoundedBlend>();
  fresh.SetBlendShape(1.0f, [&] { ++completed; });
  StepSeconds(0.9);
  EXPECT_FALSE(fresh.IsCompleted());
  StepSeconds(0.15);
  EXPECT_TRUE(fresh.IsCompleted());
}

TEST_F(BearTrapPlayTest, ThreeWoundsTheRollerStageEndsAtTheSecondAndTheSockNeverRollsBack) {
  // The test relies on the second level having three wounds. With two, healing them all would look
  // the same as stopping at the second.
  ASSERT_EQ(settings.levels[1].woundHeights.size(), 3u);
  Start(1);
  clinic::autoplay::BearTrapPlayer player;
  for (int i = 0; i < 60 * 40 && world.Find(Scene::Sock) == nullptr; ++i) {
    player.Step(world);
    StepFrames();
  }
  ASSERT_NE(world.Find(Scene::Sock), nullptr);
  int healed = 0;
  // A wound counts as healed at full weight, so one that was only partly treated when the stage
  // ended is left out.
  for (int i = 0; i < 3; ++i) healed += Leg().GetBlendShapeWeight(i) >= 100.0f ? 1 : 0;
  EXPECT_EQ(healed, 2);
  Touches().TouchUp(0, {540, 960});
  StepFrames();
  auto& sock = *world.Find(Scene::Sock)->GetComponent<engine::SkinnedMeshRenderer>();
  Drag({540, 1200}, {0, -40}, 10);
  // The sock starts at 100 and pulling it up lowers the weight. Compared exactly, this catches
  // even a slight move the wrong way.
  EXPECT_EQ(sock.GetBlendShapeWeight(0), 100.0f) << "dragging the sock down does nothing";
  Drag({540, 600}, {0, 40}, 10);
  // Ten moves of 40 pixels make 400 pixels, each worth one blend step. With a step of 0.1, for
  // example, the weight would fall to 60.
  EXPECT_NEAR(sock.GetBlendShapeWeight(0), 100.0f - 400.0f * settings.levels[1].sockBlendStep, 0.01f);
}

TEST_F(BearTrapPlayTest, WithoutLevelsTheGameLogsAndDoesNotStart) {
  settings.levels.clear();
  // Activates the template directly, because Start asserts that a level exists and here there must
  // be none.
  Activate(Game::BearTrapTemplate(settings));
  StepSeconds(1);
  EXPECT_TRUE(log.Contains("no levels"));
  EXPECT_EQ(manager->CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace bear_trap_test
