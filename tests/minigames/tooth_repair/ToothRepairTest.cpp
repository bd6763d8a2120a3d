// ToothRepair: implants fit only gaps of their size and a gap takes one, the
// held implants keep their sizes lit, the scaler and the brush follow the
// finger as each should, stones count once, the finish waits for both gum
// halves, the rewarded item picks the set-up, and the scripted player's win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/ToothRepairPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/tooth_repair/Controller.h"
#include "minigames/tooth_repair/DentistBrushController.h"
#include "minigames/tooth_repair/DentistToolController.h"
#include "minigames/tooth_repair/ObjectDrag.h"
#include "minigames/tooth_repair/ObjectPlace.h"
#include "minigames/tooth_repair/PlaceableObject.h"
#include "minigames/tooth_repair/StoneBehaviour.h"
#include "minigames/tooth_repair/StoneController.h"
#include "minigames/tooth_repair/ToothRepairLevelManager.h"
#include "minigames/tooth_repair/ToothRepairMiniGameManager.h"
#include "minigames/tooth_repair/ToothRepairTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace tooth_repair_test {
namespace {

namespace TR = MiniGames::ToothRepair_Minigame;
namespace Game = TR::ToothRepairScripts;
namespace Names = TR::ToothRepairNames;
using Player = clinic::autoplay::ToothRepairPlayer;
using engine::Vector2;
using engine::Vector3;
using Game::ObjectType;
using MiniGameSystem::GameData::MiniGameTypes;

// Fixture for the two-stage tooth scene, in which implants are placed first and stones and gums
// cleaned after. Tests either drive their own fingers through Down, Carry and Up, or hand the work
// to the scripted player up to a phase and take over from there.
class ToothRepairTest : public clinic::testing::HostedGameFixture<Game::ToothRepairMiniGameManager> {
 protected:
  // Copied into the scene's template by Start, so changes such as an extra implant or cleared
  // stones belong before it.
  TR::ToothRepairSettings settings;
  Player player;
  // Counts stage completions through the handler that Start adds, so it stays 0 until then.
  int stages = 0;
  std::vector<double> stageTimes;

  void Start() {
    HostedGameFixture::Start(MiniGameTypes::ToothRepair, TR::ToothRepairTemplate(settings));
    // The controller exists only once the scene has been started, so the handler is added after
    // it. Tests that add their own handler later find stages already raised when theirs runs.
    Controller().OnStageCompleted.Add([this] {
      ++stages;
      stageTimes.push_back(Now());
    });
  }
  // Past the wait before the implants can be picked up.
  void StartAndWaitForImplants() {
    Start();
    // Implants cannot be picked up during the opening animation. The extra 0.1 s puts the first
    // touch clearly after the delay.
    Run(settings.controller._firstStageAnimDelay + 0.1);
  }
  Game::Controller& Controller() { return Find<Game::Controller>(); }
  // The level is whichever set-up the controller picked, so Implant, Gap and Stones refer to the
  // normal or the rewarded one accordingly.
  Game::ToothRepairLevelManager& Level() { return *Controller().CurrentLevel(); }
  Game::PlaceableObject& Implant(std::size_t i) { return *Level()._placeableObjects.at(i).Get(); }
  Game::ObjectPlace& Gap(std::size_t i) { return *Level()._objectPlaces.at(i).Get(); }
  Game::DentistToolController& Scaler() { return *Controller()._toolController.Get(); }
  // Brushes belong to a set-up variant, and the default 0 is the normal one.
  Game::DentistBrushController& Brush(std::size_t variant = 0) {
    return *Controller()._brushControllers.at(variant).Get();
  }
  Game::StoneController& Stones() { return *Level().GetStoneController(); }

  // Gives the place at the moment of the call. For something that moves, a test must keep the
  // point it needs before the object leaves it.
  Vector2 At(const engine::GameObject& object) { return ScreenPointOf(object); }
  Vector2 At(const engine::Component& c) { return ScreenPointOf(c.gameObject()); }
  // A finger carries the implant onto a screen point in a few moves.
  void Carry(Vector2 from, Vector2 to, int finger = 0, int steps = 8) {
    // A frame runs after each move, so the game sees the implant pass through the points between
    // and not jump. The last step has a share of 1 and so ends exactly on the goal: with 8 steps,
    // step 4 is halfway.
    for (int i = 1; i <= steps; ++i) {
      Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), finger);
      Frame();
    }
  }
  // The sizes whose ghosts show, in gap order.
  std::vector<bool> GhostsShown() {
    // One entry per gap. In the normal set-up gaps 0 and 3 take the small size, gap 1 the middle
    // one and gap 2 the big one.
    std::vector<bool> shown;
    for (const auto& gap : Level()._objectPlaces) shown.push_back(gap.Get()->_ghostObject->activeSelf());
    return shown;
  }
  // The Success haptic is played for a fitted implant, a stone knocked off and the outro, so its
  // count shows how many of these have happened.
  int Successes() { return PatternCount(engine::sdk::HapticTypes::Success); }
  // A finger presses the implant, carries it onto the gap, waits out a fit's flight and lifts.
  void PlaceByTouch(std::size_t implant, std::size_t gap, int finger = 0) {
    // Kept before the press, because the implant moves with the finger from then on.
    const Vector2 from = At(Implant(implant));
    Down(from, finger);
    Frame();
    Carry(from, At(Gap(gap)), finger);
    // The gap takes the implant on arrival, but it still has to fly in. The fitted tooth shows and
    // the gap is full only after _placeTime.
    Run(settings.implant._placeTime + 0.1);
    Up(At(Gap(gap)), finger);
    Frame();
  }
  void PlayUntil(Player::Phase phase, double seconds = 60) {
    // Compares with >=, so it relies on the phases being declared in playing order and also ends
    // if the player has already gone past the one asked for.
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() >= phase; }, seconds, &player));
  }
  // Two screen units of slack allow for rounding between the screen and the world.
  bool Follows(const engine::GameObject& implant, Vector2 finger) { return glm::length(At(implant) - finger) < 2.0f; }
};

TEST_F(ToothRepairTest, TheScriptedPlayerWinsWithTwoStagesAndTheEndScoreOnly) {
  Start();
  EXPECT_FALSE(manager->HideRestartButton());
  EXPECT_FALSE(manager->HasFailScreen());
  EXPECT_FALSE(manager->HasOwnRestartSystem());
  EXPECT_FALSE(manager->HasOwnKeyCollectionImplementation());
  ASSERT_TRUE(PlayUntilDone(player, 90));
  EXPECT_FALSE(player.GaveUp());
  // The manager's finish is reported some time after the player has done its part, so the end
  // results are read only after waiting for it.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(stages, 2);
  // A single entry shows that neither of the two stages pays anything of its own.
  EXPECT_EQ(scored, (std::vector<int>{settings.endGameScore}));
  for (std::size_t i = 0; i < settings.normal.gaps.size(); ++i) {
    EXPECT_TRUE(Gap(i).IsFull());
    EXPECT_TRUE(Gap(i).Tooth()->activeSelf());
  }
  EXPECT_EQ(Stones().CurrentStoneCount(), 3.0f);
  // 4 implants, 3 stones and 1 outro make 8.
  EXPECT_EQ(Successes(), 4 + 3 + 1) << "each implant fitted, each stone knocked off, the outro";
  EXPECT_TRUE(Controller()._cameraAnim->GetCurrentAnimatorStateInfo(0).IsName("CameraOutro"));
  EXPECT_TRUE(Controller()._boxerAnims[0]->GetCurrentAnimatorStateInfo(0).IsName("BoxerOutro"));
  EXPECT_TRUE(Controller()._trayAnims[0]->GetCurrentAnimatorStateInfo(0).IsName("TrayOut"));
  // Both gum halves now wear the clean tooth and gum materials.
  for (auto* gum : {Controller()._gumUps[0].Get(), Controller()._gumDowns[0].Get()}) {
    // Slot 0 holds the tooth material and slot 1 the gum material, so the count is checked before
    // both are indexed.
    ASSERT_EQ(gum->materialCount(), 2);
    EXPECT_EQ(gum->sharedMaterials()[0], Controller()._tooths[0]);
    EXPECT_EQ(gum->sharedMaterials()[1], Controller()._gums[0]);
  }
  EXPECT_FALSE(Brush().gameObject().activeSelf()) << "the brush slid out";
}

// The big implant is first held over a small gap, where nothing may happen, then let go, and then
// carried to its own gap. The same object is used throughout, so a refused try must leave it fit
// for another.
TEST_F(ToothRepairTest, AnImplantFitsOnlyAGapOfItsSizeAndOtherwiseGlidesBackToTheTray) {
  StartAndWaitForImplants();
  Game::PlaceableObject& big = Implant(0);
  ASSERT_EQ(big.TypeOfObject(), ObjectType::Tooth3);
  ASSERT_EQ(Gap(0).TypeOfPlace(), ObjectType::Tooth1);
  // The local position is kept as the place in the tray to which the implant has to return.
  const Vector3 resting = big.transform().localPosition();
  const Vector2 from = At(big);
  Down(from);
  Frame();
  EXPECT_EQ(GhostsShown(), (std::vector<bool>{false, false, true, false})) << "only the big gap lights";
  Carry(from, At(Gap(0)));
  // Stays over the wrong gap for a while, so an acceptance that came late would show as well.
  Run(0.6);
  EXPECT_FALSE(big.IsPlaced());
  EXPECT_FALSE(Gap(0).IsFull());
  EXPECT_TRUE(Follows(big.gameObject(), At(Gap(0)))) << "still in the hand";
  Up(At(Gap(0)));
  Frame();
  // The glide back takes _moveTime, after which the implant must be at its old place and no ghost
  // lit.
  Run(settings.implantDrag._moveTime);
  EXPECT_NEAR(glm::length(big.transform().localPosition() - resting), 0.0f, 1e-4f);
  EXPECT_EQ(GhostsShown(), (std::vector<bool>(4, false)));

  // Onto the big gap it is taken: it flies in and the fitted tooth shows.
  PlaceByTouch(0, 2);
  EXPECT_TRUE(Gap(2).IsFull());
  EXPECT_TRUE(Gap(2).Tooth()->activeSelf());
  EXPECT_FALSE(big.gameObject().activeSelf());
  // A total of 1 also shows that the refused gap gave no success haptic.
  EXPECT_EQ(Successes(), 1);
  EXPECT_EQ(stages, 0);
}

// After a selection the implant ignores further ones for _selectFuncDelayTime. The first press and
// release start that lock, the second press falls inside it, and the third comes after it has run
// out.
TEST_F(ToothRepairTest, ASecondTouchSoonAfterASelectionIsIgnored) {
  StartAndWaitForImplants();
  Game::PlaceableObject& small = Implant(1);
  const Vector2 from = At(small);
  const Vector2 away = from + Vector2{0.0f, 150.0f};
  Down(from);
  Frame();
  Up(from);
  Frame();
  Down(from);  // well within the lock
  Frame();
  Carry(from, away);
  // The press was dropped, so the finger travels 150 units and leaves the implant behind.
  EXPECT_FALSE(Follows(small.gameObject(), away));
  Up(away);
  Frame();

  // Waits the full lock time again from here, which is more than enough as part of it has already
  // passed.
  Run(settings.implantDrag._selectFuncDelayTime);
  Down(At(small));
  Frame();
  Carry(At(small), away);
  EXPECT_TRUE(Follows(small.gameObject(), away));
}

TEST_F(ToothRepairTest, TwoHeldImplantsKeepTheirSizesLitUntilEachIsLetGo) {
  StartAndWaitForImplants();
  // The big one and a small one, then both small ones.
  Down(At(Implant(0)), 0);
  Down(At(Implant(1)), 1);
  Frame();
  // The big implant lights gap 2 and the small one gaps 0 and 3. Gap 1 stays dark because nobody
  // holds its size.
  EXPECT_EQ(GhostsShown(), (std::vector<bool>{true, false, true, true}));
  Up(At(Implant(1)), 1);
  Frame();
  EXPECT_EQ(GhostsShown(), (std::vector<bool>{false, false, true, false})) << "the big one still lights its gap";
  Up(At(Implant(0)), 0);
  Frame();
  // The same implant is pressed again below, and a press too soon after its last selection would
  // be ignored.
  Run(0.5);

  Down(At(Implant(1)), 0);
  Down(At(Implant(3)), 1);
  Frame();
  Up(At(Implant(3)), 1);
  Frame();
  // Both held implants share a size, so letting one go must not clear the ghosts the other still
  // needs.
  EXPECT_EQ(GhostsShown(), (std::vector<bool>{true, false, false, true})) << "the other small one still holds them";
  EXPECT_EQ(Controller().SelectedPlaceableObjects().size(), 1u);
}

// Implants 1 and 3 have the same size, and gaps 0 and 3 both suit them. Two fingers bring both to
// gap 0, and the loser must remain usable for gap 3.
TEST_F(ToothRepairTest, AGapTakesOneImplantEvenWhenTwoOfItsSizeArriveAtOnce) {
  StartAndWaitForImplants();
  Game::PlaceableObject& first = Implant(1);
  Game::PlaceableObject& second = Implant(3);
  const Vector2 gap = At(Gap(0));
  Down(At(first), 0);
  Down(At(second), 1);
  Frame();
  Carry(At(first), gap, 0);
  // Being placed is set as soon as the gap accepts the implant, before its flight ends. The gap
  // must therefore refuse others from that moment and not just once it is full.
  ASSERT_TRUE(first.IsPlaced());
  // The second comes in while the first is still flying into the gap.
  Carry(At(second), gap, 1);
  EXPECT_FALSE(second.IsPlaced());
  Run(settings.implant._placeTime + 0.1);
  EXPECT_TRUE(Gap(0).IsFull());
  EXPECT_FALSE(second.IsPlaced());
  // A fitted implant is hidden in favour of the tooth in the gap, so one that is still active was
  // not used up.
  EXPECT_TRUE(second.gameObject().activeSelf());
  Up(gap, 0);
  Up(gap, 1);
  Frame();
  Run(0.5);

  // The other small gap is still there for it, and the stage can end.
  PlaceByTouch(3, 3);
  EXPECT_TRUE(Gap(3).IsFull());
  PlaceByTouch(0, 2);
  PlaceByTouch(2, 1);
  Frame();
  // With gap 0 already filled, the three placements complete the set of four and end the stage
  // once.
  EXPECT_EQ(stages, 1);
}

TEST_F(ToothRepairTest, FillingTheLastGapWhileAnotherImplantIsHeldLeavesThatOneWhereItIs) {
  // The fifth implant gets index 4. It has to be added before the start, since the scene is built
  // from this list.
  settings.normal.implants.push_back({ObjectType::Tooth2, 0.45f});  // one more than the gaps take
  StartAndWaitForImplants();
  PlaceByTouch(0, 2);
  PlaceByTouch(1, 0);
  PlaceByTouch(2, 1);
  Game::PlaceableObject& spare = Implant(4);
  const Vector2 held = At(spare) + Vector2{0.0f, 80.0f};
  // The spare is held by finger 1 and stays down while finger 0 fills the last gap.
  Down(At(spare), 1);
  Frame();
  Carry(At(spare), held, 1);
  PlaceByTouch(3, 3);
  EXPECT_EQ(stages, 1);
  // Taken after the stage has ended. The moves and the lift that follow must not shift the implant
  // from here, not even back to the tray.
  const Vector3 where = spare.transform().position();
  Carry(held, held + Vector2{0.0f, 120.0f}, 1);
  Up(held + Vector2{0.0f, 120.0f}, 1);
  Frame();
  Run(0.5);
  EXPECT_NEAR(glm::length(spare.transform().position() - where), 0.0f, 1e-5f) << "it hears the finger no more";
  EXPECT_TRUE(Controller()._trayAnims[0]->GetCurrentAnimatorStateInfo(0).IsName("TrayOut"));
}

TEST_F(ToothRepairTest, ARepeatedSelectionWithoutAReleaseIsHeldOnce) {
  StartAndWaitForImplants();
  // Calls the handlers directly, because real touches cannot easily produce two selections with no
  // release between them.
  Game::ObjectDrag& drag = *Implant(1)._objectDrag.Get();
  engine::PointerEventData data;
  drag.OnSelected(data);
  // Waits out the lock, so the second selection is really processed. Inside the lock it would be
  // dropped and the test would prove nothing.
  Run(settings.implantDrag._selectFuncDelayTime + 0.05);
  drag.OnSelected(data);
  EXPECT_EQ(Controller().SelectedPlaceableObjects().size(), 1u);
  // One release has to undo both selections. A second entry in the list would keep the implant
  // held and its ghosts lit.
  drag.OnReleased(data);
  EXPECT_TRUE(Controller().SelectedPlaceableObjects().empty());
  EXPECT_EQ(GhostsShown(), (std::vector<bool>(4, false))) << "no size stays lit once it is let go";
}

TEST_F(ToothRepairTest, TheScalerTakesDragsOnlyOnceInAndKeepsFollowingAfterTheFingerLifts) {
  Start();
  // The player is no longer passed to the runs below, so it makes no more moves and the drags come
  // from the test.
  PlayUntil(Player::Phase::WaitScaler);
  engine::GameObject& touch = *Controller()._input.Get();
  ASSERT_TRUE(RunUntil([&] { return touch.activeSelf(); }, 3));
  const Vector3 target = Scaler()._targetPosWithoutLerp->position();
  // The touch area is already active while the scaler slides in, so drags can arrive early, and
  // they must not shift its target.
  DragsFromCentre({{10, 0}, {10, 0}, {10, 0}});  // inside the slide's 0.2 s
  EXPECT_EQ(Scaler()._targetPosWithoutLerp->position(), target);
  EXPECT_FALSE(Scaler()._isMoved);

  Run(0.3);
  ASSERT_TRUE(Scaler()._isEnable);
  DragsFromCentre({{-60, 0}});
  // A drag of 60 units moves the target by 0.06, a thousandth per unit.
  EXPECT_NEAR(Scaler()._targetPosWithoutLerp->localPosition().x, target.x - 0.06f, 1e-4f);
  Run(1.0);
  // The tool chases its target smoothly, so the target jumps with the drag and the tool needs this
  // second to catch up.
  EXPECT_NEAR(Scaler().transform().position().x, target.x - 0.06f, 1e-3f) << "it glides on after the lift";
}

// The brush differs from the scaler here: both glide towards a target, but the brush halts on
// release and the scaler travels on.
TEST_F(ToothRepairTest, TheBrushStopsWhereItIsWhenTheFingerLifts) {
  Start();
  PlayUntil(Player::Phase::WaitBrush);
  Game::DentistBrushController& brush = Brush();
  ASSERT_TRUE(RunUntil([&] { return brush._isEnable; }, 4));
  // A fresh player replaces the one that was partway through its phases.
  player = Player{};  // the test's finger from here
  Frame();
  EXPECT_TRUE(brush._brushAnim->GetCurrentAnimatorStateInfo(0).IsName("DentBrushWorking"));
  EXPECT_TRUE(brush._sphere->activeSelf());
  const Vector2 at = ScreenCentre();
  Down(at);
  Frame();
  Move(at + Vector2{150.0f, 0.0f});
  Frame();
  Up(at + Vector2{150.0f, 0.0f});
  Frame();
  // Read one frame after the lift, when the brush has had too little time to reach its target. Any
  // later drift would change this value.
  const float stopped = brush.transform().position().x;
  Run(1.0);
  EXPECT_EQ(brush.transform().position().x, stopped);
  // Without this gap the test could pass simply because the brush had already arrived.
  EXPECT_LT(stopped, brush._targetPosWithoutLerp->position().x - 0.05f) << "short of where the finger sent it";
}

// The fraction is 1 - 2 * share, and the angles follow from it: the scaler rolls to -90 + 30 *
// fraction, the brush to -50 + 40 * fraction, and the sphere tilts by 30 * fraction. At the low
// bound that gives -60, -10 and 30.
struct Tilt {
  const char* name;
  float share;  // of the way from the x bound's low end to its high end
  float fraction;
  float scalerRoll, brushRoll, sphereTilt;
};

// Needs no scene or level, just the two tools created bare in a test world and tuned from the
// default settings.
class ToolTiltTest : public clinic::testing::TestWorld, public ::testing::WithParamInterface<Tilt> {};

TEST_P(ToolTiltTest, TheTiltFollowsThePlaceAcrossTheBounds) {
  const TR::ToothRepairSettings s;
  auto& scaler = world.CreateObject("Scaler").AddComponent<Game::DentistToolController>();
  MiniGames::Common::Tune(scaler, s.scalerDrag);
  auto& brush = world.CreateObject("Brush").AddComponent<Game::DentistBrushController>();
  MiniGames::Common::Tune(brush, s.brushDrag);
  // Carries no drag, so Move works out the tilt for the place the tool was put in and does not
  // shift it.
  engine::PointerEventData still;
  const Tilt& t = GetParam();
  // The casts give the list one common element type, since the two pointers have different types.
  for (Game::DentistTool* tool : {static_cast<Game::DentistTool*>(&scaler), static_cast<Game::DentistTool*>(&brush)}) {
    tool->Init();
    // Set by hand because the slide-in that makes a tool ready in the game does not run here.
    tool->_isEnable = true;
    // Places the tool by share between its own bounds, so the case holds for both tools even if
    // their ranges differ.
    tool->transform().SetPosition({tool->_xMin + t.share * (tool->_xMax - tool->_xMin), 0.0f, 0.0f});
    tool->Move(still);
    EXPECT_NEAR(tool->TiltFraction(), t.fraction, 1e-4f);
  }
  // These are the target angles, which Move sets at once. No frame has run, so the turn itself is
  // not tested.
  EXPECT_NEAR(scaler._targetRot.z, t.scalerRoll, 1e-3f);
  EXPECT_NEAR(brush._targetRot.z, t.brushRoll, 1e-3f);
  EXPECT_NEAR(brush._targetSphereRot.x, t.sphereTilt, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Places, ToolTiltTest,
                         ::testing::Values(Tilt{"AtTheLowBound", 0.0f, 1.0f, -60.0f, -10.0f, 30.0f},
                                           Tilt{"AtTheCentre", 0.5f, 0.0f, -90.0f, -50.0f, 0.0f},
                                           Tilt{"AtTheHighBound", 1.0f, -1.0f, -120.0f, -90.0f, -30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToothRepairTest, EachStoneCountsOnceAndTheStageEndsOnTheLastContact) {
  Start();
  // Each stone at the stage's end: knocked off (its collider off) and still shown (flying).
  std::vector<bool> stonesFlyingAtStageEnd;
  // Added after the fixture's own handler, which has already counted the stage when this one runs.
  // The check for 2 therefore picks the end of the stone stage and skips that of the implants.
  Controller().OnStageCompleted.Add([this, &stonesFlyingAtStageEnd] {
    if (stages != 2) return;
    for (const auto& stone : Stones()._stoneBehaviours)
      stonesFlyingAtStageEnd.push_back(!stone.Get()->_collider->enabled() && stone.Get()->gameObject().activeSelf());
  });
  PlayUntil(Player::Phase::Scale);
  ASSERT_TRUE(RunUntil([&] { return Stones().CurrentStoneCount() >= 1.0f; }, 20, &player));
  Game::StoneBehaviour* knocked = nullptr;
  // A stone that has been knocked off has its collider disabled, and that tells it from those
  // still in place.
  for (const auto& stone : Stones()._stoneBehaviours)
    if (!stone.Get()->_collider->enabled()) knocked = stone.Get();
  ASSERT_NE(knocked, nullptr);
  Game::StoneBehaviour& first = *knocked;
  // Another contact with the stone already knocked off.
  first.OnTriggerEnter(*Scaler()._collider->GetComponent<engine::Collider>());
  // The contact is delivered by hand, past the disabled collider, so the stone itself must refuse
  // to count twice.
  EXPECT_EQ(Stones().CurrentStoneCount(), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return stages == 2; }, 20, &player));
  EXPECT_EQ(Stones().CurrentStoneCount(), 3.0f);
  // Three entries also show that the second stage ended once. A repeated end would have added
  // three more.
  EXPECT_EQ(stonesFlyingAtStageEnd, (std::vector<bool>(3, true))) << "the last is still flying off";
  // The player goes on during the wait, so its further moves must not raise the count either.
  Run(settings.stone._hideDelay + 0.1, &player);
  EXPECT_EQ(Stones().CurrentStoneCount(), 3.0f);
  for (const auto& stone : Stones()._stoneBehaviours) EXPECT_FALSE(stone.Get()->gameObject().activeSelf());
  // A knocked stone ends at _knockScale, and the first one has had ample time to get there.
  EXPECT_NEAR(first.transform().localScale().x, settings.stone._knockScale, 1e-4f);
}

class GumOrderTest : public ToothRepairTest, public ::testing::WithParamInterface<bool> {};

// Raises the two painted reports directly, without playing the stages before them, so that both
// orders can be tried.
TEST_P(GumOrderTest, TheFinishWaitsForBothGumHalvesInEitherOrder) {
  Start();
  const bool upFirst = GetParam();
  upFirst ? Controller().OnGumUpPainted() : Controller().OnGumDownPainted();
  // Much time passes with one half painted, and the game must not begin to close.
  Run(3.0);
  EXPECT_TRUE(closingTimes.empty());
  const double second = Now();
  upFirst ? Controller().OnGumDownPainted() : Controller().OnGumUpPainted();
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 3));
  // The outro is timed from the second report, as the sum of the delay before the finish animation
  // and the delay after it.
  const float outro = settings.controller._enterFinishAnimDelay + settings.controller._finishAnimDelay;
  EXPECT_NEAR(closingTimes[0] - second, outro, 2 * FrameTime);
}

INSTANTIATE_TEST_SUITE_P(Orders, GumOrderTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "UpFirst" : "DownFirst"); });

// Describes one stored choice of rewarded item and whether it should bring up the rewarded set-up.
struct Item {
  const char* name;
  int selected;  // -1: none selected
  bool rewarded;
};

class RewardedSetUpTest : public ToothRepairTest, public ::testing::WithParamInterface<Item> {};

TEST_P(RewardedSetUpTest, OnlyItemOnePlaysTheRewardedSetUpWhoseDiamondsLoseTheirTexture) {
  using MiniGameSystem::Managers::GameDataManager;
  using Status = MiniGameSystem::GameData::ItemStatus;
  const int selected = GetParam().selected;
  // The choice is stored before Start, because the controller picks its set-up as the scene
  // begins.
  if (selected >= 0) GameDataManager::SetRewardedItemData(MiniGameTypes::ToothRepair, selected, Status::Selected);
  // Gives item 0 a status other than Selected in the cases that do not choose it, so that it
  // cannot compete with the item under test.
  if (selected != 0) GameDataManager::SetRewardedItemData(MiniGameTypes::ToothRepair, 0, Status::Unlock);
  Start();
  const bool rewarded = GetParam().rewarded;
  EXPECT_EQ(Controller().Rewarded(), rewarded);
  // Level 1 is the rewarded set-up and level 0 the normal one, and exactly one of them may be
  // active.
  EXPECT_EQ(Controller()._levels[1]->gameObject().activeSelf(), rewarded);
  EXPECT_EQ(Controller()._levels[0]->gameObject().activeSelf(), !rewarded);
  // Played through to the end, so the chosen set-up is shown to be winnable and not merely
  // displayed.
  ASSERT_TRUE(PlayUntilDone(player, 90));
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 5));
  EXPECT_EQ(stages, 2);
  for (const auto& diamond : Controller()._diamonds)
    EXPECT_EQ(diamond->sharedMaterial()->mainTexture(), rewarded ? "" : "DiamondTexture");
}

INSTANTIATE_TEST_SUITE_P(Items, RewardedSetUpTest,
                         ::testing::Values(Item{"NoneSelected", -1, false}, Item{"ItemZero", 0, false},
                                           Item{"ItemOne", 1, true}, Item{"ItemTwo", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A false flag empties that part of the set-up. The text in logged is the message expected for it.
struct EmptySetUp {
  const char* name;
  bool gaps;
  bool stones;
  const char* logged;
};

class EmptySetUpTest : public ToothRepairTest, public ::testing::WithParamInterface<EmptySetUp> {};

TEST_P(EmptySetUpTest, AStageWithNothingToDoIsLoggedAndEndsSoTheLevelIsStillWon) {
  if (!GetParam().gaps) {
    // The implants go together with the gaps, as none of them would have a place to fit.
    settings.normal.gaps.clear();
    settings.normal.implants.clear();
  }
  if (!GetParam().stones) settings.normal.stones.clear();
  Start();
  ASSERT_TRUE(PlayUntilDone(player, 60));
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 5));
  // A stage with nothing in it still counts as completed, so the total stays at 2 and the flow
  // reaches the end. Without that the level would wait for a fit or a knock that cannot come.
  EXPECT_EQ(stages, 2);
  EXPECT_TRUE(log.Contains(GetParam().logged));
}

// One stage is emptied per case while the other keeps its content, so the normal stage is played
// both before and after an empty one.
INSTANTIATE_TEST_SUITE_P(SetUps, EmptySetUpTest,
                         ::testing::Values(EmptySetUp{"NoGaps", false, true, "the set-up has no gaps"},
                                           EmptySetUp{"NoStones", true, false, "the set-up has no stones"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tooth_repair_test
