// FixMyVaricosis: the blade cuts only on upward strokes, the shaving ends once
// at its target share, a vein keeps its count while the needle is out, the
// shaver look follows the selected item, and the scripted player's win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/FixMyVaricosisPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/fix_my_varicosis/Controller.h"
#include "minigames/fix_my_varicosis/FixMyVaricosisMiniGameManager.h"
#include "minigames/fix_my_varicosis/FixMyVaricosisTemplate.h"
#include "minigames/fix_my_varicosis/Hair.h"
#include "minigames/fix_my_varicosis/NeedleController.h"
#include "minigames/fix_my_varicosis/ShaverController.h"
#include "minigames/fix_my_varicosis/Vein.h"
#include "minigames/fix_my_varicosis/VeinTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace fix_my_varicosis_test {
namespace {

namespace FV = MiniGames::FixMyVaricosis_Minigame;
namespace Game = FV::FixMyVaricosisScripts;
using Player = clinic::autoplay::FixMyVaricosisPlayer;
using MiniGameSystem::GameData::MiniGameTypes;

// Hosts the level with its manager, lets a scripted player bring it to the phase a test is about,
// and then either lets that player go on or moves the finger by hand. The player acts only in run
// calls that receive it, so the same player can be paused and taken up again later. Expectations
// are read from the controller, its lists of hairs and veins, and the records of scores and
// haptics kept by the fixture. Settings and item choices have to be in place before Start.
class FixMyVaricosisTest : public clinic::testing::HostedGameFixture<Game::FixMyVaricosisMiniGameManager> {
 protected:
  FV::FixMyVaricosisSettings settings;
  Player player;
  int stages = 0;  // the controller's stage reports (the host counts them only inside the game)

  // Hides the base's Start, hence the qualified call below. The controller exists only once the
  // scene is built, so the stage counter is attached after that.
  void Start() {
    HostedGameFixture::Start(MiniGameTypes::FixMyVaricosis, FV::FixMyVaricosisTemplate(settings));
    Controller().OnStageCompleted.Add([this] { ++stages; });
  }
  Game::Controller& Controller() { return Find<Game::Controller>(); }
  Game::NeedleController& Needle() { return Find<Game::NeedleController>(); }
  Game::Vein& VeinAt(std::size_t i) { return *Controller()._veinList.at(i).Get(); }
  // Tells which part of the level is live: a vein takes the needle while its trigger object is
  // active, and the tests expect one at a time.
  int ActiveVeinTriggers() {
    int active = 0;
    for (const auto& vein : Controller()._veinList)
      if (vein.Get()->_veinTrigger->gameObject().activeSelf()) ++active;
    return active;
  }
  // Reads 1 for a full vein and 0 for an emptied one.
  float Fill(Game::Vein& vein) {
    return vein._fillRenderer->sharedMaterial()->GetFloat(MiniGames::Common::FillProperty);
  }
  // The player shaves; the test takes over once the needle is in hand.
  void PlayUntil(Player::Phase phase, double seconds = 30) {
    // Compared with >= so that a phase passed within a single frame still ends the wait, which
    // relies on the phases being declared in playing order. A failed ASSERT leaves this helper but
    // not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() >= phase; }, seconds, &player));
  }
};

TEST_F(FixMyVaricosisTest, TheScriptedPlayerWinsWithTwoStagesTheEndScoreOnlyAndAFullNeedle) {
  Start();
  EXPECT_TRUE(manager->HideRestartButton());
  EXPECT_FALSE(manager->HasFailScreen());
  // Stops at the fourth vein first, so that its time can be noted and the delay before the close
  // measured from it.
  ASSERT_TRUE(RunUntil([&] { return Controller().CompletedVeins() == 4; }, 60, &player));
  const double lastVein = Now();
  // A quarter per vein: four veins fill the needle.
  EXPECT_NEAR(Needle()._needleVisual->_childAnimator->GetFloat("Fullness"), 1.0f, 1e-4f);
  ASSERT_TRUE(PlayUntilDone(player, 10));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(stages, 2);
  EXPECT_EQ(scored, (std::vector<int>{settings.endGameScore}));
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_NEAR(closingTimes[0] - lastVein, 1.5, 2 * FrameTime) << "the finish animations play first";
  int successes = 0;
  for (const auto& call : Haptics().Calls())
    successes += call.kind == engine::sdk::HapticCallKind::Pattern && call.type == engine::sdk::HapticTypes::Success;
  EXPECT_EQ(successes, 5) << "the shaving's end, three veins before the last, the finish";
  for (std::size_t i = 0; i < 4; ++i) {
    // Fill and clip mirror each other: an emptied vein has a fill of 0 while its tube is clipped
    // from 1.
    EXPECT_FLOAT_EQ(Fill(VeinAt(i)), 0.0f);
    EXPECT_DOUBLE_EQ(VeinAt(i)._tubeGenerator->ClipFrom(), 1.0) << "vein " << i << " emptied from its start";
  }
}

// The delta is counted from the end of a first stroke of 20 pixels upward, and cuts tells whether
// the blade is out after it.
struct Drag {
  const char* name;
  engine::Vector2 delta;
  bool cuts;
};

class CuttingStrokeTest : public FixMyVaricosisTest, public ::testing::WithParamInterface<Drag> {};

TEST_P(CuttingStrokeTest, TheBladeIsOutOnlyWhileTheLastDragWentUpMoreThanAPixel) {
  Start();
  Run(0.6);  // the shaver is in and takes the finger
  const engine::Vector2 at = ScreenCentre();
  Down(at);
  Frame();
  Move(at + engine::Vector2{0.0f, 20.0f});
  Frame();
  // The blade has to be out first. Otherwise the cases that expect no cut would also pass with a
  // shaver that had not begun to work.
  ASSERT_TRUE(Controller().Shaver()->IsCutting());
  Move(at + engine::Vector2{0.0f, 20.0f} + GetParam().delta);
  Frame();
  EXPECT_EQ(Controller().Shaver()->IsCutting(), GetParam().cuts);
}

// The limit is strict, so exactly one pixel up does not cut. UpAndAcross shows that the upward
// part alone decides: 3 pixels up are enough beside 30 sideways.
INSTANTIATE_TEST_SUITE_P(Drags, CuttingStrokeTest,
                         ::testing::Values(Drag{"Up", {0.0f, 6.0f}, true}, Drag{"UpOnePixel", {0.0f, 1.0f}, false},
                                           Drag{"Down", {0.0f, -6.0f}, false}, Drag{"Sideways", {8.0f, 0.0f}, false},
                                           Drag{"UpAndAcross", {30.0f, 3.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixMyVaricosisTest, SevenOfTenHairsEndTheShavingOnceAndTheRestGoUncounted) {
  Start();
  PlayUntil(Player::Phase::WaitNeedle);
  Run(0.1);
  EXPECT_EQ(Controller().TargetHairCount(), 7);
  EXPECT_EQ(Controller().ShavedHairCount(), 7);
  // All ten hairs are shaved though the count stands at 7: the three left over are removed without
  // being reported to the controller.
  for (const auto& hair : Controller()._hairList) EXPECT_TRUE(hair.Get()->IsShaved());
  EXPECT_EQ(stages, 1);
  Run(0.4);
  EXPECT_EQ(ActiveVeinTriggers(), 1) << "the first vein takes the needle";

  // A cut reported past the target counts but starts nothing again.
  Controller().OnHairShaved();
  // As long as the two waits after the real end, 0.1 + 0.4 s, so a second hand-over to the needle
  // would have shown by now.
  Run(0.5);
  EXPECT_EQ(Controller().ShavedHairCount(), 8);
  EXPECT_EQ(stages, 1);
  EXPECT_EQ(ActiveVeinTriggers(), 1);
  EXPECT_FALSE(Controller().Shaver()->_shaverMovement->gameObject().activeSelf()) << "the shaver stays put away";
}

TEST_F(FixMyVaricosisTest, ANeedleLiftedOutOfAVeinKeepsItsCountAndResumesFromThere) {
  Start();
  PlayUntil(Player::Phase::Drain);
  auto& trigger = *VeinAt(0)._veinTrigger.Get();
  // From 40 steps on the player is no longer stepped and the finger belongs to the test.
  ASSERT_TRUE(RunUntil([&] { return trigger.TriggerCounter() >= 40; }, 10, &player));
  // The finger pulls the needle well off the vein.
  Move(ScreenCentre() + engine::Vector2{400.0f, 300.0f});
  // The needle takes some time to leave the vein and may drain a few more steps on the way, which
  // is why the kept count is checked as a range from 40 to below 60.
  Run(0.5);
  const int kept = trigger.TriggerCounter();
  EXPECT_GE(kept, 40);
  EXPECT_LT(kept, 60);
  Run(1.0);
  EXPECT_EQ(trigger.TriggerCounter(), kept) << "nothing drains while the needle is out";
  // A step drains one hundredth. With 45 steps kept, the fill is 1 - 0.45 = 0.55 and the tube is
  // clipped from 0.45.
  EXPECT_FLOAT_EQ(Fill(VeinAt(0)), 1.0f - static_cast<float>(kept) * 0.01f);
  EXPECT_NEAR(VeinAt(0)._tubeGenerator->ClipFrom(), kept * 0.01, 1e-6);
  EXPECT_EQ(Controller().CompletedVeins(), 0);

  // Back on: it drains the rest and the next vein lights up.
  ASSERT_TRUE(RunUntil([&] { return Controller().CompletedVeins() == 1; }, 10, &player));
  EXPECT_EQ(trigger.TriggerCounter(), Game::Vein::SuckSteps);
  // One vein of four gives a quarter of the needle's liquid.
  EXPECT_NEAR(Needle().Liquid(), 0.25f, 1e-5f);
  EXPECT_FALSE(trigger.gameObject().activeSelf());
  EXPECT_TRUE(VeinAt(1)._fillRenderer->gameObject().activeSelf());
}

// The selected number is the index of the rewarded item stored for this game, and rewarded tells
// which of the two shavers must then be in use.
struct Look {
  const char* name;
  int selected;  // -1: no item selected
  bool rewarded;
};

class ShaverLookTest : public FixMyVaricosisTest, public ::testing::WithParamInterface<Look> {};

TEST_P(ShaverLookTest, OnlyItemOneGivesTheRewardedShaver) {
  using MiniGameSystem::Managers::GameDataManager;
  using Status = MiniGameSystem::GameData::ItemStatus;
  const int selected = GetParam().selected;
  if (selected >= 0) GameDataManager::SetRewardedItemData(MiniGameTypes::FixMyVaricosis, selected, Status::Selected);
  // Item zero is set to Unlock unless it is the one under test, so that it does not stay selected
  // beside item one, and so that NoneSelected really has no selection. Written before Start, like
  // the line above.
  if (selected != 0) GameDataManager::SetRewardedItemData(MiniGameTypes::FixMyVaricosis, 0, Status::Unlock);
  Start();
  Run(0.6);
  auto* rewarded = Controller()._rewardedShaverController.Get();
  auto* standard = Controller()._standardShaverController.Get();
  EXPECT_EQ(Controller().Shaver(), GetParam().rewarded ? rewarded : standard);
  // Both models are checked, since the wrong one left visible would not show in the controller's
  // choice of shaver.
  EXPECT_EQ(rewarded->_shaverMovement->ModelTransform()->gameObject().activeSelf(), GetParam().rewarded);
  EXPECT_EQ(standard->_shaverMovement->ModelTransform()->gameObject().activeSelf(), !GetParam().rewarded);
}

INSTANTIATE_TEST_SUITE_P(Items, ShaverLookTest,
                         ::testing::Values(Look{"ItemZero", 0, false}, Look{"ItemOne", 1, true},
                                           Look{"NoneSelected", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A false flag empties that list in the settings; logged is the error text that must then appear.
struct EmptyScene {
  const char* name;
  bool hairs;
  bool veins;
  const char* logged;
};

class EmptySceneTest : public FixMyVaricosisTest, public ::testing::WithParamInterface<EmptyScene> {};

TEST_P(EmptySceneTest, AnEmptyListIsLoggedAndItsSectionEndsSoTheLevelIsStillWon) {
  if (!GetParam().hairs) settings.hairPositions.clear();
  if (!GetParam().veins) settings.veins.clear();
  Start();
  // With a list empty there is nothing to touch in that section, so the player has to move on by
  // itself; a stuck section would run into the limit of 40 s.
  ASSERT_TRUE(PlayUntilDone(player, 40));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().logged));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  // An empty section still reports its stage, so the total is the same as in a normal win.
  EXPECT_EQ(stages, 2);
}

// Neither looks for one text, that of the veins.
INSTANTIATE_TEST_SUITE_P(Lists, EmptySceneTest,
                         ::testing::Values(EmptyScene{"NoHairs", false, true, "the scene has no hairs"},
                                           EmptyScene{"NoVeins", true, false, "the scene has no veins"},
                                           EmptyScene{"Neither", false, false, "the scene has no veins"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fix_my_varicosis_test
