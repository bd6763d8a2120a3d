// HandCleaning's stages by their rules: when the soap stage ends (washed spots,
// the dirt count, a release), that a counter which has not measured never ends
// a stage, when the rinse ends (both hands, a release), and the glove bar's
// completion and decay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/HandCleaningPlayer.h"
#include "minigames/hand_cleaning/HandCleaningTemplate.h"
#include "minigames/hand_cleaning/HandCleaning_DirtObject.h"
#include "minigames/hand_cleaning/HandCleaning_Hands.h"
#include "minigames/hand_cleaning/HandCleaning_SoapHand.h"
#include "minigames/hand_cleaning/HandCleaning_SoapStage.h"
#include "minigames/hand_cleaning/HandCleaning_TapTap.h"
#include "minigames/hand_cleaning/HandCleaning_WaterStage.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace HC = MiniGames::HandCleaning;
namespace Names = HC::HandCleaningNames;
using Player = clinic::autoplay::HandCleaningPlayer;

constexpr engine::Vector2 Thumb{540, 480};

class HandCleaningStagesTest : public StageGameTest {
 protected:
  HC::HandCleaningSettings settings;

  // Returns null when no surface has that name. LeaveDirty dereferences the result unchecked, so
  // it needs a name the game has built.
  engine::paint::PaintSurface* FindSurface(std::string_view name) {
    for (auto* s : root->GetComponentsInChildren<engine::paint::PaintSurface>(true))
      if (s->gameObject().name() == name) return s;
    return nullptr;
  }
  // Cleans the surface until `dirty` texels are left, and lets its counters count.
  void LeaveDirty(std::string_view name, int dirty) {
    engine::paint::PaintSurface& s = *FindSurface(name);
    int left = s.TexelCount();
    // Paints skin colour at one texel centre after another, row by row, with a brush of 0.001.
    // `left` counts texels not yet visited, not texels measured as dirty, so the result is exactly
    // `dirty` only if the unvisited tail is still wholly dirty. On a surface of 1000 texels with
    // dirty = 150, the first 850 are painted. If the surface has no more than `dirty` texels,
    // nothing is painted.
    for (int y = 0; y < s.height && left > dirty; ++y)
      for (int x = 0; x < s.width && left > dirty; ++x, --left)
        s.PaintAt({-0.5f * s.size.x + (static_cast<float>(x) + 0.5f) * s.size.x / static_cast<float>(s.width),
                   -0.5f * s.size.y + (static_cast<float>(y) + 0.5f) * s.size.y / static_cast<float>(s.height), 0},
                  0.001f, settings.skinColor);
    StepFrames(1);
  }
  // Starts at index 0 on each call, so two calls wash the same spots again instead of going on to
  // the next ones. The count must not exceed the size of _dirts.
  void WashSpots(int count) {
    auto& soap = Find<HC::HandCleaning_SoapStage>();
    for (int i = 0; i < count; ++i) soap._dirts[static_cast<std::size_t>(i)]->WashDirt();
  }
  // The soap stage has handed the soap hand back.
  bool SoapDisposed() { return !Find<HC::HandCleaning_SoapHand>().MovingEnabled(); }
  // The extra 0.2 s puts the test clearly behind the end of the intro instead of on its last
  // frame.
  void PastTheIntro() { Run(settings.soap.introSeconds + 0.2); }
};

struct SoapCase {
  const char* name;
  // The washed spots are the first ones in _dirts, which the check at the end of the test relies
  // on.
  int washed;        // of 10 spots
  int dirty;         // texels left dirty
  bool release;      // the finger lifts (else it stays down)
  double endsAfter;  // seconds, -1 for not within 3 s
};
void PrintTo(const SoapCase& c, std::ostream* out) { *out << c.name; }

class SoapEndTest : public HandCleaningStagesTest, public ::testing::WithParamInterface<SoapCase> {};

TEST_P(SoapEndTest, TheSoapStageEndsByItsRules) {
  const SoapCase c = GetParam();
  // The thresholds go into the settings before Start, because the template is built from them
  // there. The dirty counts of the cases are chosen around them: 150 lies under 180 but over 90,
  // and 60 lies under both.
  settings.soap._changeCounterEnoughValue = 180;
  settings.soap._changeCounterFirstEnoughValue = 90;
  Start(MiniGameSystem::GameData::MiniGameTypes::HandWash, HC::HandCleaningTemplate(settings));
  PastTheIntro();
  Down(Thumb);
  StepFrames(2);
  WashSpots(c.washed);
  LeaveDirty(Names::HandsDirt, c.dirty);
  // Taken after LeaveDirty has run its frame, so the stage may have seen the clean hand one frame
  // earlier. The tolerance of 0.1 s absorbs that.
  const double at = Now();
  if (c.release) Up(Thumb);
  const bool ended = RunUntil([&] { return SoapDisposed(); }, 3.0);
  // For the waiting cases the whole 3 s must pass without an end. That window is longer than the
  // longest expected delay of 2 s, so a late end would still be caught.
  if (c.endsAfter < 0) {
    EXPECT_FALSE(ended);
    return;
  }
  ASSERT_TRUE(ended);
  EXPECT_NEAR(Now() - at, c.endsAfter, 0.1);
  // The spots not washed are poured off, the washed ones keep their washing.
  const auto& spots = Find<HC::HandCleaning_SoapStage>()._dirts;
  // With nine washed, indices 0 to 8 must not be destroyed and index 9 must be. The trailing index
  // tells which spot failed.
  for (std::size_t i = 0; i < spots.size(); ++i) EXPECT_EQ(spots[i]->Destroyed(), static_cast<int>(i) >= c.washed) << i;
}

// The pairs differ in one condition each. Nine or eight spots at 150 texels show that the spot
// count decides while the finger is down. 60 or 150 texels with two spots show that a release ends
// the stage only under the lower threshold.
INSTANTIATE_TEST_SUITE_P(Rules, SoapEndTest,
                         ::testing::Values(SoapCase{"NineWashedAndCleanTwoSecondsLaterFingerDown", 9, 150, false, 2.0},
                                           SoapCase{"EightWashedWaits", 8, 150, false, -1},
                                           SoapCase{"AVeryCleanReleaseAtOnce", 2, 60, true, 0.05},
                                           SoapCase{"AReleaseNotCleanEnoughWaits", 2, 150, true, -1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HandCleaningStagesTest, WashingASpotTwiceCountsItOnce) {
  Start(MiniGameSystem::GameData::MiniGameTypes::HandWash, HC::HandCleaningTemplate(settings));
  PastTheIntro();
  WashSpots(1);
  WashSpots(1);
  EXPECT_FLOAT_EQ(Find<HC::HandCleaning_SoapStage>().DestroyedDirtCount(), 1.0f);
}

TEST_F(HandCleaningStagesTest, DuringTheIntroTheJoystickMovesNothing) {
  Start(MiniGameSystem::GameData::MiniGameTypes::HandWash, HC::HandCleaningTemplate(settings));
  auto& hand = Find<HC::HandCleaning_SoapHand>();
  const engine::Vector3 rest = hand.transform().localPosition();
  // The waits add up to 2.2 s, and all of it has to fit into introSeconds for the comparison to
  // say anything about the intro.
  Run(1.0);
  Down(Thumb);
  Run(0.2);
  Move(Thumb + engine::Vector2{100, 100});
  Run(1.0);
  // Compared exactly, without a tolerance, so that even the smallest drift of the hand fails.
  EXPECT_EQ(hand.transform().localPosition(), rest);
}

// A dirt texture its counter never measured (no grime was painted): its count of 0 is no clean hand.
TEST_F(HandCleaningStagesTest, ACounterThatHasNotMeasuredNeverEndsAStage) {
  settings.grimeColor = settings.skinColor;
  settings.foamColor = settings.skinColor;
  Start(MiniGameSystem::GameData::MiniGameTypes::HandWash, HC::HandCleaningTemplate(settings));
  PastTheIntro();
  Down(Thumb);
  StepFrames(2);
  // All ten spots are washed and the finger is lifted, so the other conditions for an end are met
  // and only the unmeasured dirt count can hold the stage open.
  WashSpots(10);
  Up(Thumb);
  EXPECT_FALSE(RunUntil([&] { return SoapDisposed(); }, 3.0));
}

struct RinseCase {
  const char* name;
  int left;  // texels of foam left on each hand
  int right;
  bool release;
  double finishAfter;  // seconds to the water's finish, -1 for none within 3 s
};
void PrintTo(const RinseCase& c, std::ostream* out) { *out << c.name; }

class RinseEndTest : public HandCleaningStagesTest, public ::testing::WithParamInterface<RinseCase> {};

TEST_P(RinseEndTest, TheRinseEndsWhenBothHandsAreClean) {
  const RinseCase c = GetParam();
  // Each hand has its own threshold. 90 texels are under it, while 120 and 200 are over it.
  settings.water._painterEnoughValueL = 100;
  settings.water._painterEnoughValueR = 100;
  Start(MiniGameSystem::GameData::MiniGameTypes::HandWash, HC::HandCleaningTemplate(settings));
  Player player;
  // The scripted player wins the earlier stages, since the rinse can only be tested once the game
  // has reached it.
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::Rinse; }, 30.0, &player));
  // Ends the player's touch, so that the Down below starts a fresh one that belongs to the test
  // alone.
  Up(Thumb, 0);
  StepFrames(2);
  // The water stays away from the hands: only the test's cleaning counts.
  auto& hands = Find<HandCleaning_Hands>();
  Down(Thumb);
  StepFrames(2);
  // Each call runs a frame of its own, so the left hand is counted before the right one is
  // cleaned. `at` is taken after both, when the rule for both hands can first hold.
  LeaveDirty(Names::LeftFoam, c.left);
  LeaveDirty(Names::RightFoam, c.right);
  const double at = Now();
  if (c.release) Up(Thumb);
  // The finish is read from the hands no longer being movable. The 3 s leave room for the slowest
  // case, 1.0 s of delay plus the sweep.
  const bool finished = RunUntil([&] { return !hands.MovingEnabled(); }, 3.0);
  if (c.finishAfter < 0) {
    EXPECT_FALSE(finished);
    return;
  }
  ASSERT_TRUE(finished);
  // The finish: the delay, then the water's 0.5-s sweep, at the water's softer opacity.
  EXPECT_NEAR(Now() - at, c.finishAfter + settings.water.finishRadiusSeconds, 0.1);
  EXPECT_EQ(Find<HC::HandCleaning_WaterStage>()._painter->opacity, 0.3f);
}

// 120 texels on each hand end the rinse on a release although they are over 100, so a release is
// judged more loosely. 200 texels on one hand are too many either way, even with the other hand
// clean.
INSTANTIATE_TEST_SUITE_P(Rules, RinseEndTest,
                         ::testing::Values(RinseCase{"BothCleanHeldOneSecondLater", 90, 90, false, 1.0},
                                           RinseCase{"OneCleanOneNotHeldGoesOn", 90, 200, false, -1},
                                           RinseCase{"OneCleanOneNotReleasedGoesOn", 90, 200, true, -1},
                                           RinseCase{"BothNearlyCleanReleasedAQuarterLater", 120, 120, true, 0.25}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HandCleaningStagesTest, UnderTheWaterTheSoapFoamsOffAndATouchSendsTheHandsBackToTheLastSpot) {
  Start(MiniGameSystem::GameData::MiniGameTypes::HandWash, HC::HandCleaningTemplate(settings));
  Player player;
  auto& water = Find<HC::HandCleaning_WaterStage>();
  ASSERT_TRUE(RunUntil([&] { return water._soapParticle->isPlaying(); }, 30.0, &player)) << "the soap foams off";
  Up(Thumb, 0);
  StepFrames(2);

  engine::Transform& hands = Find<HandCleaning_Hands>().transform();
  const engine::Vector3 rest = hands.localPosition();
  Down(Thumb);
  StepFrames(2);
  Move(Thumb + engine::Vector2{400, 400});  // past the joystick's edge: a corner
  Run(1.5);
  const engine::Vector3 spot = hands.localPosition();
  // Guards the checks below: if the drag had not moved the hands, being at rest and being at the
  // spot would be the same place and both would pass for nothing.
  ASSERT_GT(glm::length(spot - rest), 0.05f);
  Up(Thumb + engine::Vector2{400, 400});
  Run(1.5);
  EXPECT_LT(glm::length(hands.localPosition() - rest), 0.01f) << "at rest after the release";
  // The finger lands on the same point and does not move, so the joystick gives no direction and
  // the target can only come from the remembered spot.
  Down(Thumb);
  Run(1.5);
  EXPECT_LT(glm::length(hands.localPosition() - spot), 0.01f) << "a touch without a drag goes back to the last spot";
}

struct TapCase {
  const char* name;
  float increase;
  float drop;
  int taps;
  float secondsBetween;
  bool completed;
};
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class TapBarTest : public clinic::testing::TestWorld, public ::testing::WithParamInterface<TapCase> {};

// The bar runs in a bare world without the game, so nothing else taps it or changes its fill. The
// step sizes are set before InitBar.
TEST_P(TapBarTest, TheBarFillsPast98Hundredths) {
  const TapCase c = GetParam();
  auto& bar = world.CreateObject("Bar").AddComponent<HC::HandCleaning_TapTap>();
  bar._increaseStepSize = c.increase;
  bar._dropStepSize = c.drop;
  bar.InitBar();
  for (int i = 0; i < c.taps; ++i) {
    bar.Tap();
    StepSeconds(c.secondsBetween);
    // Checked after the decay of each round, where a drop larger than the fill could push the
    // value below zero.
    EXPECT_GE(bar.FillValue(), 0.0f);
  }
  EXPECT_EQ(bar.BarCompleted(), c.completed);
}

TEST_F(HandCleaningStagesTest, EachTapsHapticFollowsTheFillWithinAFifthAndFourFifths) {
  Start(MiniGameSystem::GameData::MiniGameTypes::HandWash, HC::HandCleaningTemplate(settings));
  auto& bar = world.CreateObject("Bar").AddComponent<HC::HandCleaning_TapTap>();
  bar._increaseStepSize = 0.15f;
  bar._dropStepSize = 0.0f;
  bar.InitBar();
  auto& recorder = world.Get<engine::sdk::Haptics>().Recorder();
  // Drops what the recorder collected up to here, so only haptics from the taps below are
  // compared.
  recorder.Clear();
  std::vector<float> fills;
  while (!bar.BarCompleted()) {
    // Read before the tap, because the intensity follows the fill the tap finds and not the one it
    // leaves behind.
    fills.push_back(bar.FillValue());
    bar.Tap();
    StepSeconds(1.0);
  }
  std::vector<float> intensities;
  for (const auto& call : recorder.Calls())
    if (call.kind == engine::sdk::HapticCallKind::Transient && call.sharpness == 0.2f)
      intensities.push_back(call.intensity);
  ASSERT_EQ(intensities.size(), fills.size());
  // Makes sure both ends of the clamp are exercised. In steps of 0.15 from an empty bar the fills
  // run 0, 0.15 and so on to 0.9, so the first is raised to 0.2 and the last lowered to 0.8.
  ASSERT_LT(fills.front(), 0.2f);
  ASSERT_GT(fills.back(), 0.8f);
  for (std::size_t i = 0; i < fills.size(); ++i)
    EXPECT_NEAR(intensities[i], std::clamp(fills[i], 0.2f, 0.8f), 1e-6f) << i;
}

// From an empty bar two taps of 0.49 give 0.98, which must not count as full, and the third goes
// past it. In the last case a tap gains 0.1 and the second after it takes more than that away, so
// twelve taps do not add up.
INSTANTIATE_TEST_SUITE_P(Taps, TapBarTest,
                         ::testing::Values(TapCase{"ExactlyNinetyEightIsNotFull", 0.49f, 0.0f, 2, 0.0f, false},
                                           TapCase{"TheNextTapFillsIt", 0.49f, 0.0f, 3, 0.0f, true},
                                           TapCase{"TapsSlowerThanTheDecayNeverFillIt", 0.1f, 0.25f, 12, 1.0f, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace stage_test
