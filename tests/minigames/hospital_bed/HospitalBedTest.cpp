// HospitalBed: the bed of the level index sliding in, the remote's buttons held
// by touch driving the sections within their limits, the completion once every
// section fits, the excluded middle section, a level index the scene has no bed
// for, and the scripted player's wins in the real level flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/HospitalBedPlayer.h"
#include "minigames/hospital_bed/BedBehaviour.h"
#include "minigames/hospital_bed/HospitalBedMinigameManager.h"
#include "minigames/hospital_bed/HospitalBedTemplate.h"
#include "minigames/hospital_bed/MovablePart.h"
#include "minigames/hospital_bed/RemoteButton.h"
#include "minigames/hospital_bed/RotatablePart.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/minigames/common/HostedGameFixture.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace hospital_bed_test {
namespace {

namespace HB = MiniGames::HospitalBed_Minigame;
namespace Game = HB::HospitalBedScripts;
namespace Names = HB::HospitalBedNames;
using Player = clinic::autoplay::HospitalBedPlayer;
using engine::Vector2;
using engine::Vector3;

// Settings are edited before Start, and the level index then picks the bed that plays. The beds
// carry sections and buttons of the same names, so lookups go through one bed and not through the
// root. Presses are real touches at the screen position of a button, while the results are read
// from the section behind it.
class HospitalBedTest : public clinic::testing::HostedGameFixture<Game::HospitalBedMinigameManager> {
 protected:
  HB::HospitalBedSettings settings;

  void Start(int levelIndex) {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::HospitalBed, HB::HospitalBedTemplate(settings),
                             levelIndex);
  }
  // Started, with the bed slid in and its sections listening.
  void StartInPlace(int levelIndex) {
    // The sections take no presses until the bed is in place, so a test that works the buttons
    // itself has to wait out the slide. The extra 0.1 s keeps it clear of the last frame of the
    // slide.
    Start(levelIndex);
    Run(settings.flow._bedEnterSeconds + 0.1);
  }
  // The name comes from the id in the level list, so the index has to be one the list holds. A
  // wrapped level has to be asked for by its wrapped index, 2 for level 5.
  engine::GameObject& Bed(int index) {
    return *clinic::autoplay::PlayerFinger::FindUnder(*root,
                                                      MiniGames::Common::VariantObjectName(settings.levels[index].id));
  }
  engine::GameObject& OnBed(int index, std::string_view name) {
    return *clinic::autoplay::PlayerFinger::FindUnder(Bed(index), name);
  }
  Game::RotatablePart& BackRest(int bed) { return *OnBed(bed, Names::BackRest).GetComponent<Game::RotatablePart>(); }
  Game::MovablePart& Middle(int bed) { return *OnBed(bed, Names::Middle).GetComponent<Game::MovablePart>(); }
  Game::BedBehaviour& Behaviour(int bed) { return *Bed(bed).GetComponent<Game::BedBehaviour>(); }
  // The camera's depth in z is dropped, since a touch needs x and y alone.
  Vector2 OnScreen(const engine::GameObject& object) {
    const Vector3 p = manager->MiniGameCamera()->WorldToScreenPoint(object.transform().position());
    return {p.x, p.y};
  }
  // A finger on the section's button: down, or up.
  Vector2 Button(int bed, std::string_view section, std::string_view suffix) {
    // A button is named after its section with the direction as suffix, so the same two parts find
    // the button for each section.
    return OnScreen(OnBed(bed, std::string(section) + std::string(suffix)));
  }
  // The tests judge the tint by its red share: 1 on a board not yet tinted, near 0 on a green one.
  engine::Color BoardColour(int bed, std::string_view section) {
    return OnBed(bed, std::string(section) + std::string(Names::BoardSuffix))
        .GetComponent<engine::Renderer>()
        ->sharedMaterial()
        ->color();
  }
};

TEST_F(HospitalBedTest, TheLevelsBedSlidesInAloneAndTheScriptedPlayerWinsWithFiftyThenFinishes1_6sLater) {
  Start(1);
  EXPECT_TRUE(Bed(1).activeSelf());
  EXPECT_FALSE(Bed(0).activeSelf());
  EXPECT_FALSE(Bed(2).activeSelf());
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 30));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_EQ(closingTimes.size(), 1u);
  // The 50 are paid for fitting the bed and the end score comes with the finish, so the order of
  // the two entries matters.
  EXPECT_EQ(scored, (std::vector<int>{50, settings.endGameScore}));
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3));
  // The delay is counted from the closing and not from the moment the last section fitted, which
  // lies earlier.
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], settings.flow._finishDelay, 0.05);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  const Vector3 remote = OnBed(1, Names::Remote).transform().localPosition();
  EXPECT_NEAR(glm::length(remote - settings.bed._remoteExit), 0.0f, 1e-3f) << "the remote has left";
  // The entrance brings the bed to _bedEnterX, so an x below it shows that the bed has started to
  // leave in the other part of the sequence.
  EXPECT_LT(Bed(1).transform().position().x, settings.flow._bedEnterX) << "the bed is on its way out";
}

TEST_F(HospitalBedTest, ALevelIndexWithoutABedIsLoggedAndTheWrappedBedPlays) {
  // With three beds, 5 leaves a remainder of 2, so the third bed is shown. The error is logged,
  // but the game must stay playable to the win.
  Start(5);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "level index 5 is out of range"));
  EXPECT_TRUE(Bed(2).activeSelf()) << "5 wraps to the third bed";
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 30));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_EQ(scored.front(), 50);
}

TEST_F(HospitalBedTest, APressPushesTheButtonInWithItsFaceAndAReleaseBringsItBack) {
  StartInPlace(2);
  auto& button =
      *OnBed(2, std::string(Names::BackRest) + std::string(Names::UpSuffix)).GetComponent<Game::RemoteButton>();
  // The face is the second material of the button's renderer. It is read anew at each call because
  // a press and a release replace its texture.
  auto face = [&] { return button._meshRenderer->sharedMaterials()[1]->mainTexture(); };
  // The point is taken before the press, as the button itself moves in z while held; the release
  // is sent to the same point.
  const Vector2 at = Button(2, Names::BackRest, Names::UpSuffix);
  Down(at);
  Run(0.3);
  EXPECT_NEAR(button.transform().localPosition().z, settings.button._pressedZ, 1e-4f);
  EXPECT_EQ(face(), settings.pushFace);
  EXPECT_GT(BackRest(2)._targetRotation.x, settings.backRest.motion._minValue) << "held up, it rises";
  Up(at);
  Run(0.3);
  EXPECT_NEAR(button.transform().localPosition().z, settings.button._releasedZ, 1e-4f);
  EXPECT_EQ(face(), settings.defaultFace);
  // One pulse for the press and a weaker one for the release. The exact list also shows that
  // holding the button for 0.3 s adds none.
  EXPECT_EQ(Transients(), (std::vector<std::pair<float, float>>{{1.0f, 1.0f}, {0.35f, 1.0f}}));
}

// Both buttons held, then one let go: the other one's way wins.
struct HeldCase {
  const char* what;
  // True lifts the finger on the up button, so the down button is the one still held; false is the
  // reverse.
  bool releaseUp;
  float sign;  // of the movement after the release
};

// Lets the test framework print the case in words when it fails, instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const HeldCase& c) { return out << c.what; }

class HospitalBedHeldTest : public HospitalBedTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HospitalBedHeldTest, WithBothButtonsHeldTheOneStillHeldDrivesAfterTheOtherIsLetGo) {
  const HeldCase& c = GetParam();
  StartInPlace(2);
  Game::RotatablePart& part = BackRest(2);
  const Vector2 up = Button(2, Names::BackRest, Names::UpSuffix);
  const Vector2 down = Button(2, Names::BackRest, Names::DownSuffix);
  // Raised a little first, so it can go either way.
  Down(up);
  Run(0.3);
  Up(up);
  Frame();
  // The kept button first, then the one let go, which drives while both are held.
  const Vector2 kept = c.releaseUp ? down : up;
  const Vector2 letGo = c.releaseUp ? up : down;
  // The two touches need their own pointer ids, 0 for the kept button and 1 for the other, so that
  // lifting one leaves the other down.
  Down(kept, 0);
  Frame();
  Down(letGo, 1);
  Frame();
  // Sampled a frame after the second press, so the frame measured next is driven with both buttons
  // already held.
  float before = part._targetRotation.x;
  Frame();
  // The sign belongs to the movement after the release, so before it the product has to be
  // negative. With up let go the sign is -1: up still drives, the angle grows, and growth times -1
  // is below 0.
  EXPECT_LT((part._targetRotation.x - before) * c.sign, 0.0f) << "the last pressed drives";
  Up(letGo, 1);
  Frame();
  // Sampled again after the frame that handles the release, so movement from the button just let
  // go is not counted.
  before = part._targetRotation.x;
  Run(0.1);
  EXPECT_GT((part._targetRotation.x - before) * c.sign, 0.0f);
  Up(kept, 0);
  Frame();
  const float stopped = part._targetRotation.x;
  Run(0.1);
  EXPECT_FLOAT_EQ(part._targetRotation.x, stopped) << "with neither held it stops";
}

INSTANTIATE_TEST_SUITE_P(Releases, HospitalBedHeldTest,
                         ::testing::Values(HeldCase{"up let go: down", true, -1.0f},
                                           HeldCase{"down let go: up", false, 1.0f}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) {
                           // Test names may hold only letters, digits and underscores, so the text
                           // in what, with its spaces and colon, cannot serve here.
                           return info.param.releaseUp ? std::string("UpLetGo") : std::string("DownLetGo");
                         });

TEST_F(HospitalBedTest, ASectionHeldAtItsLimitStaysThereAndTheMiddleBendsFrom100To20) {
  StartInPlace(2);
  Game::MovablePart& middle = Middle(2);
  // The height at rest is taken from the scene and serves as the lower limit: half a second on the
  // down button must not move the target below it.
  const float bottom = middle.transform().localPosition().y;
  const Vector2 down = Button(2, Names::Middle, Names::DownSuffix);
  Down(down);
  Run(0.5);
  Up(down);
  Run(0.1);
  EXPECT_FLOAT_EQ(middle._targetPosition.y, bottom) << "it starts at its bottom";
  auto& bone = *middle._bones.front().Get();
  // The weight runs against the height: 100 at the bottom and 20 at the top, so it falls while the
  // section rises and does not reach 0.
  EXPECT_FLOAT_EQ(bone.GetBlendShapeWeight(0), 100.0f);

  const Vector2 up = Button(2, Names::Middle, Names::UpSuffix);
  Down(up);
  // Three seconds are more than the way up takes, so the section is also held against its upper
  // limit for a while.
  Run(3.0);
  EXPECT_FLOAT_EQ(middle._targetPosition.y, settings.middle.motion._maxValue);
  EXPECT_NEAR(middle.transform().localPosition().y, settings.middle.motion._maxValue, 1e-4f);
  EXPECT_NEAR(OnBed(2, "MiddleSectionLeftRail").transform().localPosition().y, settings.middle.motion._maxValue, 1e-4f)
      << "its rails ride with it";
  EXPECT_FLOAT_EQ(bone.GetBlendShapeWeight(0), 20.0f);
  Up(up);
}

TEST_F(HospitalBedTest, TheCompletionRunsOnceThoughFittedSectionsReportEveryFrame) {
  StartInPlace(1);
  int completions = 0;
  Behaviour(1).OnCompleted.Add([&] { ++completions; });
  // The middle to its target bend (60), then the back rest to its target angle (-45).
  Game::MovablePart& middle = Middle(1);
  Game::RotatablePart& backRest = BackRest(1);
  const Vector2 middleUp = Button(1, Names::Middle, Names::UpSuffix);
  Down(middleUp);
  // The button is let go as soon as the section reports a fit. Held on, the section would keep
  // moving and could leave its target again.
  ASSERT_TRUE(RunUntil([&] { return middle.Adjusted; }, 5));
  Up(middleUp);
  Frame();
  const Vector2 backUp = Button(1, Names::BackRest, Names::UpSuffix);
  Down(backUp);
  // The back rest is the second and last section to fit, so the half second before the score
  // counts from here.
  ASSERT_TRUE(RunUntil([&] { return backRest.Adjusted; }, 5));
  Up(backUp);
  Run(0.4);
  EXPECT_TRUE(scored.empty()) << "the score comes 0.5 s after the last fit";
  // 0.4 s and 0.2 s make 0.6 s, just past the 0.5 s delay; the check before it at 0.4 s proves
  // that the score does not come early.
  Run(0.2);
  EXPECT_EQ(scored, (std::vector<int>{50, settings.endGameScore})) << "the finish pays the end score at once";
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(backRest.enabled()) << "the sections are let go";
  EXPECT_LT(BoardColour(1, Names::BackRest).r, 0.5f) << "fitted sections show green";
  // The sections stay in their fitted positions for these seconds, so a completion that could
  // repeat would show up as a second count, score or closing.
  Run(3.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(scored.size(), 2u);
  EXPECT_EQ(closingTimes.size(), 1u);
}

TEST_F(HospitalBedTest, WithoutTheMiddleItCannotMoveDoesNotBlockTheEndAndTurnsGreenAtTheEnd) {
  StartInPlace(0);
  Game::MovablePart& middle = Middle(0);
  EXPECT_FALSE(middle.enabled());
  // The excluded section counts as fitted from the start, which lets the others alone decide the
  // end.
  EXPECT_TRUE(middle.ForceAdjusted);
  const float rest = middle.transform().localPosition().y;
  const Vector2 up = Button(0, Names::Middle, Names::UpSuffix);
  Down(up);
  Run(0.5);
  Up(up);
  Frame();
  EXPECT_FLOAT_EQ(middle.transform().localPosition().y, rest);
  // Counting as fitted does not tint the board: its red stays at 1 until the whole bed is done.
  EXPECT_FLOAT_EQ(BoardColour(0, Names::Middle).r, 1.0f);

  // The player starts after the idle presses above and fits the sections that can move, so those
  // presses must have left the bed playable.
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 30));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_EQ(scored.front(), 50);
  EXPECT_NEAR(BoardColour(0, Names::Middle).r, 0.0f, 1e-4f) << "tinted green at the end";
}

}  // namespace
}  // namespace hospital_bed_test

namespace minigame_test {
namespace {

// These cases boot the real level flow instead of the hosted game, so results, stages and level
// gain come from the flow's own records.
class HospitalBedLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(HospitalBedLevelFlowTest, PlayedByTouchesEachVariantsBedIsWonWithItsScore) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::HospitalBed, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::HospitalBed);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  // The game reports no stage on its way, so the count at the close is 0 although two scores are
  // paid.
  EXPECT_EQ(stagesAtClose, std::vector<int>{0});
  EXPECT_EQ(scores, (std::vector<int>{50, 100}));
  EXPECT_EQ(LevelGained(), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, HospitalBedLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::ABa, GD::LevelIDs::ABb, GD::LevelIDs::ABc));

}  // namespace
}  // namespace minigame_test
