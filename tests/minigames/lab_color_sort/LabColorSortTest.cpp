// LabColorSort: a tube's top layers, lifting and lowering by taps, what a pour
// moves and what refuses it, the tubes shut from a pour's go-ahead to its end,
// the filled tubes that no longer react, the finish after the last fill, and
// the scripted player's wins of every set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/LabColorSortPlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/lab_color_sort/ColorSortLevelManager.h"
#include "minigames/lab_color_sort/ColorSortTubeBehaviour.h"
#include "minigames/lab_color_sort/ColorSortTubeController.h"
#include "minigames/lab_color_sort/LabColorSortMinigameManager.h"
#include "minigames/lab_color_sort/LabColorSortTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace lab_color_sort_test {
namespace {

namespace LC = MiniGames::LabColorSort_Minigame;
namespace Game = LC::LabColorSortScripts;
namespace Names = LC::LabColorSortNames;
using clinic::autoplay::PlayerFinger;
using Player = clinic::autoplay::LabColorSortPlayer;
using Layers = std::vector<engine::Color>;
// Short names let a rack be written as it stands, bottom layer first: {R, B, B} is red under two
// blues.
constexpr engine::Color R = LC::LabColorSortPalette::Red;
constexpr engine::Color G = LC::LabColorSortPalette::Green;
constexpr engine::Color B = LC::LabColorSortPalette::Blue;

// Hosts one game whose rack is either given by the test through StartRack or taken from the
// default levels by variant number. Tubes are found by index under the current level, and taps go
// through the screen and the camera as a player's would, so a tube whose collider is off does not
// react. Held() reads the stored layers and Shown() the drawn height, which lets a test check both
// sides of a pour.
class LabColorSortTest : public clinic::testing::HostedGameFixture<Game::LabColorSortMinigameManager> {
 protected:
  LC::LabColorSortSettings settings;

  // One set-up of these tubes, `colors` of which must be filled.
  void StartRack(std::vector<Layers> tubes, int colors = 3, bool tutorial = false) {
    // The given rack replaces the whole list of levels, so variant 0, the default of Start(),
    // picks it.
    settings.levels = {{"ASa", colors, tutorial, std::move(tubes)}};
    Start();
  }
  void Start(int variant = 0) {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::LabColorSort, LC::LabColorSortTemplate(settings),
                             variant);
    Frame();
  }
  Game::ColorSortLevelManager& Level() {
    Game::ColorSortLevelManager* level = manager->CurrentLevel();
    EXPECT_NE(level, nullptr);
    return *level;
  }
  engine::GameObject& Tube(int i) {
    engine::GameObject* tube =
        PlayerFinger::FindUnder(Level().gameObject(), std::string(Names::TubePrefix) + std::to_string(i));
    EXPECT_NE(tube, nullptr) << i;
    return *tube;
  }
  Game::ColorSortTubeBehaviour& Liquid(int i) { return *Tube(i).GetComponent<Game::ColorSortTubeBehaviour>(); }
  Game::ColorSortTubeController& Controller(int i) { return *Tube(i).GetComponent<Game::ColorSortTubeController>(); }
  // The layers the tube holds, bottom first.
  Layers Held(int i) {
    Game::ColorSortTubeBehaviour& liquid = Liquid(i);
    // The colour list can still hold entries above the count after a pour, so just the counted
    // ones are taken. When {R, G} has poured its G, this gives {R}.
    return {liquid._bottleColors.begin(), liquid._bottleColors.begin() + liquid.numberOfColorsInBottle};
  }
  // What the tube's liquid shows: its height, a quarter a layer.
  float Shown(int i) {
    return Tube(i).GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetFloat(Game::LiquidProperties::Clipper);
  }
  float Height(int i) { return Tube(i).transform().localPosition().y; }
  void Tap(int i) {
    // The point is worked out anew for each tap, because a lifted tube stands elsewhere on the
    // screen.
    const auto at = PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &Tube(i));
    ASSERT_TRUE(at.has_value()) << "tube " << i << " is not on screen";
    Down(*at);
    Frame();
    Up(*at);
    Frame();
  }
  // Until every tube stands back in its place.
  void RunUntilRackRests(double maxSeconds = 10) {
    ASSERT_TRUE(RunUntil(
        [&] {
          // A tube rests when it is both down and upright. The tilt goes through DeltaAngle
          // because Euler angles wrap: 359.9999 degrees counts as almost 0, not as a full turn.
          for (int i = 0; i < static_cast<int>(Level()._tubeControllers.size()); ++i)
            if (std::abs(Height(i)) > 1e-4f ||
                std::abs(engine::DeltaAngle(0.0f, Tube(i).transform().eulerAngles().z)) > 1e-3f)
              return false;
          return Game::ColorSortTubeController::Selected() == nullptr;
        },
        maxSeconds));
  }
  // The types stay in the order of the calls, so back() is the latest haptic.
  std::vector<engine::sdk::HapticTypes> Patterns() {
    std::vector<engine::sdk::HapticTypes> types;
    for (const auto& call : Haptics().Calls())
      if (call.kind == engine::sdk::HapticCallKind::Pattern) types.push_back(call.type);
    return types;
  }
};

TEST_F(LabColorSortTest, TheTopLayersOfATubeAreTheRunOfItsTopColour) {
  struct Case {
    Layers layers;
    int topLayers;
    int rotationIndex;
  };
  // The rotation index is 3 minus the layers lying under the top run: {R, B, B, B} has one below,
  // giving 2, and {B, B, R, R} has two, giving 1. In {G, R, G, B} the run is the B alone.
  const Case cases[] = {
      {{R, B, B, B}, 3, 2},
      {{R}, 1, 3},
      {{B, B, R, R}, 2, 1},
      {{G, R, G, B}, 1, 0},
  };
  std::vector<Layers> tubes;
  for (const Case& c : cases) tubes.push_back(c.layers);
  StartRack(tubes);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Liquid(i).numberOfTopColorLayers, cases[i].topLayers);
    EXPECT_EQ(Liquid(i)._rotationIndex, cases[i].rotationIndex);
    EXPECT_NEAR(Shown(i), 0.25f * static_cast<float>(cases[i].layers.size()), 1e-6f);
  }
}

TEST_F(LabColorSortTest, ATapLiftsATubeAndASecondTapOnItLowersIt) {
  StartRack({{R, G}, {G}, {}});
  Tap(0);
  Run(0.5);
  EXPECT_NEAR(Height(0), settings.tube._selectedPositionY, 1e-4f);
  EXPECT_EQ(Game::ColorSortTubeController::Selected(), &Controller(0));
  Tap(0);
  Run(0.5);
  EXPECT_NEAR(Height(0), 0.0f, 1e-4f);
  EXPECT_EQ(Game::ColorSortTubeController::Selected(), nullptr);
  // One selection haptic for the lift and one for the lowering.
  EXPECT_EQ(Patterns(), (std::vector<engine::sdk::HapticTypes>{engine::sdk::HapticTypes::Selection,
                                                               engine::sdk::HapticTypes::Selection}));
}

TEST_F(LabColorSortTest, APourMovesTheTopRunAsFarAsThereIsRoom) {
  // The top run of tube 0 is two blues, but tube 1 holds three layers of four, so the smaller
  // number, one, is poured.
  StartRack({{R, B, B}, {G, G, B}, {}});
  Tap(0);
  Run(0.5);
  Tap(1);
  RunUntilRackRests();
  EXPECT_EQ(Held(0), (Layers{R, B})) << "one place free: one layer moves, the other stays";
  EXPECT_EQ(Held(1), (Layers{G, G, B, B}));
  EXPECT_NEAR(Shown(0), 0.5f, 1e-5f);
  // The tolerance is looser here than for the source, whose height must match 0.5 almost exactly.
  EXPECT_NEAR(Shown(1), 1.0f, 0.05f) << "the target's liquid rose with the pour";
  EXPECT_FALSE(Liquid(1).IsTubeFilled()) << "two colours: not filled";
  EXPECT_EQ(Patterns().back(), engine::sdk::HapticTypes::RigidImpact);

  // Into the empty tube goes the whole run.
  Tap(0);
  Run(0.5);
  Tap(2);
  RunUntilRackRests();
  EXPECT_EQ(Held(0), (Layers{R}));
  // One blue was left after the first pour, so the whole run is now a single layer.
  EXPECT_EQ(Held(2), (Layers{B}));
}

TEST_F(LabColorSortTest, ATubeThatCannotTakeTheColourSendsTheLiftedTubeBack) {
  struct Case {
    const char* what;
    int from;
    int to;
  };
  const Case cases[] = {
      {"another top colour", 0, 1},
      {"a full tube", 0, 2},
      {"nothing to pour", 3, 4},
  };
  // Each refusal has one cause. Tube 1 has room but shows red on top, tube 2 shows the matching
  // green but is full, and tubes 3 and 4 are both empty.
  StartRack({{R, G}, {G, R}, {B, R, G, G}, {}, {}});
  std::vector<Layers> before;
  // The cases share one rack, so a refusal that moved any layer would also spoil the next case.
  // All five tubes are compared each time.
  for (int i = 0; i < 5; ++i) before.push_back(Held(i));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tap(c.from);
    Run(0.5);
    Tap(c.to);
    Run(0.5);
    EXPECT_NEAR(Height(c.from), 0.0f, 1e-4f);
    EXPECT_NEAR(Height(c.to), 0.0f, 1e-4f) << "the target never rose";
    // The refused tap does not select the target in place of the lifted tube.
    EXPECT_EQ(Game::ColorSortTubeController::Selected(), nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Held(i), before[static_cast<std::size_t>(i)]) << i;
  }
}

TEST_F(LabColorSortTest, AnEmptiedTubeHasNothingToPourWhateverItHeldBefore) {
  StartRack({{R}, {}, {}});
  Tap(0);
  Run(0.5);
  Tap(1);
  RunUntilRackRests();
  ASSERT_EQ(Held(1), (Layers{R}));
  // The emptied tube still knows its last top colour; lifted, it pours nothing anywhere.
  for (int target : {2, 1}) {
    Tap(0);
    Run(0.5);
    Tap(target);
    Run(1.0);
    EXPECT_NEAR(Height(target), 0.0f, 1e-4f) << target;
    EXPECT_EQ(Liquid(0).numberOfColorsInBottle, 0);
    EXPECT_EQ(Held(1), (Layers{R}));
    EXPECT_EQ(Held(2), Layers{});
  }
}

TEST_F(LabColorSortTest, FromThePoursGoAheadToItsEndNoTapReachesATube) {
  StartRack({{R, G}, {G}, {B}, {}});
  Tap(0);
  Run(0.5);
  Tap(1);
  // While the target rises, and while the lifted tube pours.
  for (int other : {2, 3, 0, 2}) {
    Tap(other);
    // Taps are kept out by switching the tubes' colliders off, so this is checked on the tube just
    // tapped.
    EXPECT_FALSE(Controller(other)._collider.Get()->IsActiveAndEnabled());
    Run(0.6);
    EXPECT_NEAR(Height(2), 0.0f, 1e-4f);
    EXPECT_NEAR(Height(3), 0.0f, 1e-4f);
  }
  RunUntilRackRests();
  // One green moved and nothing else, so none of the taps in between started a second pour or a
  // selection.
  EXPECT_EQ(Held(0), (Layers{R}));
  EXPECT_EQ(Held(1), (Layers{G, G}));
  EXPECT_EQ(Held(2), (Layers{B}));
  EXPECT_EQ(Held(3), Layers{});
  // Once it is over the tubes take taps again.
  Tap(2);
  Run(0.5);
  EXPECT_EQ(Game::ColorSortTubeController::Selected(), &Controller(2));
}

TEST_F(LabColorSortTest, AFilledTubeIgnoresTapsAlsoWhileAnotherIsLifted) {
  // Three reds and one red make four layers of one colour, which is what counts as filled.
  StartRack({{R, R, R}, {R}, {G, B}}, 3);
  Tap(1);
  Run(0.5);
  Tap(0);
  RunUntilRackRests();
  ASSERT_TRUE(Liquid(0).IsTubeFilled());
  EXPECT_EQ(Level()._filledTubeCounter, 1);

  // Taken after the fill, so its own haptics are not counted against the tap that follows.
  const std::size_t haptics = Patterns().size();
  Tap(0);
  Run(0.5);
  EXPECT_NEAR(Height(0), 0.0f, 1e-4f);
  EXPECT_EQ(Patterns().size(), haptics) << "not even the selection haptic";
  Tap(2);
  Run(0.5);
  // A tube that is full but mixed sends the lifted one back. A filled tube does not react at all,
  // so tube 2 must stay up.
  Tap(0);
  Run(0.5);
  EXPECT_EQ(Game::ColorSortTubeController::Selected(), &Controller(2)) << "the lifted tube stays lifted";
  EXPECT_NEAR(Height(0), 0.0f, 1e-4f);
}

TEST_F(LabColorSortTest, TheLastFillFinishesASecondLaterWithTheSuccessHapticAndAnotherPause) {
  // Two colours must be filled, red in tube 0 and green in tube 3, so the first fill must not
  // close the game.
  StartRack({{R, R, R}, {R}, {G}, {G, G, G}}, 2, true);
  auto* hand = manager->_tutorialHand.Get();
  EXPECT_TRUE(hand->gameObject().activeSelf()) << "the tutorial level shows the hand";
  std::vector<double> fills;
  // Records the time of each fill, since the pause before the closing is measured from the last
  // one.
  for (int i : {0, 3}) Controller(i).OnTubeFilled.Add([&] { fills.push_back(Now()); });
  Tap(1);
  Run(0.5);
  Tap(0);
  RunUntilRackRests();
  ASSERT_EQ(fills.size(), 1u);
  // The first fill moves the tutorial hand on to its second step, and the hand goes away by the
  // end of the game.
  EXPECT_TRUE(hand->WasTriggerSet(LC::LabColorSortScripts::LabColorSortMinigameManager::SecondTubeTrigger));
  EXPECT_TRUE(closingTimes.empty());

  Tap(2);
  Run(0.5);
  Tap(3);
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 15));
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_FALSE(hand->gameObject().activeSelf());
  EXPECT_NEAR(closingTimes.front() - fills.back(), 1.0, 2 * FrameTime);
  // Just a lower bound: the pause after the closing must last at least 0.7 s, less two frames of
  // tolerance.
  EXPECT_GE(delayedTimes.front() - closingTimes.front(), 0.7 - 2 * FrameTime);
  EXPECT_EQ(Patterns().back(), engine::sdk::HapticTypes::Success);
  EXPECT_EQ(closingTimes.size(), 1u);
  EXPECT_EQ(scored, std::vector<int>{settings.endGameScore});
}

// Plays the levels as they come in the default settings, since no test here calls StartRack.
class LabColorSortVariantTest : public LabColorSortTest, public ::testing::WithParamInterface<int> {};

TEST_P(LabColorSortVariantTest, TheScriptedPlayerSortsTheSetUpByTaps) {
  Start(GetParam());
  Player player;
  // On a timeout the player's phase is printed, which tells where it got stuck.
  ASSERT_TRUE(PlayUntilDone(player, 90)) << "phase " << static_cast<int>(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

INSTANTIATE_TEST_SUITE_P(SetUps, LabColorSortVariantTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace lab_color_sort_test
