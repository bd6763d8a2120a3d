// PlasterRemoval: the tool look the player picked, the saw run by a new touch
// inside a cut area and cutting only while it runs, the hammer swinging while a
// finger is down, pieces counted once however often they are struck, the
// shared finger flags put back at each start, and the scripted player's win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/PlasterRemovalPlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/plaster_removal/HammerStageController.h"
#include "minigames/plaster_removal/MasterController.h"
#include "minigames/plaster_removal/NewHammerController.h"
#include "minigames/plaster_removal/PlasterPiece.h"
#include "minigames/plaster_removal/PlasterRemovalMiniGameManager.h"
#include "minigames/plaster_removal/PlasterRemovalTemplate.h"
#include "minigames/plaster_removal/SawAreaCollider.h"
#include "minigames/plaster_removal/SawController.h"
#include "minigames/plaster_removal/SawProgressCollider.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/paint/PaintBrush.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace plaster_removal_test {
namespace {

namespace PR = MiniGames::PlasterRemoval_Minigame;
namespace Game = PR::PlasterRemovalScripts;
namespace Names = PR::PlasterRemovalNames;
using engine::Vector2;
using engine::Vector3;
using MiniGameSystem::GameData::ItemStatus;
using MiniGameSystem::GameData::MiniGameTypes;
using MiniGameSystem::Managers::GameDataManager;

// The opening clip, the stage's start delay and the saw's move to its first place, with a margin.
constexpr double SawInPlace = 2.3;

class PlasterRemovalTest : public clinic::testing::HostedGameFixture<Game::PlasterRemovalMiniGameManager> {
 protected:
  PR::PlasterRemovalSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameTypes::PlasterRemoval, PR::PlasterRemovalTemplate(settings));
    Frame();
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::SawController& Saw() { return Find<Game::SawController>(); }
  Game::NewHammerController& Hammer() { return Find<Game::NewHammerController>(); }
  static std::string PointName(int area, int point) {
    return std::string(Names::CutPoint) + std::to_string(area) + "_" + std::to_string(point);
  }
  bool MarkShown(int area, int point) {
    return Object(PointName(area, point)).GetComponent<engine::MeshRenderer>()->enabled();
  }
  bool BladesTurning() { return Saw().sawAnimator->enabled() && Saw().sawAnimator2->enabled(); }
  int HammerTriggers(std::string_view trigger) {
    return Hammer()._hammerAnimator->CountCalls(engine::AnimatorCallKind::SetTrigger, trigger);
  }

  // Each area's first cut point sits where the saw starts in it (the rig's local y is the depth).
  void CutPointsAtTheSawsStarts() {
    for (PR::SawAreaLayout& area : settings.sawAreas) {
      const Vector3 local = area.startPos;
      area.cutPoints.insert(area.cutPoints.begin(), {local.x, local.z, -local.y});
    }
  }
};

TEST_F(PlasterRemovalTest, TheScriptedPlayerCutsBothAreasBreaksEveryPieceAndWins) {
  Start();
  clinic::autoplay::PlasterRemovalPlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, std::vector<int>{100}) << "only the end of the game pays";
  EXPECT_GE(delayedTimes[0] - closingTimes[0], 0.5 - 1e-3);
  EXPECT_EQ(Find<Game::HammerStageController>().totalPlasterHit, static_cast<int>(settings.pieces.size()));
}

struct LookCase {
  const char* what;
  int selected;  // the rewarded item marked selected, or -1 for none
  bool paidShown;
};

class ToolLookTest : public PlasterRemovalTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ToolLookTest, TheSelectedRewardedItemPicksTheToolsLook) {
  const LookCase& c = GetParam();
  for (int item = 0; item < 2; ++item)
    GameDataManager::SetRewardedItemData(MiniGameTypes::PlasterRemoval, item,
                                         item == c.selected ? ItemStatus::Selected : ItemStatus::Unlock);
  Start();
  for (auto [name, paid] : {std::pair{Names::PaidTool, true}, std::pair{Names::PaidToolOnHand, true},
                            std::pair{Names::UnpaidTool, false}, std::pair{Names::UnpaidToolOnHand, false}})
    EXPECT_EQ(Object(name).activeSelf(), paid == c.paidShown) << name;
}

INSTANTIATE_TEST_SUITE_P(Looks, ToolLookTest,
                         ::testing::Values(LookCase{"nothing selected", -1, false}, LookCase{"the first", 0, false},
                                           LookCase{"the second", 1, true}),
                         [](const ::testing::TestParamInfo<LookCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(PlasterRemovalTest, OnlyANewTouchInsideAnAreaRunsTheSawAndEachPointIsCutOnce) {
  CutPointsAtTheSawsStarts();
  Start();
  Run(SawInPlace);
  auto& first = *Object(PointName(0, 0)).GetComponent<Game::SawProgressCollider>();
  int firstCuts = 0;
  first.OnCutComplete.Add([&] { ++firstCuts; });

  const Vector2 at = ScreenCentre();
  Down(at);
  Frame();
  EXPECT_TRUE(Game::SawController::isSawOn) << "a touch with the saw inside the area";
  EXPECT_TRUE(BladesTurning());
  EXPECT_TRUE(Saw().sprayParticle->isPlaying());
  EXPECT_TRUE(Saw().painter->enabled());
  Run(0.45);
  EXPECT_TRUE(MarkShown(0, 0)) << "half a second of sawing is needed";
  Run(1.0);
  EXPECT_FALSE(MarkShown(0, 0));
  EXPECT_EQ(firstCuts, 1) << "the saw staying on a cut point does not cut it again";
  EXPECT_TRUE(MarkShown(0, 1));

  // Through the rest of the first area with the finger held, to its last point.
  Vector2 finger = at;
  for (const Vector3& point : settings.sawAreas[0].cutPoints) {
    const float pixels = (point.x - Object(Names::Saw).transform().position().x) / settings.saw._cuttingStepsize;
    const int steps = 20;
    for (int i = 0; i < steps; ++i) {
      finger.x += pixels / steps;
      Move(finger);
      Frame();
    }
    Run(0.8);
  }
  for (int p = 0; p < static_cast<int>(settings.sawAreas[0].cutPoints.size()); ++p) EXPECT_FALSE(MarkShown(0, p));
  EXPECT_FALSE(Game::SawController::isSawOn) << "the area's end stops the saw";
  EXPECT_TRUE(BladesTurning()) << "but not its blades";

  // The saw moves into the next area with the finger still down: it does not run there.
  Run(1.5);
  EXPECT_TRUE(Game::SawAreaCollider::isSawInside);
  EXPECT_FALSE(Game::SawController::isSawOn);
  EXPECT_TRUE(MarkShown(1, 0)) << "a held finger does not saw the next area";
  Up(finger);
  Frame();
  EXPECT_FALSE(BladesTurning()) << "the release stops the blades";
  Down(at);
  Frame();
  EXPECT_TRUE(Game::SawController::isSawOn);
  Run(0.7);
  EXPECT_FALSE(MarkShown(1, 0));
  EXPECT_FALSE(Object(Names::Hammer).activeSelf()) << "the area's other points are still to cut";
}

class OneCutTest : public PlasterRemovalTest {
 protected:
  // One area of one cut point where the saw starts; the hammer comes in over the second piece.
  void SetUp() override {
    settings.sawAreas.resize(1);
    settings.sawAreas[0].cutPoints.clear();
    CutPointsAtTheSawsStarts();
    settings.hammer.startXpos = -settings.pieces[1].position.x;  // the rig is turned half round
  }
  // A touch held from the saw's start: the one cut ends the saw stage.
  void CutAndHold() {
    Run(SawInPlace);
    Down(ScreenCentre());
    Frame();
    ASSERT_TRUE(RunUntil([&] { return Object(Names::Hammer).activeSelf(); }, 2)) << "the saw stage ends";
  }
  Game::PlasterPiece& Piece(int index) {
    return *Object(std::string(Names::PlasterPiece) + std::to_string(index)).GetComponent<Game::PlasterPiece>();
  }
};

TEST_F(OneCutTest, TheHammerArrivingUnderAHeldFingerSwingsAtOnceAndAReleasedSwingStillStrikes) {
  Start();
  CutAndHold();
  ASSERT_TRUE(RunUntil([&] { return HammerTriggers("HammerHit") == 1; }, 1.0))
      << "no new touch: the finger was down when the hammer arrived";
  Run(0.3);
  Up(ScreenCentre());
  Frame();
  EXPECT_EQ(HammerTriggers("Stop"), 1);
  EXPECT_FALSE(Piece(1).isHit());
  Run(0.45);
  EXPECT_TRUE(Piece(1).isHit()) << "the swing under way when the finger lifted still lands";
  EXPECT_FALSE(Piece(1).PieceRB()->isKinematic);
  EXPECT_EQ(PatternCount(engine::sdk::HapticTypes::HeavyImpact), 1);
  Run(1.0);
  EXPECT_EQ(HammerTriggers("HammerHit"), 1) << "no further swing once the finger is up";
}

TEST_F(OneCutTest, AFingerHeldAtTheEndOfALevelDoesNotCarryIntoTheNext) {
  Start();
  CutAndHold();
  // The finger stays down and carries the hammer from piece to piece until the cast is off.
  Vector2 finger = ScreenCentre();
  ASSERT_TRUE(RunUntil([&] { return Piece(1).isHit(); }, 2.0));
  for (const int next : {0, 2, 3}) {
    const float pixels = (settings.pieces[static_cast<std::size_t>(next)].position.x -
                          Object(Names::HammerHead).transform().position().x) /
                         settings.hammerDrag._stepSize;
    for (int i = 0; i < 10; ++i) {
      finger.x += pixels / 10;
      Move(finger);
      Frame();
    }
    ASSERT_TRUE(RunUntil([&] { return Piece(next).isHit(); }, 2.5)) << "piece " << next;
  }
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  Run(0.5);
  ASSERT_TRUE(Game::MasterController::isFingerDown) << "won with the finger down";

  // The finger lifts only once the level has gone: nothing of it hears that.
  Up(finger);
  Frame();
  ASSERT_TRUE(Game::MasterController::isFingerDown);
  delayedTimes.clear();
  Start();
  EXPECT_FALSE(Game::MasterController::isFingerDown);
  EXPECT_FALSE(Game::SawController::isSawOn);
  EXPECT_FALSE(Game::SawAreaCollider::isSawInside);
}

// The stage's count, on pieces struck by hand: the third piece breaks the second with it.
class PieceCountTest : public clinic::testing::TestWorld {
 protected:
  Game::HammerStageController* stage = nullptr;
  std::vector<Game::PlasterPiece*> pieces;
  int completed = 0;

  void SetUp() override {
    auto& root = world.CreateObject("Cast");
    stage = &root.AddComponent<Game::HammerStageController>();
    for (int i = 0; i < 3; ++i) {
      auto& object = world.CreateObject("Piece" + std::to_string(i));
      auto& body = object.AddComponent<engine::Rigidbody>();
      body.isKinematic = true;
      auto& piece = object.AddComponent<Game::PlasterPiece>();
      piece._thisRB = &body;
      pieces.push_back(&piece);
      stage->plasterPieces.emplace_back(&piece);
    }
    pieces[2]->twinPiece.emplace_back(pieces[1]);
    stage->StartHammerStage();
    stage->OnStageCompleted.Add([this] { ++completed; });
  }
  void Strike(int index) { Game::StrikePiece(*pieces[static_cast<std::size_t>(index)], {0, 0, -1}, {0, 0, 0}, 100.0f); }
};

TEST_F(PieceCountTest, APieceStruckAgainOrThroughItsTwinCountsOnce) {
  Strike(1);
  Strike(2);  // and its twin, the first one struck, again
  EXPECT_EQ(stage->totalPlasterHit, 2);
  EXPECT_EQ(completed, 0) << "the first piece is still on the cast";
  Strike(2);
  EXPECT_EQ(stage->totalPlasterHit, 2);
  Strike(0);
  EXPECT_EQ(stage->totalPlasterHit, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(PieceCountTest, TwinsBreakWithTheStruckPieceSoTheStageCanEndBeforeEachIsStruck) {
  Strike(0);
  Strike(2);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(pieces[1]->isHit());
  EXPECT_FALSE(pieces[1]->PieceRB()->isKinematic);
}

}  // namespace
}  // namespace plaster_removal_test
