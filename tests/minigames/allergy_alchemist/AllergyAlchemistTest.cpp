// AllergyAlchemist (its stage reports are in the table of scripted wins): the
// scripted player's win in three stages, the mixing
// rules of the vial, the pipette's dips, the second dropper's one-way squeeze,
// the hand's one end, and the scene faults that log instead of dividing or
// indexing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/AllergyAlchemistPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/allergy_alchemist/AllergyAlchemistMinigameManager.h"
#include "minigames/allergy_alchemist/AllergyAlchemistTemplate.h"
#include "minigames/allergy_alchemist/DoctorHandController.h"
#include "minigames/allergy_alchemist/DropEffectColliderBehavior.h"
#include "minigames/allergy_alchemist/LiquidDropperBehaviour.h"
#include "minigames/allergy_alchemist/LiquidDropperController.h"
#include "minigames/allergy_alchemist/LiquidDropperSecondPhaseController.h"
#include "minigames/allergy_alchemist/MedicineDropEmitter.h"
#include "minigames/allergy_alchemist/VialBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace allergy_alchemist_test {
namespace {

namespace AA = MiniGames::AllergyAlchemist_Minigame;
namespace Game = AA::AllergyAlchemistScripts;
namespace Names = AA::AllergyAlchemistNames;
using Player = clinic::autoplay::AllergyAlchemistPlayer;
using engine::sdk::HapticTypes;

// Hosts the game's template and gives the tests two ways to drive it: a scripted player that plays
// by itself, or helpers that move one tool at a time. Components are looked up by scene name or by
// type on every call, so no test holds a reference from before Start. The stages run in a fixed
// order, mixing, second dropper, hand, so a test of a later stage must first finish the earlier
// ones, for which Mix covers the first.
class AllergyAlchemistTest : public clinic::testing::HostedGameFixture<AllergyAlchemistMinigameManager> {
 protected:
  // Read when Start builds the template, so a test that wants other values changes them before
  // calling Start.
  AA::AllergyAlchemistSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::AllergyAlchemist,
                             AA::AllergyAlchemistTemplate(settings));
  }
  // The object must exist under root, which means the game has been started; a missing name is
  // reported with the name that was looked for.
  engine::GameObject& Named(std::string_view name) {
    engine::GameObject* object = clinic::autoplay::PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  // The named object must also carry a C, since the component is dereferenced straight away.
  template <typename C>
  C& On(std::string_view name) {
    return *Named(name).GetComponent<C>();
  }
  // The mixing vial has a scene name of its own, while source vials are numbered: Vial(1) looks
  // for the source prefix followed by "1".
  Game::VialBehavior& Vial(int index) {
    return On<Game::VialBehavior>(index == Game::VialBehavior::MixingIndex
                                      ? std::string(Names::MixingVial)
                                      : std::string(Names::SourceVialPrefix) + std::to_string(index));
  }
  Game::LiquidDropperBehaviour& Tip() { return On<Game::LiquidDropperBehaviour>(Names::Pipette); }
  Game::LiquidDropperController& Pipette() { return Find<Game::LiquidDropperController>(); }
  // Puts the pipette's tip into a vial as a drag would, and lets its routine run out.
  void Dip(int vial) {
    // The pipette takes no drag while its routine runs, so a dip starts only once the tool is
    // enabled again. A failed ASSERT leaves only this helper, not the calling test, which carries
    // on with the failure recorded.
    ASSERT_TRUE(RunUntil([&] { return Pipette().DragTool::_enabled; }, 5.0)) << "the pipette never came back";
    const engine::Vector3 mouth =
        clinic::autoplay::PlayerFinger::FindUnder(Vial(vial).gameObject(), Names::VialMouth)->transform().position();
    // The drag's target and the pipette itself both go to the mouth, so the tip is there at once
    // and is not drawn back towards an older target.
    Pipette()._targetPosWithoutLerp->SetPosition(mouth);
    Named(Names::Pipette).transform().SetPosition(mouth);
    // These frames let the contact be noticed and the routine begin before the wait below looks at
    // the flag.
    Run(0.1);
    ASSERT_TRUE(RunUntil([&] { return Pipette().DragTool::_enabled; }, 5.0));
  }
  // Plays the mixing stage with vials 1 and 2.
  void Mix() {
    // Each source dip fills the pipette and each dip into vial 3 empties it, so the order must
    // alternate; two source dips in a row would leave the second vial untouched.
    Dip(1);
    Dip(3);
    Dip(2);
    Dip(3);
  }
  float Weight(std::string_view name) { return On<engine::SkinnedMeshRenderer>(name).GetBlendShapeWeight(0); }
  std::vector<HapticTypes> Patterns() { return Haptics().Patterns(); }
};

TEST_F(AllergyAlchemistTest, TheScriptedPlayerWinsInThreeStagesAndTheSuccessHapticPlaysWithVibrationOff) {
  MiniGameSystem::Managers::GameDataManager::Instance()->OnVibrationButtonClicked();
  // The button toggles the setting, so this makes sure that the click turned vibration off and not
  // on.
  ASSERT_FALSE(MiniGameSystem::Managers::GameDataManager::IsVibrateEnabled());
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  // The player is done before the delayed closing has been noted, so the end score is awaited
  // separately.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50, settings.endGameScore}));
  EXPECT_EQ(Patterns(), std::vector<HapticTypes>{HapticTypes::Success}) << "only the final haptic, through the switch";
  EXPECT_EQ(Vial(3).LiquidColor(), settings.colors[3]);
  EXPECT_EQ(On<engine::Renderer>(Names::ManBack).material().color().a, 56.0f / 255.0f) << "the layer faded";
  EXPECT_TRUE(On<engine::Animator>("BackTrigger").WasTriggerSet("MedicineDropOn")) << "drops fell on the back";
  EXPECT_TRUE(On<engine::Animator>("BackTrigger").WasTriggerSet("MedicineApplicationStart"));
}

// The mixing vial, drop by drop: which drop makes the mixture and what colour it shows.
struct MixCase {
  // Indices of the source vials in the order their drops fall; the same vial index also selects
  // the drop's colour.
  std::vector<int> drops;
  int completedAt;  // 0: never
  int colorAfter;   // entry of the colour table the vial shows after the last drop
};

TEST_F(AllergyAlchemistTest, TheMixtureComesWithTheSecondOfVialsOneAndTwo) {
  Start();
  // Vials 1 and 2 make the mixture in the presence of 0 or without it, and 0 never hides a colour:
  // {1, 0} still shows colour 1, and {1, 0, 2} completes on drop 3 with colour 3.
  const std::vector<MixCase> cases{
      {{1, 2}, 2, 3}, {{0, 1, 2}, 3, 3}, {{1, 0, 2}, 3, 3}, {{0, 1}, 0, 1}, {{1, 0}, 0, 1}, {{0, 2}, 0, 2},
  };
  for (const MixCase& c : cases) {
    // A new vial for each case, wired by hand, keeps drops of one case from counting in the next.
    auto& vial = engine::World::Current().CreateObject("Vial").AddComponent<Game::VialBehavior>();
    vial._index = Game::VialBehavior::MixingIndex;
    vial._colors = settings.colors;
    vial._mat = &vial.gameObject().AddComponent<engine::MeshRenderer>();
    int completedAt = 0;
    int drop = 0;
    vial.VialFilledCompleted.Add([&] { completedAt = drop; });
    for (int i : c.drops) {
      // Counted before the drop is given, so the first drop is 1 and 0 stays free to mean never. A
      // completion that arrives during the run below is still credited to this drop.
      ++drop;
      vial.EmptyVialFilling(i, 1.0f);
      Run(1.1);
    }
    EXPECT_EQ(completedAt, c.completedAt) << "drops " << ::testing::PrintToString(c.drops);
    EXPECT_EQ(vial.LiquidColor(), settings.colors[static_cast<std::size_t>(c.colorAfter)])
        << "drops " << ::testing::PrintToString(c.drops);
  }
}

TEST_F(AllergyAlchemistTest, AnEmptyPipetteTakesFromEachSourceVialOnceAndAFullOneGivesOnlyToTheMixingVial) {
  Start();
  Dip(3);
  EXPECT_TRUE(Tip().IsEmpty()) << "nothing to give";
  EXPECT_EQ(Vial(3).AnimCounter(), 0);
  Dip(1);
  EXPECT_FALSE(Tip().IsEmpty());
  EXPECT_FALSE(Vial(1)._collider->enabled()) << "a source vial gives once";
  EXPECT_EQ(Tip().HoldingColorIndex(), 1);
  EXPECT_FLOAT_EQ(Named(Names::PipetteLiquid).transform().localScale().z, 1.0f);
  Dip(2);
  // Vial 2 has to stay usable here, because the mixture further down is finished with it.
  EXPECT_TRUE(Vial(2)._collider->enabled()) << "a full pipette takes nothing";
  Dip(3);
  EXPECT_TRUE(Tip().IsEmpty());
  EXPECT_EQ(Vial(3).LiquidColor(), settings.colors[1]);
  EXPECT_FLOAT_EQ(Weight(Names::PipettePump), 0.0f) << "the pump let go";
  Dip(1);
  EXPECT_TRUE(Tip().IsEmpty()) << "vial 1 is spent";
  // Only colour 1 has reached the mixing vial so far, and the stage pays its 50 only when colour 2
  // joins it.
  EXPECT_TRUE(scored.empty());
  Dip(2);
  Dip(3);
  EXPECT_EQ(scored, std::vector<int>{50});
  EXPECT_FALSE(Pipette().enabled());
}

TEST_F(AllergyAlchemistTest, OnlyRightwardDragsSqueezeTheSecondDropperAndItsEndComesOnce) {
  Start();
  Mix();
  auto& dropper = Find<Game::LiquidDropperSecondPhaseController>();
  ASSERT_TRUE(RunUntil([&] { return dropper.DragTool::_enabled; }, 3.0));
  const engine::Vector2 at = ScreenCentre();
  Down(at);
  Frame();
  EXPECT_TRUE(Named("DropParticles").activeSelf()) << "held, it drops";
  Move(at + engine::Vector2{100.0f, 0.0f});
  Run(0.25);  // each tap holds the haptic lock a moment
  const float afterRight = Weight(Names::SecondDropper);
  // 100 pixels at 0.0024 units each move the target 0.24, which is 0.24 / 0.7 of the span, a
  // weight of about 34.3 out of 100.
  EXPECT_NEAR(afterRight, 100.0f * 100.0f * 0.0024f / 0.7f, 0.1f);
  Move(at);
  Run(0.25);
  EXPECT_FLOAT_EQ(Weight(Names::SecondDropper), afterRight) << "a leftward drag takes nothing back";
  // The target also stays where the rightward drag left it, so the ignored movement is not stored
  // up for later.
  EXPECT_NEAR(dropper._targetPosWithoutLerp->localPosition().x, 0.24f, 1e-4f);
  EXPECT_EQ(Transients().size(), 2u);
  // 300 pixels are worth 0.72 units, more than the whole span of 0.7, so the weight stops at 100
  // and the stage ends.
  Move(at + engine::Vector2{300.0f, 0.0f});
  Run(0.25);
  EXPECT_FLOAT_EQ(Weight(Names::SecondDropper), 100.0f);
  EXPECT_FALSE(dropper.DragTool::_enabled);
  EXPECT_FALSE(Named("DropParticles").activeSelf());
  // The finger is still down when the stage ends; dragging on and lifting it must add neither a
  // score nor a haptic.
  Move(at + engine::Vector2{400.0f, 0.0f});
  Up(at + engine::Vector2{400.0f, 0.0f});
  Run(0.5);
  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
  EXPECT_EQ(Transients().size(), 3u) << "no drag reaches it once it let go";
  EXPECT_GT(Named("DropParticles").GetComponent<Game::MedicineDropEmitter>()->Emitted(), 0);
}

TEST_F(AllergyAlchemistTest, TheHandStageEndsOnceThoughThePaintStaysAboveTheThreshold) {
  Start();
  Mix();
  auto& dropper = Find<Game::LiquidDropperSecondPhaseController>();
  ASSERT_TRUE(RunUntil([&] { return dropper.DragTool::_enabled; }, 3.0));
  Down(ScreenCentre());
  Frame();
  // One drag of 400 pixels, 0.96 units, empties the dropper in a single move and brings on the
  // hand stage.
  Move(ScreenCentre() + engine::Vector2{400.0f, 0.0f});
  Up(ScreenCentre() + engine::Vector2{400.0f, 0.0f});
  auto& hand = Find<Game::DoctorHandController>();
  ASSERT_TRUE(RunUntil([&] { return hand.DragTool::_enabled; }, 3.0));
  int ends = 0;
  // Subscribed before any painting, so that the first end is counted too.
  hand.OnHandLevelFinished.Add([&] { ++ends; });
  // The painter sweeps the back as a rubbing hand would; the count passes the threshold.
  auto& counter = *hand._painterCounter;
  engine::GameObject& moving = *hand._movingObject;
  // The threshold is checked only between rows, so the row that passes it is painted to its end
  // and the hand gets further frames with the count already above it.
  for (float y = -0.55f; y <= 0.56f && counter.Count() <= hand._paintTreshold; y += 0.15f)
    for (float x = -0.8f; x <= 0.8f; x += 0.1f) {
      // Object and target move together, and a frame follows each step so that the painter sees
      // every position.
      moving.transform().SetLocalPosition({x, y, 0.0f});
      hand._targetPosWithoutLerp->SetLocalPosition({x, y, 0.0f});
      Frame();
    }
  ASSERT_GT(counter.Count(), hand._paintTreshold);
  Run(1.0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50}));
  EXPECT_FALSE(hand.DragTool::_enabled);
  // The count is still above the threshold for another second, which would raise the event again
  // if the end were not taken once.
  Run(1.0);
  EXPECT_EQ(ends, 1);
}

TEST_F(AllergyAlchemistTest, AShortColourTableAndEqualDropperBoundsLogAndTheGameIsStillWon) {
  // Both faults must be in place before Start: no colours for any index to find, and a dropper
  // span of 0 - 0 = 0 to divide by.
  settings.colors = {};
  settings.secondDropperDrag._xMin = 0.0f;
  settings.secondDropperDrag._xMax = 0.0f;
  Start();
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "the mixing vial has 0 colours"));
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no colour 1 among the vial's 0"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "x bounds 0..0 span nothing"));
  // With no span there is no fraction to show, so the squeeze stays at 0, yet the stage still ends
  // and pays its 50 as the scores below show.
  EXPECT_FLOAT_EQ(Weight(Names::SecondDropper), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50, settings.endGameScore}));
}

}  // namespace
}  // namespace allergy_alchemist_test
