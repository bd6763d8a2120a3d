// PiercingHero: the rings and the stick taken out by presses on them, the
// stick's push limit as the rings open (also before the stick is prepared),
// the roll-on rubbing the red skin away, the band-aid drawn by drags, the end
// flow, the rewarded patient, and the scripted player's win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/PiercingHeroPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/piercing_hero/BandAidBehaviour.h"
#include "minigames/piercing_hero/PiercingHeroGameplayManager.h"
#include "minigames/piercing_hero/PiercingHeroMinigameManager.h"
#include "minigames/piercing_hero/PiercingHeroTemplate.h"
#include "minigames/piercing_hero/RingPiercingBehaviour.h"
#include "minigames/piercing_hero/RollOnController.h"
#include "minigames/piercing_hero/StickPiercingBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace piercing_hero_test {
namespace {

namespace PH = MiniGames::PiercingHero_Minigame;
namespace Game = PH::PiercingHeroScripts;
namespace Names = PH::PiercingHeroNames;
using MiniGameSystem::GameData::MiniGameTypes;
using Player = clinic::autoplay::PiercingHeroPlayer;
using engine::Vector2;
using engine::Vector3;
using engine::sdk::HapticTypes;

// Hosts the piercing game with one of its two patients in play. Tests either tap the pieces
// themselves or let the scripted player run up to a phase and then go on by hand. Changes to
// settings, such as the number of pieces, have to be made before Start.
class PiercingHeroTest : public clinic::testing::HostedGameFixture<Game::PiercingHeroMinigameManager> {
 protected:
  PH::PiercingHeroSettings settings;

  void Start(bool rewarded = false) {
    using MiniGameSystem::Managers::GameDataManager;
    using Status = MiniGameSystem::GameData::ItemStatus;
    // The choice is stored before the scene is hosted, because the patient is picked as the game
    // starts. Item 1 is the rewarded one, and item 0 is set back to merely unlocked so that one
    // item is selected.
    if (rewarded) {
      GameDataManager::SetRewardedItemData(MiniGameTypes::PieringHero, 1, Status::Selected);
      GameDataManager::SetRewardedItemData(MiniGameTypes::PieringHero, 0, Status::Unlock);
    }
    HostedGameFixture::Start(MiniGameTypes::PieringHero, PH::PiercingHeroTemplate(settings));
    Frame();  // the flow starts with the scene's first frame
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  engine::GameObject& Patient(bool rewarded = false) {
    return Object(rewarded ? Names::RewardedPatient : Names::DefaultPatient);
  }
  engine::GameObject& OnPatient(std::string_view name, bool rewarded = false) {
    // Both patients carry pieces under the same names, so the search begins at the patient. A
    // search from the root could return the piece of the one that is hidden.
    return *clinic::autoplay::PlayerFinger::FindUnder(Patient(rewarded), name);
  }
  Game::RingPiercingBehaviour& Ring(int index, bool rewarded = false) {
    return *OnPatient(std::string(Names::RingPrefix) + std::to_string(index), rewarded)
                .GetComponent<Game::RingPiercingBehaviour>();
  }
  Game::StickPiercingBehaviour& Stick(bool rewarded = false) {
    return *OnPatient(Names::Stick, rewarded).GetComponent<Game::StickPiercingBehaviour>();
  }
  Game::RollOnController& RollOn() { return Find<Game::RollOnController>(); }
  Game::PiercingHeroGameplayManager& Flow() { return Find<Game::PiercingHeroGameplayManager>(); }
  Vector2 OnScreen(const engine::GameObject& object) {
    // Gives the pixel under the object's own position and drops the depth. It holds only for the
    // camera's present place, which is why Tap asks for it anew each time.
    const Vector3 p = manager->MiniGameCamera()->WorldToScreenPoint(object.transform().position());
    return {p.x, p.y};
  }
  // A press on the object where it is on screen, as a finger taps.
  void Tap(const engine::GameObject& object) {
    const Vector2 at = OnScreen(object);
    Down(at);
    Frame();
    Frame();
    Up(at);
    Frame();
  }
  float Progress(const Game::RingPiercingBehaviour& ring) {
    // Read from the animator, as that is what the player sees: 0 is closed, OpenProgress is open
    // and 1 is out.
    return ring._animator->GetFloat(Game::RingPiercingBehaviour::ProgressParameter);
  }
  int Played(HapticTypes type) {
    int n = 0;
    for (const auto& call : Haptics().Calls())
      n += call.kind == engine::sdk::HapticCallKind::Pattern && call.type == type ? 1 : 0;
    return n;
  }
  // Opens and takes out every ring of the patient on screen.
  void TakeOutRings(bool rewarded = false) {
    for (int i = 0; i < 3; ++i) {
      // The first tap opens the ring and the second sends it out, each followed by 1.1 s for the
      // movement to end. The last wait matters for the count, since a ring is counted only when
      // its way out is over.
      Tap(Ring(i, rewarded).gameObject());
      Run(1.1);
      Tap(Ring(i, rewarded).gameObject());
      Run(1.1);
    }
  }
};

TEST_F(PiercingHeroTest, TheScriptedPlayerWinsThreeStagesOfFiftyThenTheEndAnimationsPlayAndTheGameFinishes) {
  Start();
  Player player;
  ASSERT_TRUE(RunUntil([&] { return scored.size() == 3; }, 60, &player));
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50}));
  // The third score marks the end of the band-aid stage, and the later times are measured from
  // here.
  const double bandAidDone = Now();

  auto* patient = Patient().GetComponent<engine::Animator>();
  auto* camera = manager->MiniGameCamera()->GetComponent<engine::Animator>();
  EXPECT_TRUE(camera->WasTriggerSet("CameraRollon"));
  // Stops 0.45 s after the band-aid, where the end animations must not have begun, and then runs
  // 0.1 s more to 0.55 s, where they must have. The two checks close in on the 0.5 s delay from
  // both sides.
  RunUntil([&] { return Now() >= bandAidDone + 0.45; }, 1, &player);
  EXPECT_FALSE(patient->WasTriggerSet("PiercedManGameEnd"));
  Run(0.1, &player);
  EXPECT_TRUE(patient->WasTriggerSet("PiercedManGameEnd")) << "0.5 s after the band-aid";
  EXPECT_TRUE(camera->WasTriggerSet("CameraGameEnd"));
  EXPECT_FALSE(Patient(true).GetComponent<engine::Animator>()->WasTriggerSet("PiercedManGameEnd"));

  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 4, &player));
  EXPECT_TRUE(player.Done());
  EXPECT_FALSE(player.GaveUp());
  ASSERT_EQ(closingTimes.size(), 1u);
  // The 0.5 s before the end animations and the 2.4 s after them add up to 2.9 s from the last
  // score to the closing.
  EXPECT_NEAR(closingTimes[0] - bandAidDone, 2.9, 0.05) << "2.4 s after the end animations";
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 0.01, 0.02);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

TEST_F(PiercingHeroTest, TheRewardedItemSwapsInTheSecondPatientWhosePiecesAloneCount) {
  Start(true);
  EXPECT_TRUE(Patient(true).activeSelf());
  EXPECT_FALSE(Patient().activeSelf());

  TakeOutRings(true);
  // Three of the four pieces are out, so the removal stage is still open. The stick is the fourth
  // and brings the 50.
  EXPECT_TRUE(scored.empty());
  Tap(Stick(true).gameObject());
  EXPECT_EQ(scored, (std::vector<int>{50}));

  // The player joins a game whose first stage was done by hand and has to find its way from there
  // through the two remaining stages.
  Player player;
  ASSERT_TRUE(RunUntil([&] { return scored.size() == 3; }, 40, &player));
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50}));
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 4, &player));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_TRUE(OnPatient(Names::BandAid, true).activeSelf()) << "its own band-aid";
  EXPECT_FALSE(OnPatient(Names::BandAid).activeSelf());
  EXPECT_TRUE(Patient(true).GetComponent<engine::Animator>()->WasTriggerSet("PiercedManGameEnd"));
}

TEST_F(PiercingHeroTest, RingsOpenedBeforeTheStickIsPreparedStillLetItOut) {
  // A long wait puts the preparation of the stick well after the first taps, so the rings are
  // opened while the stick cannot yet take notice of them by itself.
  settings.flow._enterWaitTime = 5.0f;
  Start();
  for (int i = 0; i < 3; ++i) Tap(Ring(i).gameObject());
  Run(1.1);
  ASSERT_LT(Now(), settings.flow._enterWaitTime) << "all opened while the stick was not prepared";
  // The second round of taps takes the rings out. With three pieces gone, the tap on the stick is
  // what completes the count of four.
  for (int i = 0; i < 3; ++i) Tap(Ring(i).gameObject());
  Run(1.1);
  Tap(Stick().gameObject());
  Run(0.1);
  EXPECT_EQ(scored, (std::vector<int>{50})) << "the stick came out: the removal stage is over";
  EXPECT_FALSE(Stick()._collider->enabled());
}

// The rings opened (first press only) before the stick is pressed, and how far
// the stick then goes: the first closed ring of 0, 1 decides; with all three
// open it comes out.
struct LimitCase {
  // limit points to the settings field that holds the expected reach and not to a number, so the
  // table stays right when the distances are tuned.
  const char* name;
  std::vector<int> opened;
  float Game::StickPiercingSettings::*limit;  // none: it comes out
};

class StickLimitTest : public PiercingHeroTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StickLimitTest, TheStickIsPushedAsFarAsTheOpenRingsLetItAndBack) {
  const LimitCase& c = GetParam();
  Start();
  // Waits until the stick has been prepared, which sets this test apart from the one where the
  // rings are opened too early.
  Run(settings.flow._enterWaitTime + 0.1);
  for (int i : c.opened) Tap(Ring(i).gameObject());
  Run(1.1);
  auto& stick = Stick();
  Tap(stick.gameObject());
  if (!c.limit) {
    // Only the stick has left the patient here. The three rings are open but still worn, so the
    // piece count has not reached zero and no stage is scored.
    EXPECT_EQ(scored, (std::vector<int>{})) << "the rings are open, not out";
    Run(1.0);
    EXPECT_NEAR(stick.transform().localPosition().x, settings.stick._removedX, 1e-3f);
    EXPECT_EQ(Played(HapticTypes::Failure), 1);
    return;
  }
  // The stick moves towards negative x, so the furthest point is the smallest value seen, and
  // starting at 0 is right for a stick at rest. It is sampled frame by frame because the stick
  // turns back by itself. The extra press in the loop runs three unsampled frames, so it has to
  // stay clear of the turning point.
  float furthest = 0.0f;
  for (int i = 0; i < 80; ++i) {
    // A press while it moves changes nothing.
    if (i == 30) Tap(stick.gameObject());
    Frame();
    furthest = std::min(furthest, stick.transform().localPosition().x);
  }
  Run(1.3);
  EXPECT_NEAR(furthest, settings.stick.*c.limit, 1e-3f);
  EXPECT_FLOAT_EQ(stick.transform().localPosition().x, 0.0f) << "back in place after 1 s out and 1 s back";
  // The collider is on again, so the player can try once more after opening another ring.
  EXPECT_TRUE(stick._collider->enabled());
}

using S = Game::StickPiercingSettings;
// The rings are asked in order and the first closed one sets the reach. With only ring 1 open,
// ring 0 still holds the stick at _firstPos. With 0 and 2 open, ring 1 stops it at _secondPos, so
// opening ring 2 gains nothing.
INSTANTIATE_TEST_SUITE_P(
    OpenRings, StickLimitTest,
    ::testing::Values(LimitCase{"NoneOpen", {}, &S::_firstPos}, LimitCase{"First", {0}, &S::_secondPos},
                      LimitCase{"SecondOnly", {1}, &S::_firstPos}, LimitCase{"FirstAndSecond", {0, 1}, &S::_thirdPos},
                      LimitCase{"FirstAndThird", {0, 2}, &S::_secondPos}, LimitCase{"All", {0, 1, 2}, nullptr}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(PiercingHeroTest, ARingCountsWhenItsWayOutEndsAndTheStickTheMomentItGoes) {
  // One ring and the stick are enough to bring the count from 2 to 0, so the moment at which each
  // of them is counted can be seen on its own.
  settings.flow._totalPieces = 2;  // fewer than the patient wears: the stage ends early
  Start();
  auto& ring = Ring(0);
  Tap(ring.gameObject());
  Run(0.2);
  ASSERT_GT(Progress(ring), 0.0f);
  ASSERT_LT(Progress(ring), Game::RingPiercingBehaviour::OpenProgress);
  // Pressed again while still opening: straight on to its way out.
  Tap(ring.gameObject());
  EXPECT_GE(Progress(ring), Game::RingPiercingBehaviour::OpenProgress);
  EXPECT_FALSE(ring._collider->enabled());
  // At 0.8 s after the second press the ring is still on its way and the count is untouched.
  // Another 0.3 s brings it to 1.0 and takes the count from 2 to 1.
  Run(0.8);
  EXPECT_LT(Progress(ring), 1.0f);
  EXPECT_EQ(Flow()._totalPieces, 2) << "not out yet";
  Run(0.3);
  EXPECT_FLOAT_EQ(Progress(ring), 1.0f);
  EXPECT_EQ(Flow()._totalPieces, 1);
  EXPECT_EQ(Played(HapticTypes::MediumImpact), 1);
  EXPECT_EQ(Played(HapticTypes::Success), 1);

  // These two are opened but not taken out: the stick needs all three rings open to leave, while
  // rings still worn do not lower the count.
  Tap(Ring(1).gameObject());
  Tap(Ring(2).gameObject());
  Run(1.1);
  Tap(Stick().gameObject());
  EXPECT_EQ(scored, (std::vector<int>{50})) << "counted as its exit starts";
  EXPECT_TRUE(manager->MiniGameCamera()->GetComponent<engine::Animator>()->WasTriggerSet("CameraRollon"));
}

TEST_F(PiercingHeroTest, MoreCountedPiecesThanThePatientWearsNeverEndTheRemoval) {
  settings.flow._totalPieces = 5;
  Start();
  TakeOutRings();
  Tap(Stick().gameObject());
  Run(2.0);
  EXPECT_TRUE(scored.empty());
  // Three rings and the stick take 5 down to 1. The stage ends at zero, so it stays open however
  // long the game runs.
  EXPECT_EQ(Flow()._totalPieces, 1);
}

TEST_F(PiercingHeroTest, TheRollOnGlidesInThenFollowsTheFingerAndEachDragRubsTheRedAwayUntilItLeaves) {
  Start();
  double started = -1;
  // Keeps the time of the first score only. The guard on a negative value stops the roll-on's own
  // score from overwriting it later.
  manager->Scored.Add([&](int, const auto&) {
    if (started < 0) started = Now();
  });
  Player player;
  // The player takes the pieces out and is then no longer passed to the loops, so the finger
  // belongs to the test from here on.
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::WaitRollOn; }, 30, &player));
  ASSERT_EQ(scored, (std::vector<int>{50}));
  auto& rollOn = RollOn();
  auto& body = Object(Names::RollOnBody);
  ASSERT_TRUE(RunUntil([&] { return rollOn.Following(); }, 2));
  EXPECT_NEAR(Now() - started, 1.0, 0.1) << "1 / _rollOnSpeed s";
  EXPECT_NEAR(body.transform().position().x, -17.6f, 1e-4f);
  EXPECT_TRUE(Object(Names::RollOnTrail).activeSelf());
  // The same material is read through the whole test, so its alpha shows the rubbing as it
  // happens: 1 is untouched and 0 is gone.
  const auto& red = *Object(Names::RedSkin).GetComponent<engine::Renderer>()->sharedMaterial();
  EXPECT_FLOAT_EQ(red.color().a, 1.0f);

  // Right and up: x and y grow, z shrinks; far right stops at the bounds.
  Vector2 at = clinic::autoplay::PlayerFinger::ClearSpot(world);
  Down(at);
  Frame();
  // The target is measured and not the body, because the body eases after it and would still be
  // short of the full step one frame later.
  const Vector3 before = rollOn._targetPosWithoutLerp->position();
  at += Vector2{20.0f, 10.0f};
  Move(at);
  Frame();
  const Vector3 after = rollOn._targetPosWithoutLerp->position();
  EXPECT_NEAR(after.x - before.x, 20.0f * settings.rollOnDrag._stepSize, 1e-4f);
  EXPECT_NEAR(after.y - before.y, 10.0f * settings.rollOnDrag._stepSize, 1e-4f);
  // Depth follows the sideways part of the drag: the 20 px to the right take z down by 20 steps,
  // and the 10 px up have no share in it.
  EXPECT_NEAR(after.z - before.z, -20.0f * settings.rollOnDrag._stepSize, 1e-4f);
  EXPECT_NEAR(red.color().a, 1.0f - FrameTime, 1e-4f) << "one drag event rubs one frame's worth";
  EXPECT_TRUE(Object(Names::CleaningParticles).activeSelf());
  at += Vector2{300.0f, 0.0f};
  Move(at);
  Frame();
  // The long drag to the right reaches both bounds together, x at its maximum and z at its
  // minimum, since both are driven by the same sideways movement.
  EXPECT_FLOAT_EQ(rollOn._targetPosWithoutLerp->position().x, settings.rollOnDrag._xMax);
  EXPECT_FLOAT_EQ(rollOn._targetPosWithoutLerp->position().z, settings.rollOnDrag._zMin);
  Up(at);
  Frame();
  EXPECT_FALSE(Object(Names::CleaningParticles).activeSelf()) << "off on release";
  // It tilts with where it is in the world: (93.7 - 100 y, 88.7 - 100 x, -164).
  const Vector3 p = body.transform().position();
  const engine::Quaternion tilt = engine::Euler(93.7f - 100.0f * p.y, 88.7f - 100.0f * p.x, -164.0f);
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(body.transform().rotation(), tilt)), 1.0f, 1e-4f);

  // Rubbing on: once the red is gone it reports and slides away.
  Down(at);
  // Going 6 px back and forth makes a drag event in each frame without leading the finger away.
  // Each event rubs off one frame's worth of alpha whatever its direction, so the loop needs
  // enough rounds to use up what is left.
  for (int i = 0; i < 70 && scored.size() < 2; ++i) {
    at.x += (i % 2 == 0) ? -6.0f : 6.0f;
    Move(at);
    Frame();
  }
  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
  EXPECT_FLOAT_EQ(red.color().a, 0.0f);
  EXPECT_FALSE(rollOn.Following());
  EXPECT_FALSE(Object(Names::RollOnTrail).activeSelf());
  EXPECT_TRUE(OnPatient(Names::BandAid).activeSelf()) << "the band-aid stage follows";
  Up(at);
  // The score and the next stage come at once, while the roll-on still needs a moment to slide to
  // _exitX before it is switched off.
  Run(0.35);
  EXPECT_NEAR(body.transform().localPosition().x, settings.rollOn._exitX, 1e-4f);
  EXPECT_FALSE(rollOn.gameObject().activeSelf());
}

TEST_F(PiercingHeroTest, TheBandAidTakesSidewaysDragsAfterItsEntryInStepsOfAtMostItsLimit) {
  Start();
  Player player;
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::WaitBandAid; }, 40, &player));
  ASSERT_EQ(scored, (std::vector<int>{50, 50}));
  auto& bandAid = *OnPatient(Names::BandAid).GetComponent<Game::BandAidBehaviour>();
  auto* anim = bandAid._anim.Get();
  EXPECT_TRUE(anim->WasTriggerSet("BandAidEnter"));
  // The haptic record reaches back to the start of the game, so the band-aid's own haptic is found
  // as a difference.
  const int softBefore = Played(HapticTypes::SoftImpact);

  Vector2 at = clinic::autoplay::PlayerFinger::ClearSpot(world);
  Down(at);
  Frame();
  at.x += 30.0f;
  Move(at);
  Frame();
  EXPECT_FLOAT_EQ(bandAid._animationProgress, 0.0f) << "still entering";
  // The finger stays down from the entry on. The same press begins to count once the entry is
  // over, without having to be lifted and set down again.
  Run(0.7);
  const float limit = settings.bandAid._maximumMovementSpeed;
  at.x += 30.0f;
  Move(at);
  Frame();
  EXPECT_FLOAT_EQ(bandAid._animationProgress, limit) << "30 px is clamped to the limit";
  EXPECT_FLOAT_EQ(anim->GetFloat("Progress"), limit);
  at.x -= 50.0f;
  Move(at);
  Frame();
  EXPECT_FLOAT_EQ(bandAid._animationProgress, 0.0f) << "taken back, nothing below 0";
  // Small steps to the right until the third score, with a bound of 60 so that a band-aid that
  // stopped following would fail the test and not hang it.
  for (int i = 0; i < 60 && scored.size() < 3; ++i) {
    at.x += 5.0f;
    Move(at);
    Frame();
  }
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50}));
  EXPECT_FLOAT_EQ(anim->GetFloat("Progress"), 1.0f);
  EXPECT_EQ(Played(HapticTypes::SoftImpact) - softBefore, 1) << "once, on the first drag";
  // The progress at the moment of scoring is kept as the reference. A drag of 40 px back would
  // lower it if the band-aid were still listening.
  const float drawn = bandAid._animationProgress;
  at.x -= 40.0f;
  Move(at);
  Frame();
  EXPECT_FLOAT_EQ(bandAid._animationProgress, drawn) << "done: drags no longer reach it";
  Up(at);
  Frame();
}

}  // namespace
}  // namespace piercing_hero_test
