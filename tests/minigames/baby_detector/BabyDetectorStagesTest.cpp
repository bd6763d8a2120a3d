// BabyDetector's stages where timing or space matters: the squeeze must re-arm,
// the spread ends on a release or 2 s after its thresholds (scheduled once), the
// scan compares the image with the baby's mark in world space and starts over
// when the probe moves away, and the rewarded device shows when chosen.
#include <gtest/gtest.h>

#include "app/autoplay/BabyDetectorPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/baby_detector/BabyDetectorTemplate.h"
#include "minigames/baby_detector/BabyDetector_BottleBehaviour.h"
#include "minigames/baby_detector/BabyDetector_DetectorSprite.h"
#include "minigames/baby_detector/BabyDetector_SpreadHand.h"
#include "minigames/baby_detector/BabyDetector_SpreadStage.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintSurface.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Tween.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace BD = MiniGames::BabyDetector;
namespace Names = BD::BabyDetectorNames;
using Player = clinic::autoplay::BabyDetectorPlayer;
using engine::sdk::HapticCallKind;

class BabyDetectorStagesTest : public StageGameTest {
 protected:
  // Tests change these before Start, which builds the template from them, and read them back
  // afterwards to work out positions and distances.
  BD::BabyDetectorSettings settings;

  // The gel stage running, its counter at `texels` changed texels.
  BD::BabyDetector_SpreadStage& SpreadWith(int texels) {
    auto& stage = Find<BD::BabyDetector_SpreadStage>();
    auto& belly = Find<engine::paint::PaintSurface>();
    int painted = 0;
    // Walks the surface row by row and touches the centre of one texel per call, with a brush too
    // small to reach its neighbours. Both loops test the count, so painting stops in the middle of
    // a row; with 0 texels nothing is painted.
    for (int y = 0; y < belly.height && painted < texels; ++y)
      for (int x = 0; x < belly.width && painted < texels; ++x, ++painted)
        belly.PaintAt({-0.5f * belly.size.x + (static_cast<float>(x) + 0.5f) * belly.size.x / belly.width,
                       -0.5f * belly.size.y + (static_cast<float>(y) + 0.5f) * belly.size.y / belly.height, 0},
                      0.001f, settings.gelColor);
    // The counter is refreshed by hand, so the stage meets the new amount on its next check and
    // the test controls when a threshold is passed.
    stage._painterCounter->Recount();
    return stage;
  }
  // Plays by touches up to the gel stage.
  void PlayToSpread() {
    Player player;
    // A failed assertion here leaves this helper but not the calling test, which would then go on
    // in the wrong stage. The first failure reported is the one to look at.
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::Spread; }, 20.0, &player));
    // Lifts the finger the player may still hold, so that the test's own press counts as a new
    // touch.
    Up({540, 480}, 0);
    StepFrames(2);
  }
};

TEST_F(BabyDetectorStagesTest, HoldingStillAfterASqueezeDoesNotSqueezeAgain) {
  Start(MiniGameSystem::GameData::MiniGameTypes::BabyDetector, BD::BabyDetectorTemplate(settings));
  auto& bottle = Find<BD::BabyDetector_BottleBehaviour>();
  Run(0.5);
  Down({540, 800});
  Run(0.3);
  // One squeeze brings the target to 75. The same value is expected at the end, after all the
  // moves, which proves that none of them squeezed again.
  EXPECT_FLOAT_EQ(bottle.TargetValue(), 75.0f);
  Move({540, 790});  // lower still: the reading stays 0
  Run(0.3);
  // The way up is measured from the lowest point, 790, not from the press at 800. With a maximum
  // delta of 200, say, this is y = 900, or 110 / 200 = 55 %, still short of the 70 % that re-arms.
  Move({540, 800 + 0.5f * settings.bottleMaxDelta});  // half way up: not re-armed
  Run(0.3);
  EXPECT_FALSE(bottle.ReadyToEject());
  Move({540, 790 + 0.8f * settings.bottleMaxDelta});  // past 70 %: re-armed
  Run(0.1);
  EXPECT_TRUE(bottle.ReadyToEject());
  // Re-arming alone takes nothing from the bottle; it needs another downward stroke.
  EXPECT_FLOAT_EQ(bottle.TargetValue(), 75.0f);
}

// A release is judged by the texels spread so far: past the first threshold the stage ends at
// once, past the second alone it ends after 2 s, and below both it goes on.
struct SpreadCase {
  const char* name;
  int enough;  // the two thresholds
  int second;
  int texels;        // spread when the finger lifts
  bool touchAgain;   // a new touch within 2 s of the release
  double endsAfter;  // seconds from the release, -1 for not within 3 s
};
// Lets the test framework print a failing case by its name instead of dumping the bytes of the
// struct.
void PrintTo(const SpreadCase& c, std::ostream* out) { *out << c.name; }

class SpreadReleaseTest : public BabyDetectorStagesTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(SpreadReleaseTest, AReleaseEndsTheStageByTheThresholds) {
  const SpreadCase c = GetParam();
  // The thresholds are set before Start so that the stage is built with them.
  settings.spread._counterEnoughValue = c.enough;
  settings.spread._secondCounterEnoughValue = c.second;
  Start(MiniGameSystem::GameData::MiniGameTypes::BabyDetector, BD::BabyDetectorTemplate(settings));
  PlayToSpread();
  auto& stage = SpreadWith(c.texels);
  Down({540, 480});
  StepFrames(2);
  // Taken before the finger is lifted, so the measured delay includes the frames stepped after the
  // release. The tolerance of 0.1 s leaves room for them.
  const double releasedAt = Now();
  Up({540, 480});
  StepFrames(2);
  // The new touch comes two frames after the release, long before the 2 s are up, and stays down.
  // It has to cancel the exit already waiting.
  if (c.touchAgain) {
    Down({540, 480});
    StepFrames(2);
  }
  // Three seconds is longer than the slowest expected exit of 2 s, so a stage still running after
  // it has no exit pending from this release.
  const bool ended = RunUntil([&] { return stage.StageFinished(); }, 3.0);
  if (c.endsAfter < 0) {
    EXPECT_FALSE(ended);
  } else {
    ASSERT_TRUE(ended);
    EXPECT_NEAR(Now() - releasedAt, c.endsAfter, 0.1);
  }
}

// The amounts are traced against the pairs: 400 is over 300; 300 lies between 150 and 600, once
// left alone and once touched again; and 0 is under both 800 and 880.
INSTANTIATE_TEST_SUITE_P(Releases, SpreadReleaseTest,
                         ::testing::Values(SpreadCase{"PastTheFirstThresholdAtOnce", 300, 150, 400, false, 0.05},
                                           SpreadCase{"PastTheSecondTwoSecondsLater", 600, 150, 300, false, 2.0},
                                           SpreadCase{"PastTheSecondTouchedAgainGoesOn", 600, 150, 300, true, -1},
                                           SpreadCase{"BelowBothGoesOn", 880, 800, 0, false, -1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BabyDetectorStagesTest, HoldingPastTheThresholdEndsTheStageTwoSecondsLaterWithOneScheduledExit) {
  Start(MiniGameSystem::GameData::MiniGameTypes::BabyDetector, BD::BabyDetectorTemplate(settings));
  PlayToSpread();
  Down({540, 480});
  StepFrames(2);
  // The texels are added while the finger is down and it stays down, so the exit comes from the
  // running check and not from a release.
  auto& stage = SpreadWith(400);
  StepFrames(2);
  const double passedAt = Now();
  const std::size_t tweens = engine::Tween::Count();
  Run(1.5);
  // The threshold stays exceeded on each of these frames. Scheduling an exit per frame would add
  // some ninety tweens in 1.5 s at 60 frames a second, where one is allowed.
  EXPECT_LE(engine::Tween::Count(), tweens + 1);
  ASSERT_TRUE(RunUntil([&] { return stage.StageFinished(); }, 1.0));
  EXPECT_NEAR(Now() - passedAt, 2.0, 0.1);
  EXPECT_GT(stage.blendValue(), 100.0f) << "the gel shows past full once the threshold is exceeded";
}

TEST_F(BabyDetectorStagesTest, TheScanComparesInWorldSpaceAndStartsOverWhenTheProbeLeaves) {
  Start(MiniGameSystem::GameData::MiniGameTypes::BabyDetector, BD::BabyDetectorTemplate(settings));
  auto& scan = Find<BabyDetector_DetectorSprite>();
  // The scan is opened by hand instead of playing the earlier stages. The screen is made active
  // before Init so that the scan starts on a live object.
  root->transform().Find(Names::Screen)->gameObject().SetActive(true);
  scan.Init();
  // The mark's local spot on the screen, as a knob ratio.
  const auto ratio = [&](float local, float a, float b) { return (local - (a + b) / 2) / std::abs(b - (a + b) / 2); };
  // The ratio is the distance from the middle of the range over half its width. For a range from
  // -2 to 4 the middle is 1 and the half width 3, so a spot at 2.5 gives 0.5.
  const float rx = ratio(settings.babyMark.x, scan._leftPos, scan._rightPos);
  const float ry = ratio(settings.babyMark.y, scan._downPos, scan._upPos);
  // The screen stands away from the world origin: a local target compared with a world mark would never match.
  ASSERT_GT(glm::length(settings.screenPosition), 0.3f);
  scan.MoveSprite(rx, ry);
  EXPECT_TRUE(scan.IsBabyFound());
  Run(1.0);
  // The fill runs down from 1 to 0 over 2 s, so one second on the mark leaves half.
  EXPECT_NEAR(scan.FillValue(), 0.5f, 0.05f);
  // Cleared here so that the stop counted below can come only from the probe leaving the mark.
  engine::sdk::Haptics::Current().Recorder().Clear();
  scan.MoveSprite(-rx, -ry);
  EXPECT_FALSE(scan.IsBabyFound());
  EXPECT_FLOAT_EQ(scan.FillValue(), 1.0f);
  EXPECT_GE(engine::sdk::Haptics::Current().Recorder().Count(HapticCallKind::StopAll), 1);
  int found = 0;
  scan.BabyFound.Add([&] { ++found; });
  scan.MoveSprite(rx, ry);
  // Together with the next run this makes 2.1 s. A fill that had resumed from 0.5 would be done
  // after about one second and fail the check for 0.
  Run(1.9);
  EXPECT_EQ(found, 0) << "a new 2-s fill";
  Run(0.2);
  EXPECT_EQ(found, 1);
}

TEST_F(BabyDetectorStagesTest, TheChosenRewardedDeviceIsShownInsteadOfTheStandardOne) {
  using MiniGameSystem::GameData::ItemStatus;
  using MiniGameSystem::GameData::MiniGameTypes;
  // The choice is stored before Start, because the game has settled which device to show by the
  // time Start returns. Item 0 is unlocked but not selected, so owning an item is not enough to
  // have it shown.
  MiniGameSystem::Managers::GameDataManager::SetRewardedItemData(MiniGameTypes::BabyDetector, 0, ItemStatus::Unlock);
  MiniGameSystem::Managers::GameDataManager::SetRewardedItemData(MiniGameTypes::BabyDetector, 1, ItemStatus::Selected);
  ASSERT_EQ(MiniGameSystem::Managers::GameDataManager::GetSelectedRewardedItem(MiniGameTypes::BabyDetector), 1);
  Start(MiniGameSystem::GameData::MiniGameTypes::BabyDetector, BD::BabyDetectorTemplate(settings));
  EXPECT_FALSE(root->transform().Find(Names::Device)->gameObject().activeSelf());
  EXPECT_TRUE(root->transform().Find(Names::RewardedDevice)->gameObject().activeSelf());
}

// Depends on no item being selected when the test begins; a choice left over from the test above
// would show the other device.
TEST_F(BabyDetectorStagesTest, WithoutAChoiceTheStandardDeviceIsShown) {
  Start(MiniGameSystem::GameData::MiniGameTypes::BabyDetector, BD::BabyDetectorTemplate(settings));
  EXPECT_TRUE(root->transform().Find(Names::Device)->gameObject().activeSelf());
  EXPECT_FALSE(root->transform().Find(Names::RewardedDevice)->gameObject().activeSelf());
}

}  // namespace
}  // namespace stage_test
