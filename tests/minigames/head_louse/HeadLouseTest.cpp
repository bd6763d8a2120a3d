// HeadLouse: the magnifier coming in by itself and following the finger,
// lice spotted once with the counter, the comb coming in and collecting the
// spotted lice, the hand-over between the stages, the finish with the camera
// and patient animations, and the scripted player's win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/HeadLousePlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/head_louse/CombBehaviour.h"
#include "minigames/head_louse/CombController.h"
#include "minigames/head_louse/CombStageManager.h"
#include "minigames/head_louse/HeadLouseBar.h"
#include "minigames/head_louse/HeadLouseCameraFollower.h"
#include "minigames/head_louse/HeadLouseCleaningMinigameManager.h"
#include "minigames/head_louse/HeadLouseTemplate.h"
#include "minigames/head_louse/Headlouse.h"
#include "minigames/head_louse/MagnifierController.h"
#include "minigames/head_louse/MagnifierStageManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace head_louse_test {
namespace {

namespace HL = MiniGames::HeadLouse_Minigame;
namespace Game = HL::HeadLouseScripts;
namespace Names = HL::HeadLouseNames;
using Player = clinic::autoplay::HeadLousePlayer;
using engine::Vector2;
using engine::Vector3;

class HeadLouseTest : public clinic::testing::HostedGameFixture<Game::HeadLouseCleaningMinigameManager> {
 protected:
  // A test that wants other values must change them before Start, which builds the template from
  // them.
  HL::HeadLouseSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::HeadLouse, HL::HeadLouseTemplate(settings));
  }
  // The result of the search is dereferenced unchecked, so the name must exist under the root.
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::Headlouse& Louse(int index) {
    return *Object(std::string(Names::LousePrefix) + std::to_string(index)).GetComponent<Game::Headlouse>();
  }
  Game::MagnifierController& Magnifier() { return Find<Game::MagnifierController>(); }
  Game::CombController& Comb() { return Find<Game::CombController>(); }
  Game::HeadLouseCameraFollower& Follower() { return Find<Game::HeadLouseCameraFollower>(); }
  std::string Label() { return Object(Names::Counter).GetComponentInChildren<engine::Text>(true)->text; }
  float BarFill() { return Object(Names::Counter).GetComponentInChildren<engine::Image>(true)->fillAmount(); }
  // Asks each louse itself instead of the stage's own counter, so the tests can compare the two
  // independently.
  int Spotted() {
    int n = 0;
    for (std::size_t i = 0; i < settings.lice.size(); ++i) n += Louse(static_cast<int>(i)).Spotted() ? 1 : 0;
    return n;
  }
  // Plays with the scripted player until it reaches `phase`.
  void PlayTo(Player& player, Player::Phase phase) {
    // A failed ASSERT leaves only this helper, not the test that called it. The test then runs on
    // in the wrong phase, so the first reported failure is the one to read.
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == phase; }, 40, &player));
  }
};

TEST_F(HeadLouseTest, TheScriptedPlayerSpotsAndCombsOutEveryLouseAndTheGameFinishesFourSecondsLater) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_EQ(closingTimes.size(), 1u);
  for (std::size_t i = 0; i < settings.lice.size(); ++i) EXPECT_TRUE(Louse(static_cast<int>(i)).Collected()) << i;
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 4.0, 0.05);
  EXPECT_EQ(scored, std::vector<int>{settings.endGameScore});
}

TEST_F(HeadLouseTest, TheMagnifierComesInByItselfThenFollowsTheFingerAcrossTheScreenWithinItsBounds) {
  Start();
  Frame();  // the touch area takes touches from the scene's first frame on
  Vector2 at = clinic::autoplay::PlayerFinger::ClearSpot(world);
  Down(at);
  Frame();
  // Together with the 0.2 s further down this brackets the arrival: not yet following just after
  // 3.9 s, following soon after 4.1 s.
  Run(3.9);
  EXPECT_FALSE(Magnifier().Following());
  at.x += 40.0f;
  Move(at);
  Frame();
  EXPECT_EQ(Magnifier()._targetPosWithoutLerp->position(), engine::kZero) << "drags before its arrival move nothing";
  Run(0.2);
  ASSERT_TRUE(Magnifier().Following());
  EXPECT_NEAR(Object(Names::GlassParent).transform().position().x, 0.0f, 1e-4f);

  const Vector2 before = ScreenPointOf(Object(Names::Glass));
  at.x += 100.0f;
  // Only these 100 pixels may count. Had the earlier 40 been stored up, the target would stand at
  // 140 steps instead of 100.
  Move(at);
  Run(0.5);
  const Vector2 after = ScreenPointOf(Object(Names::Glass));
  // The bound is well below the 100 pixels of the drag, as this check is about the direction and a
  // clear movement, while the exact distance is checked on the target below.
  EXPECT_GT(after.x - before.x, 60.0f) << "the glass goes the finger's way on screen";
  EXPECT_NEAR(Magnifier()._targetPosWithoutLerp->position().x, -100.0f * settings.magnifierDrag._stepSize, 1e-4f)
      << "world x against the finger";

  // Far more than the range allows. As world x runs against the finger, a drag to the right ends
  // at the lower bound _xMin.
  at.x += 2000.0f;
  Move(at);
  Run(1.0);
  EXPECT_FLOAT_EQ(Magnifier()._targetPosWithoutLerp->position().x, settings.magnifierDrag._xMin);
  Up(at);
  Frame();
}

TEST_F(HeadLouseTest, ALouseIsSpottedOnceAndTheCounterCountsOutOfTenWhateverTheNumberOfLice) {
  Start();
  Player player;
  PlayTo(player, Player::Phase::Magnify);
  ASSERT_TRUE(RunUntil([&] { return Spotted() == 1; }, 10, &player));
  // The search for the spotted louse has no upper limit. It ends because the wait above has just
  // seen exactly one.
  int first = 0;
  while (!Louse(first).Spotted()) ++first;
  Game::Headlouse& louse = Louse(first);
  EXPECT_TRUE(louse._smallLouse->activeSelf());
  EXPECT_TRUE(louse._spotParticle->isPlaying());
  ASSERT_FALSE(Transients().empty());
  EXPECT_EQ(Transients().back(), (std::pair<float, float>{1.0f, 0.45f}));
  EXPECT_EQ(Label(), "1/10");
  // The label changes at once but the bar glides to its new fill, so it is read a quarter of a
  // second later.
  Run(0.25);
  // Each louse is worth 0.09 of the bar, so one gives 0.09 and five would give 0.45.
  EXPECT_NEAR(BarFill(), 0.09f, 1e-4f);

  // The rest, then the glass goes back over the first louse: it is not counted again.
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::WaitComb; }, 20, &player));
  EXPECT_EQ(Label(), std::to_string(settings.lice.size()) + "/10");
  // The stage's count must equal the number of lice. A louse counted twice under the returning
  // glass would make it larger.
  EXPECT_EQ(Find<Game::MagnifierStageManager>().HeadLouseSpotted(), static_cast<int>(settings.lice.size()));
  Run(0.25);
  EXPECT_NEAR(BarFill(), 0.09f * static_cast<float>(settings.lice.size()), 1e-4f);
}

TEST_F(HeadLouseTest, WhenAllAreSpottedTheMagnifierLeavesAndTheCombComesInAndCollectsThem) {
  Start();
  Player player;
  PlayTo(player, Player::Phase::WaitComb);
  // The reference for the times below. PlayTo stops on the frame in which the player's phase
  // changes, so it can lag the event slightly.
  const double allSpotted = Now();
  EXPECT_EQ(Follower().TargetToFollow.Get(), Follower()._initialTransform.Get()) << "the camera back at rest";
  EXPECT_FALSE(Magnifier().Following());
  EXPECT_TRUE(Comb().gameObject().activeSelf()) << "shown at once";

  // 1.45 s and then 0.1 s more enclose the comb's arrival at 1.5 s from both sides.
  Run(1.45);
  EXPECT_FALSE(Comb().Ticking()) << "still on its way";
  Run(0.1);
  EXPECT_TRUE(Comb().Ticking());
  EXPECT_FALSE(Object(Names::Glass).activeInHierarchy()) << "the magnifier slid out and was put away";
  EXPECT_NEAR(Object(Names::Counter).transform().localScale().x, 0.0f, 1e-4f) << "the counter shrank away";
  auto& teeth = Find<Game::CombBehaviour>();
  EXPECT_FALSE(teeth._trigger);
  // The teeth must not collect before the comb's bar is up, so the trigger is expected later than
  // the ticking: 1.5 s plus 0.25 s makes 1.75 s.
  ASSERT_TRUE(RunUntil([&] { return teeth._trigger; }, 1));
  EXPECT_NEAR(Now() - allSpotted, 1.75, 0.05) << "the camera and the bar after 1.5 s, then the bar's 0.25 s";
  EXPECT_NEAR(Object(Names::CombBar).transform().localScale().x, 0.03f, 1e-4f);
  EXPECT_EQ(Follower().TargetToFollow->gameObject().name(), "CombCameraTarget");

  auto& hairLice = *Find<Game::CombStageManager>()._louseParticle;
  // The player is passed in again because from here on someone has to comb. The waits before it
  // ran without touches.
  ASSERT_TRUE(RunUntil([&] { return Find<Game::CombStageManager>().HeadLouseSpotted() == 1; }, 10, &player));
  int first = 0;
  while (!Louse(first).Collected()) ++first;
  Game::Headlouse& louse = Louse(first);
  EXPECT_FALSE(louse._bigLouse->activeSelf());
  // The small louse changes its parent to the comb's collecting point, so it moves along with the
  // comb from now on.
  EXPECT_EQ(louse._smallLouse->transform().parent(), teeth._collectParent.Get()) << "it hangs from the comb";
  EXPECT_EQ(louse._meshRendererSmall->sharedMaterial(), louse._overlayMaterial);
  // The hair shows 2 particles a second for each louse still in it. With ten lice and one
  // collected the rate is 18.
  EXPECT_FLOAT_EQ(hairLice.emission.rateOverTime.constant(), 2.0f * static_cast<float>(settings.lice.size() - 1));
  // Lets both the bar and the louse's slide to its place on the comb come to rest before they are
  // read.
  Run(0.25);
  EXPECT_NEAR(teeth._progressBar.Fill(), 0.9f, 1e-4f);
  EXPECT_NEAR(louse._smallLouse->transform().localPosition().y, 0.0f, 1e-4f);
}

TEST_F(HeadLouseTest, TheLastLouseFinishesAtOnceAndTheCameraAndPatientFinishTwoSecondsIn) {
  Start();
  Player player;
  PlayTo(player, Player::Phase::WaitLeave);
  ASSERT_EQ(closingTimes.size(), 1u) << "with the last louse";
  auto* cameraAnimator = manager->MiniGameCamera()->GetComponent<engine::Animator>();
  auto* patient = Object(Names::Head).GetComponent<engine::Animator>();
  // The teeth are already off with the last louse, so nothing more can be collected during the
  // finish.
  EXPECT_FALSE(Find<Game::CombBehaviour>()._trigger);
  // Measured from the recorded closing time, not from the current one, so frames already spent do
  // not shift it. 1.95 s and then 0.1 s more enclose the finish at 2 s.
  RunUntil([&] { return Now() >= closingTimes[0] + 1.95; }, 3);
  EXPECT_TRUE(Follower().Enabled);
  EXPECT_FALSE(patient->WasTriggerSet("Finish"));
  Run(0.1);
  EXPECT_FALSE(Follower().Enabled);
  EXPECT_TRUE(cameraAnimator->enabled());
  EXPECT_TRUE(cameraAnimator->WasTriggerSet("Finish"));
  EXPECT_TRUE(patient->WasTriggerSet("Finish"));
  EXPECT_FALSE(Comb().Ticking()) << "it stopped when it showed the lice";
  // Brings the time to about 2.85 s after the last louse, just past the 1.75 s of waiting plus 1 s
  // of sliding.
  Run(0.8);
  EXPECT_FALSE(Object(Names::CombPivot).activeSelf()) << "slid out 1.75 s after the last louse, for a second";
}

// One drag of the comb's finger: a tick for every hundredth of vertical travel, none for sideways.
struct CombDragCase {
  const char* what;
  Vector2 delta;
  bool ticks;
};

class CombHapticTest : public HeadLouseTest, public ::testing::WithParamInterface<CombDragCase> {};

TEST_P(CombHapticTest, TheCombTicksWithVerticalTravel) {
  const CombDragCase& c = GetParam();
  Start();
  Player player;
  PlayTo(player, Player::Phase::WaitComb);
  ASSERT_TRUE(RunUntil([&] { return Comb().Ticking(); }, 3));
  Run(0.3);  // past the haptic lock
  Vector2 at = clinic::autoplay::PlayerFinger::ClearSpot(world);
  // The finger rests for a frame before it moves, so the travel is measured from this point and
  // the landing itself adds no tick to the count taken below.
  Down(at);
  Frame();
  // Haptics from the earlier stages are still in the list, so only the increase is compared.
  const std::size_t before = Transients().size();
  at += c.delta;
  Move(at);
  Frame();
  const auto taps = Transients();
  // Exactly one more is expected, so a comb that ticked twice for one hundredth would fail too.
  ASSERT_EQ(taps.size(), before + (c.ticks ? 1u : 0u));
  if (c.ticks) {
    EXPECT_GE(taps.back().first, settings.comb._hapticMinIntensity);
    EXPECT_LE(taps.back().first, settings.comb._hapticMaxIntensity);
  }
  Up(at);
  Frame();
}

// 8 pixels reach a hundredth and 4 do not, in a single move. The 200 pixels sideways are far
// longer than both, which shows that the vertical part alone counts and not the length of the
// drag.
INSTANTIATE_TEST_SUITE_P(Drags, CombHapticTest,
                         ::testing::Values(CombDragCase{"a hundredth up", {0.0f, 8.0f}, true},
                                           CombDragCase{"a hundredth down", {0.0f, -8.0f}, true},
                                           CombDragCase{"less than a hundredth", {0.0f, 4.0f}, false},
                                           CombDragCase{"sideways only", {200.0f, 0.0f}, false}),
                         [](const ::testing::TestParamInfo<CombDragCase>& info) {
                           // The descriptions contain spaces, which GoogleTest does not accept in
                           // test names, so the index is used instead.
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace head_louse_test
