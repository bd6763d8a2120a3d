// SerumCreation: the syringe filled at a bottle, docked at the serum with the
// recipe's liquid and emptied by upward swipes into the serum's layer, or
// emptied into the trash bin; the tutorial hand, the finish; and the scripted
// player's win.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/SerumCreationPlayer.h"
#include "minigames/serum_creation/InjectionController.h"
#include "minigames/serum_creation/SerumCreationManager.h"
#include "minigames/serum_creation/SerumCreationMinigameManager.h"
#include "minigames/serum_creation/SerumCreationTemplate.h"
#include "minigames/serum_creation/SerumPieces.h"
#include "minigames/serum_creation/SyringeBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace serum_creation_test {
namespace {

namespace SC = MiniGames::SerumCreation_Minigame;
namespace Game = SC::SerumCreationScripts;
namespace Names = SC::SerumCreationNames;
using engine::Vector2;

// The tests run the hosted game frame by frame with one simulated finger and read the outcome from
// scene objects and from the syringe's own fields. Start comes first, because it builds the scene
// from settings; a test that wants another recipe changes settings before calling it.
// WaitForSyringe then holds until the drag tool is enabled, and FillAt, DragNeedleTo and Swipe act
// out the player's moves. Filling and emptying take time, so most checks wait on a condition with
// a time limit rather than follow the move directly.
class SerumCreationTest : public clinic::testing::HostedGameFixture<Game::SerumCreationMinigameManager> {
 protected:
  SC::SerumCreationSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::SerumCreation,
                             SC::SerumCreationTemplate(settings));
  }
  // The name must exist under root, since the search result is dereferenced at once. The lookup is
  // repeated on each call, so no reference is kept from one frame to the next.
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::SyringeBehaviour& Syringe() { return Find<Game::SyringeBehaviour>(); }
  // Blend shape 0 of the liquid's mesh is the fill level: 100 is a full syringe, 0 an empty one.
  float Liquid() {
    return Object(Names::SyringeLiquid).GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0);
  }
  float Plunger() { return Object(Names::Plunger).transform().localPosition().y; }
  Vector2 Needle() { return ScreenPointOf(Object(Names::Needle)); }
  // The syringe handed over and at rest.
  void WaitForSyringe() {
    // A failed assertion here leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(RunUntil([&] { return Syringe()._syringeController->DragTool::_enabled; }, 5));
  }
  // A finger drags the needle over the object, then down onto it, a few pixels a frame, then lifts.
  void DragNeedleTo(std::string_view name, int frames = 300) {
    // The finger starts at the screen centre, not on the needle. The loop steers by the gap
    // between needle and goal and adds that movement to the finger, so only relative motion
    // matters.
    Vector2 at = ScreenCentre();
    Down(at);
    Frame();
    for (int i = 0; i < frames; ++i) {
      Vector2 goal = ScreenPointOf(Object(name));
      // While the needle is more than 6 pixels off sideways the goal takes the needle's own
      // height, so the gap is purely horizontal. The needle goes down only once it is in line with
      // the object.
      if (std::abs(goal.x - Needle().x) > 6.0f) goal.y = Needle().y;
      const Vector2 gap = goal - Needle();
      // Within 4 pixels counts as arrived. Running out of frames ends the drag the same way, so
      // callers check the effect of the drag, not the arrival.
      if (glm::length(gap) < 4.0f) break;
      // A share of the gap: the syringe lags the finger a little.
      const Vector2 step = gap * 0.25f;
      // A gap of 20 pixels gives a step of 5; a gap of 60 would give 15 and is cut to 10.
      at += glm::length(step) > 10.0f ? glm::normalize(step) * 10.0f : step;
      Move(at);
      Frame();
    }
    Up(at);
    Frame();
  }
  void FillAt(int bottle) {
    DragNeedleTo(std::string(Names::Bottle) + std::to_string(bottle));
    // Both conditions are needed: the liquid must be full and the tool handed back before the next
    // drag can move the syringe.
    ASSERT_TRUE(RunUntil([&] { return Syringe()._syringeController->DragTool::_enabled && Liquid() >= 100.0f; }, 5));
  }
  // Upward swipes from the middle until the syringe is empty (or `swipes` run out).
  void Swipe(float dy, int frames) {
    // One stroke: a press, then frames moves of dy pixels each, then a lift. Positive dy is
    // upward, so 20 over 10 frames travels 200 pixels.
    Vector2 at = ScreenCentre();
    Down(at);
    Frame();
    for (int i = 0; i < frames; ++i) {
      at.y += dy;
      Move(at);
      Frame();
    }
    Up(at);
    Frame();
  }
};

TEST_F(SerumCreationTest, TheRightLiquidDocksAndUpwardSwipesEmptyItIntoTheSerumLayerWithTheHandShownUntilTheFirst) {
  Start();
  WaitForSyringe();
  FillAt(1);  // red, the recipe's first
  EXPECT_EQ(Object(Names::SyringeLiquid).GetComponent<engine::SkinnedMeshRenderer>()->material().color(),
            Game::LiquidColor(Game::LiquidType::Red));
  EXPECT_TRUE(Syringe()._canBeTransfered);
  EXPECT_TRUE(Object(Names::Indicator).GetComponent<engine::ParticleSystem>()->isPlaying());
  // The plunger stands at _yMax when the syringe is full and at _yMin when it is empty.
  EXPECT_NEAR(Plunger(), settings.injection._yMax, 1e-4f);

  DragNeedleTo(Names::Serum);
  ASSERT_TRUE(RunUntil([&] { return Object(Names::TutorialHand).activeSelf(); }, 2)) << "docked: the hand shows";
  // The order index moves on at docking, before any liquid has left the syringe.
  EXPECT_EQ(Syringe()._liquidOrderIndex, 1);
  auto& layer = Object("SerumLayer0");
  EXPECT_TRUE(layer.activeSelf());

  // Downward swipes do nothing.
  Swipe(-20.0f, 10);
  EXPECT_FLOAT_EQ(Liquid(), 100.0f);
  EXPECT_TRUE(Object(Names::TutorialHand).activeSelf());
  // The first upward swipe hides the hand; each pixel takes 0.05 of the liquid and grows the layer.
  Swipe(20.0f, 10);
  EXPECT_FALSE(Object(Names::TutorialHand).activeSelf());
  // Ten moves of 20 pixels are 200 pixels, which at 0.05 each take 10 and leave 90. The layer has
  // then grown to the same tenth of its full height.
  EXPECT_NEAR(Liquid(), 100.0f - 200.0f * settings.injection._blendShapeValue, 1e-3f);
  EXPECT_NEAR(layer.transform().localScale().y, settings.layerHeight * 0.1f, 1e-4f);
  EXPECT_GT(Transients().size(), 0u);
  // Each stroke is 250 pixels and takes 12.5, so the remaining 90 needs eight strokes. The limit
  // of 20 keeps the loop finite if the injection never finishes.
  for (int i = 0; i < 20 && Syringe()._syringeController->DragTool::_enabled == false &&
                  Find<Game::InjectionController>()._isFinished == false;
       ++i)
    Swipe(25.0f, 10);
  EXPECT_TRUE(Find<Game::InjectionController>()._isFinished) << "the plunger reached its end";
  EXPECT_NEAR(layer.transform().localScale().y, settings.layerHeight, 1e-3f);
  ASSERT_TRUE(RunUntil([&] { return Syringe()._syringeController->DragTool::_enabled; }, 2)) << "given back";
  EXPECT_EQ(Find<Game::SerumBehaviour>()._liquidIndex, 1);
  // One liquid of the default recipe does not end the game.
  EXPECT_TRUE(closingTimes.empty());
}

TEST_F(SerumCreationTest, AWrongLiquidBringsTheBinAndCannotDockButIsEmptiedIntoTheBin) {
  Start();
  WaitForSyringe();
  // Taken before the fill, because the wrong liquid moves the bin; the same position later proves
  // that the bin went back.
  const engine::Vector3 binOut = Object(Names::TrashBin).transform().position();
  FillAt(0);  // yellow: not the recipe's first
  EXPECT_FALSE(Syringe()._canBeTransfered);
  EXPECT_FALSE(Object(Names::Indicator).activeSelf());
  EXPECT_GT(glm::length(Object(Names::TrashBin).transform().position() - binOut), 1.0f) << "the bin came in";

  DragNeedleTo(Names::Serum);
  // Half a second gives a docking time to begin, so an index still at 0 means that none did.
  Run(0.5);
  EXPECT_EQ(Syringe()._liquidOrderIndex, 0) << "touching the serum does nothing";
  EXPECT_TRUE(Syringe()._syringeController->DragTool::_enabled);

  DragNeedleTo(Names::TrashBin);
  ASSERT_TRUE(RunUntil([&] { return Liquid() <= 0.0f && Syringe()._syringeController->DragTool::_enabled; }, 4));
  EXPECT_NEAR(Plunger(), settings.injection._yMin, 1e-4f);
  EXPECT_EQ(Object(Names::SyringeTrigger).layer(), settings.syringe.emptyLayer);
  Run(0.5);
  EXPECT_NEAR(glm::length(Object(Names::TrashBin).transform().position() - binOut), 0.0f, 1e-3f) << "and left";
  FillAt(1);  // the syringe fills again
  EXPECT_TRUE(Syringe()._canBeTransfered);
}

TEST_F(SerumCreationTest, DockingPutsOutTheDockHintSoAWrongLiquidAfterwardsShowsNone) {
  // The recipe is set before Start, which copies settings into the template. With blue second,
  // another red fill is the wrong liquid.
  settings.recipe = {Game::LiquidType::Red, Game::LiquidType::Blue};
  Start();
  WaitForSyringe();
  FillAt(1);
  DragNeedleTo(Names::Serum);
  // A progress bar wider than zero is the sign that the syringe has docked.
  ASSERT_TRUE(
      RunUntil([&] { return Find<Game::InjectionController>()._progressBar->transform().localScale().x > 0.0f; }, 2));
  EXPECT_FALSE(Object(Names::Indicator).GetComponent<engine::ParticleSystem>()->isEmitting());
  for (int i = 0; i < 20 && !Find<Game::InjectionController>()._isFinished; ++i) Swipe(25.0f, 10);
  ASSERT_TRUE(RunUntil([&] { return Syringe()._syringeController->DragTool::_enabled; }, 2));
  FillAt(1);  // red again: wrong now
  EXPECT_FALSE(Syringe()._canBeTransfered);
  EXPECT_FALSE(Object(Names::Indicator).GetComponent<engine::ParticleSystem>()->isEmitting());
}

TEST_F(SerumCreationTest, TheScriptedPlayerWinsThroughTheBinAndFinishesAfterTheDoctorClaps) {
  Start();
  clinic::autoplay::SerumCreationPlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 90));
  EXPECT_FALSE(player.GaveUp());
  // This must stop the test on failure, because closingTimes[0] is read below.
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_EQ(scored, std::vector<int>{100}) << "no money of its own: the end-game score only";
  // Each docking adds one, so 3 means that all the recipe's liquids went in.
  EXPECT_EQ(Syringe()._liquidOrderIndex, 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Object("SerumLayer" + std::to_string(i)).activeSelf()) << i;
  EXPECT_TRUE(Object(Names::Doctor).GetComponent<engine::Animator>()->WasTriggerSet("Clap"));
  EXPECT_TRUE(Object(Names::Patient).GetComponent<engine::Animator>()->WasTriggerSet("Final_Happy"));
  EXPECT_EQ(PatternCount(engine::sdk::HapticTypes::Success), 1);
  // The delayed finish comes after the closing, so the run goes on until it is recorded; the gap
  // between the two times must match the setting.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 4));
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], settings.flow._waitToFinishGame, 0.05);
}

}  // namespace
}  // namespace serum_creation_test
