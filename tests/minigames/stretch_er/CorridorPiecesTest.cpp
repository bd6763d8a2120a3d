// The corridor's pieces meet the stretcher once each, and only the stretcher;
// the early trigger starts an obstacle's animation every time it reaches it.
#include <gtest/gtest.h>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/stretch_er/CorridorPieces.h"
#include "minigames/stretch_er/PlayerCollisionBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "tests/support/TestWorld.h"

namespace stretch_er_test {
namespace {

namespace Game = MiniGames::StretchER_Minigame::StretchERScripts;
namespace Common = MiniGames::Common;

// Places corridor pieces around the origin and moves a trigger box onto them and away again,
// counting the events and reading the flags that follow. PieceAt builds the pieces, Mover builds a
// box that starts out of reach, and EnterAndLeave makes one complete pass. Repeated passes
// separate what happens once from what happens at each meeting.
class CorridorPiecesTest : public clinic::testing::TestWorld {
 protected:
  // A moving trigger at x = 10, out of reach; Enter puts it on the pieces at the origin.
  engine::GameObject& Mover(std::string_view name) {
    engine::GameObject& object = world.CreateObject(name);
    object.transform().SetPosition({10.0f, 0.0f, 0.0f});
    Common::KinematicTrigger<engine::BoxCollider>(object).size = {1.0f, 1.0f, 1.0f};
    return object;
  }
  // Frames are stepped at both positions so that the overlap and its end are both noticed. Without
  // the way back, a second call would not be a new entry.
  void EnterAndLeave(engine::GameObject& mover) {
    mover.transform().SetPosition({0.0f, 0.0f, 0.0f});
    StepFrames(2);
    mover.transform().SetPosition({10.0f, 0.0f, 0.0f});
    StepFrames(2);
  }
  template <typename Piece>
  Piece& PieceAt(std::string_view name, float y) {
    engine::GameObject& object = world.CreateObject(name);
    object.transform().SetPosition({0.0f, y, 0.0f});
    // Thin boxes let several pieces share one pass: the mover covers y from -0.5 to 0.5, and a
    // piece at 0.3 covers 0.2 to 0.4.
    Common::BoxTrigger(object, {1.0f, 0.2f, 1.0f});
    return object.AddComponent<Piece>();
  }
};

TEST_F(CorridorPiecesTest, EachPieceMeetsTheStretcherOnceAndNothingElse) {
  auto& obstacle = PieceAt<Game::Obstacle>("Obstacle", 0.0f);
  // The reference is not kept, because the pick-up is gone after the first pass and is looked up
  // by name instead.
  PieceAt<Game::Collectable>("Serum", 0.3f);
  PieceAt<GameFinalCollider>("GameFinal", -0.3f);
  auto& door = PieceAt<FinishDoor>("FinishDoor", 0.45f);
  door.doorAnim = &door.gameObject().AddComponent<engine::Animator>(Common::TriggerController("Door", {"OpenDoor"}));

  // Goes first, while the flag is still untouched by the stretcher.
  engine::GameObject& other = Mover("SomethingElse");
  EnterAndLeave(other);
  EXPECT_FALSE(obstacle._triggerForOnce) << "only the stretcher counts";

  engine::GameObject& stretcher = Mover("Stretcher");
  auto& collisions = stretcher.AddComponent<Game::PlayerCollisionBehaviour>();
  int obstacles = 0, collectables = 0, finals = 0;
  collisions.OnEncounterWithObstacle.Add([&] { ++obstacles; });
  collisions.OnEncounterWithCollectable.Add([&] { ++collectables; });
  collisions.OnEncounterWithFinal.Add([&] { ++finals; });
  EnterAndLeave(stretcher);
  // The second pass must leave all three counts at 1.
  EnterAndLeave(stretcher);
  EXPECT_EQ(obstacles, 1);
  EXPECT_EQ(collectables, 1);
  EXPECT_EQ(finals, 1);
  EXPECT_EQ(world.Find("Serum"), nullptr) << "a pick-up goes";
  EXPECT_TRUE(door.doorAnim->GetCurrentAnimatorStateInfo(0).IsName("OpenDoor"));
}

TEST_F(CorridorPiecesTest, TheEarlyTriggerStartsAnObstacleEachTimeAndMovesItsHitBox) {
  auto& obstacle = PieceAt<Game::Obstacle>("Obstacle", 0.0f);
  obstacle.animator =
      &obstacle.gameObject().AddComponent<engine::Animator>(Common::TriggerController("Obstacle", {"Animate"}));
  auto& updater = obstacle.gameObject().AddComponent<ColliderPositionUpdater>();
  // Differs from the centre set before each pass, so a match proves the move. At -0.4 the box
  // still lies within the mover's height.
  updater.afterPositionUpdateCenter = {0.0f, -0.4f, 0.0f};
  obstacle._colliderPositionUpdater = &updater;
  auto* box = obstacle.GetComponent<engine::BoxCollider>();

  engine::GameObject& early = Mover("EarlyCollision");
  early.AddComponent<Game::EarlyCollisionController>();
  for (int pass = 0; pass < 2; ++pass) {
    // Put back each time; otherwise the second pass would succeed on the centre left by the first.
    box->center = {0.0f, 0.0f, 0.0f};
    EnterAndLeave(early);
    EXPECT_EQ(box->center, updater.afterPositionUpdateCenter) << "pass " << pass;
  }
  EXPECT_TRUE(obstacle.animator->GetCurrentAnimatorStateInfo(0).IsName("Animate"));
  // The flag stays free, so an early pass does not use up the obstacle's one meeting with the
  // stretcher.
  EXPECT_FALSE(obstacle._triggerForOnce) << "the early trigger is not the stretcher";
}

}  // namespace
}  // namespace stretch_er_test
