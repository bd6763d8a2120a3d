// BugTherapy played through touches by the scripted player, in the template
// activated as the host does it.
#include "tests/minigames/bug_therapy/BugTherapyFixture.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"

namespace bug_test {
namespace {

TEST_F(BugTherapyTest, AWholeLevelPaysTwoStagesAndFinishesWithItsDelay) {
  Start(0);
  Player player;
  ASSERT_TRUE(PlayUntilDone(player)) << "stuck in " << player.PhaseName(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp());
  // Up to the end of the finish delay, where the host takes the game off the screen.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 2.0));

  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
  ASSERT_EQ(closingTimes.size(), 1u);
  ASSERT_EQ(delayedTimes.size(), 1u);
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 1.5, 0.05);
  // Tools arrive, 5 s of spray, 1 s of grip, tapes and 0.75 s of plaster.
  EXPECT_LT(closingTimes[0], 20.0);
  EXPECT_TRUE(manager->IsFinished());
  EXPECT_EQ(Gameplay().CurrentToolIndex(), 3);
  EXPECT_EQ(Icons().PassedIcons(), 3);
  auto* doctor = root->GetComponentInChildren<Game::DoctorBehaviour>(true);
  EXPECT_EQ(doctor->_animator->CountCalls(engine::AnimatorCallKind::SetTrigger, "Clap"), 3);
  // The wound closed under the plaster.
  EXPECT_FLOAT_EQ(Wound()._wound->GetBlendShapeWeight(0), 0.0f);
  EXPECT_GT(Plaster()._plasterBand->GetBlendShapeWeight(0), 60.0f);
}

TEST_F(BugTherapyTest, SprayReleasedHalfwayFinishesTheRestInTheRemainingTime) {
  Player::Options options;
  options.sprayPauseAfter = 2.0f;
  options.sprayPauseSeconds = 1.0f;
  Player player(options);
  Start(0);

  ASSERT_TRUE(PlayUntilPhase(player, Phase::SprayPaused));
  Frame(&player);  // the lift reaches the game
  const float fillAtRelease = Bug().Fill();
  const engine::Color tintAtRelease = Bug()._bugRenderer->material().color();
  EXPECT_GT(fillAtRelease, 0.2f);
  EXPECT_LT(fillAtRelease, 0.8f);
  Run(0.8);
  EXPECT_FLOAT_EQ(Bug().Fill(), fillAtRelease) << "the bar stops where the spray stopped";
  EXPECT_TRUE(Bug()._bugRenderer->material().color() == tintAtRelease) << "so does the tint";
  EXPECT_EQ(Gameplay().CurrentToolIndex(), 0);

  ASSERT_TRUE(PlayUntilPhase(player, Phase::Spraying));
  const double pressedAgain = Now();
  ASSERT_TRUE(RunUntil([&] { return Gameplay().CurrentToolIndex() == 1; }, 10.0, &player));
  // The second press sprays only what was left: fill x 5 s (the press lands a frame later).
  EXPECT_NEAR(Now() - pressedAgain, fillAtRelease * 5.0, 0.1);
  ASSERT_TRUE(PlayUntilDone(player));
  EXPECT_EQ(Total(scored), 100);
}

TEST_F(BugTherapyTest, TweezersLiftedBeforeTheGripLeaveTheBugOnTheSkin) {
  Player::Options options;
  options.liftTweezersAfter = 0.3f;
  Player player(options);
  Start(0);

  ASSERT_TRUE(PlayUntilPhase(player, Phase::WaitGrab));
  engine::Transform* skin = Bug()._bug->transform().parent();
  const engine::Vector3 bugAt = Bug()._bug->transform().position();
  Frame(&player);
  // The lift came before the grip: nothing is dropped and the bug stays put.
  EXPECT_FALSE(Picker()._bugPicked);
  EXPECT_FALSE(Picker()._bugReleased);
  EXPECT_EQ(Bug()._bug->transform().parent(), skin);
  EXPECT_NEAR(glm::length(Bug()._bug->transform().position() - bugAt), 0.0f, 1e-5f);
  EXPECT_EQ(Gameplay().CurrentToolIndex(), 1);

  // The tweezers still touch it: they grip on their own; the player's tap drops it into the bowl.
  ASSERT_TRUE(PlayUntilPhase(player, Phase::WaitBugInBowl, 5.0));
  EXPECT_TRUE(Picker()._bugPicked);
  ASSERT_TRUE(RunUntil([&] { return Gameplay().CurrentToolIndex() == 2; }, 3.0, &player));
  EXPECT_EQ(Bug()._bug->transform().parent(), &Picker()._bowl->transform());
  ASSERT_TRUE(PlayUntilDone(player));
  EXPECT_EQ(Total(scored), 100);
}

TEST_F(BugTherapyTest, TapesPeelByDragDirectionAndThenThePlasterTurns) {
  Player::Options options;
  options.betweenTapesSeconds = 1.0f;
  Player player(options);
  Start(0);

  ASSERT_TRUE(PlayUntilPhase(player, Phase::PeelLeft));
  const engine::Quaternion plasterTurn = Plaster().transform().rotation();
  ASSERT_TRUE(PlayUntilPhase(player, Phase::BetweenTapes));
  Run(0.7, &player);
  // Leftward drags: only the left tape, which came off by itself once past 0.8.
  EXPECT_TRUE(Tape().LeftTapeRemoved());
  EXPECT_FLOAT_EQ(Tape().LeftTapeValue(), 1.0f);
  EXPECT_FALSE(Tape().RightTapeRemoved());
  EXPECT_FLOAT_EQ(Tape().RightTapeValue(), 0.0f);
  EXPECT_FLOAT_EQ(Tape()._leftTapeAnimator->GetFloat("MotionTime"), 1.0f);
  EXPECT_FLOAT_EQ(Tape()._rightTapeAnimator->GetFloat("MotionTime"), 0.0f);
  // One tape is not enough for the plaster.
  EXPECT_LT(engine::Angle(Plaster().transform().rotation(), plasterTurn), 0.01f);

  ASSERT_TRUE(PlayUntilPhase(player, Phase::WaitPlasterTurned));
  Run(1.0, &player);
  EXPECT_TRUE(Tape().RightTapeRemoved());
  EXPECT_FLOAT_EQ(Tape().RightTapeValue(), 1.0f);
  EXPECT_LT(engine::Angle(Plaster().transform().rotation(), engine::Euler(339.0f, 150.0f, 100.0f)), 0.5f);
  ASSERT_TRUE(PlayUntilDone(player));
}

TEST_F(BugTherapyTest, ARestartedLevelStartsAgainFromTheSpray) {
  Start(0);
  Player player;
  ASSERT_TRUE(PlayUntilPhase(player, Phase::WaitTweezers));
  ASSERT_EQ(scored, (std::vector<int>{50}));

  // The level is reloaded: the host discards the instance and starts a fresh one.
  Discard();
  Start(0);
  ASSERT_TRUE(RunUntil([&] { return player.Starts() == 2; }, 1.0, &player));
  EXPECT_EQ(player.CurrentPhase(), Phase::WaitSpray);
  EXPECT_EQ(Gameplay().CurrentToolIndex(), 0);
  EXPECT_EQ(Game::BugTherapyMinigameManager::Instance.Get(), manager);
  ASSERT_TRUE(PlayUntilDone(player));
  EXPECT_EQ(scored, (std::vector<int>{50, 50})) << "the new run pays its own stages only";
}

}  // namespace
}  // namespace bug_test
