// NailRemove: the pincher's snap and pull by diagonal drags, the roll-on's
// rubs healing the wound, the plaster bands' own diagonals, the wound fading
// out, the finish, and the scripted player's win.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/NailRemovePlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/nail_remove/NailRemoveMinigameManager.h"
#include "minigames/nail_remove/NailRemoveTemplate.h"
#include "minigames/nail_remove/PincherBehaviour.h"
#include "minigames/nail_remove/PincherController.h"
#include "minigames/nail_remove/PlasterBandBehaviour.h"
#include "minigames/nail_remove/RollOnBehaviour.h"
#include "minigames/nail_remove/RollOnController.h"
#include "minigames/nail_remove/WoundBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/minigames/common/HostedGameFixture.h"
#include "tests/support/TestWorld.h"

namespace nail_remove_test {
namespace {

namespace NR = MiniGames::NailRemove_Minigame;
namespace Game = NR::NailRemoveScripts;
namespace Names = NR::NailRemoveNames;
using Player = clinic::autoplay::NailRemovePlayer;
using Phase = Player::Phase;
using engine::Vector2;
using engine::Vector3;
using engine::sdk::HapticCallKind;
using engine::sdk::HapticTypes;

// Two rotations that turn things the same way (Euler angles read back may differ).
bool SameTurn(engine::Quaternion a, engine::Quaternion b) { return std::fabs(glm::dot(a, b)) > 0.99999f; }

// Settings feed the scene's template, so a test that wants other values has to change them before
// it calls Start.
class NailRemoveTest : public clinic::testing::HostedGameFixture<Game::NailRemoveMinigameManager> {
 protected:
  NR::NailRemoveSettings settings;

  // Hides the base's Start and calls it by its qualified name. The extra frame means a test first
  // sees the scene after one step of play.
  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::NailRemove, NR::NailRemoveTemplate(settings));
    Frame();
  }
  // The search result is dereferenced unchecked, so the name must belong to an object under the
  // scene's root.
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::PincherController& Pincher() { return Find<Game::PincherController>(); }
  Game::PincherBehaviour& PincherBar() { return Find<Game::PincherBehaviour>(); }
  Game::RollOnController& RollOn() { return Find<Game::RollOnController>(); }
  Game::WoundBehaviour& Wound() { return Find<Game::WoundBehaviour>(); }
  Game::PlasterBandBehaviour& Band(std::string_view name) {
    return *Object(name).GetComponent<Game::PlasterBandBehaviour>();
  }
  // Reads the bar's level from the material of its child named Fill, where 1 is full and 0 is
  // empty.
  float Fill(std::string_view bar) {
    auto* sprite =
        clinic::autoplay::PlayerFinger::FindUnder(Object(bar), "Fill")->GetComponent<engine::SpriteRenderer>();
    return sprite->sharedMaterial()->GetFloat("_Fill");
  }
  float WoundAlpha() { return Object(Names::Wound).GetComponent<engine::SpriteRenderer>()->color.a; }
  // The ASSERT macros need a void function, which is why this returns nothing. A failure leaves
  // this helper, not the test that called it.
  void PlayUntil(Player& player, Phase phase) {
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == phase; }, 30, &player));
  }
  // Empty when the finger helper has no screen point to give, so a caller that dereferences it
  // relies on the object being in view.
  std::optional<Vector2> OnScreen(std::string_view name) {
    return clinic::autoplay::PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &Object(name));
  }
  // Drags the pincher's jaw onto the nail and lets go once it has snapped on and holds the nail.
  void SnapByTouch() {
    Vector2 at = ScreenCentre();
    Down(at);
    Frame();
    // Steers by the gap still left between jaw and nail, measured afresh in every frame, so the
    // finger need not know how far the jaw trails behind it. The 300 frames bound the loop if the
    // snap never comes.
    for (int i = 0; i < 300 && !PincherBar().Snapped(); ++i) {
      const Vector2 gap = *OnScreen(Names::Nail) - *OnScreen(Names::PincherJaw);
      // A finger step is at most 12 pixels: a gap of 50 gives a step of 12, a gap of 5 is closed
      // at once. The length test also keeps a zero gap away from normalize, which has no direction
      // to return for it.
      at += glm::length(gap) > 12.0f ? glm::normalize(gap) * 12.0f : gap;
      Move(at);
      Frame();
    }
    Up(at);
    Frame();
    // Being snapped and taking pulls are two separate states. Until the type is Rotate a drag
    // would still move the pincher, so callers that go on to pull need this wait.
    ASSERT_TRUE(RunUntil([&] { return Pincher().Type == Game::ControllerType::Rotate; }, 1));
  }
};

TEST_F(NailRemoveTest, TheScriptedPlayerWinsWithTwoStageScoresAndTheWoundFadesOutUnderTheBands) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_EQ(closingTimes.size(), 1u);
  // The nail and the healed wound bring 50 apiece, and the finish adds the end score last. The
  // exact list also rules out a stage being reported twice.
  EXPECT_EQ(scored, (std::vector<int>{50, 50, settings.endGameScore}));
  EXPECT_FLOAT_EQ(Band(Names::LeftPlaster).MotionTime(), 1.0f);
  EXPECT_FLOAT_EQ(Band(Names::RightPlaster).MotionTime(), 1.0f);
  // The right band starts the second half of the wound's fade, and this wait outlasts it. The left
  // band's test uses the same 0.45 seconds to reach an alpha of 0.5.
  Run(0.45);
  EXPECT_FLOAT_EQ(WoundAlpha(), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 2));
  // Compares the recorded times, so the 0.45 seconds already run above do not enter into the
  // result.
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 0.6, 0.05);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

TEST_F(NailRemoveTest, BeforeItSnapsThePincherOnlyMovesAndItsBarIsFullButHidden) {
  Start();
  EXPECT_EQ(Object(Names::PincherBar).transform().localScale(), Vector3(0.0f));
  EXPECT_EQ(PincherBar().InitialScale(), settings.pincherBarScale) << "its authored scale, kept for later";
  EXPECT_FLOAT_EQ(Fill(Names::PincherBar), 1.0f);
  // Diagonal drags away from the nail move the pincher and pull nothing.
  const Vector3 before = Pincher()._targetPosWithoutLerp->position();
  // Had the nail been held, each of these drags would have counted 20 times 20, or 400, towards
  // the pull. A picking value still at zero therefore shows that the Move type keeps drags from
  // pulling.
  DragsFromCentre({{20, -20}, {20, -20}});
  EXPECT_NE(Pincher()._targetPosWithoutLerp->position(), before);
  EXPECT_FALSE(PincherBar().Snapped());
  EXPECT_EQ(Pincher().Type, Game::ControllerType::Move);
  EXPECT_FLOAT_EQ(Pincher().PickingValue(), 0.0f);
  EXPECT_FLOAT_EQ(Pincher().PinchPositionZ(), 0.0f);
}

TEST_F(NailRemoveTest, TouchingTheNailSnapsThePincherOnAndItsBarPopsIn) {
  Start();
  SnapByTouch();
  EXPECT_TRUE(PincherBar().Snapped());
  // Checked before any more time runs, while the snap's full-strength tap is still the last one
  // recorded.
  EXPECT_EQ(Transients().back(), (std::pair<float, float>{1.0f, 1.0f}));
  // Time for the pincher to settle on its snap point and the bar to grow to its authored scale,
  // which are compared exactly below.
  Run(0.4);
  EXPECT_EQ(Pincher().Type, Game::ControllerType::Rotate);
  EXPECT_EQ(Pincher().gameObject().transform().localPosition(), settings.pincher._nailSnapPoint);
  EXPECT_EQ(Object(Names::Nail).transform().parent(), &Object(Names::PincherJaw).transform()) << "held by the jaw";
  // The drag target goes back to the origin on the snap. The pincher's tilt is worked out from
  // this target, so the hold begins level.
  EXPECT_EQ(Pincher()._targetPosWithoutLerp->position(), Vector3(0.0f));
  EXPECT_EQ(Object(Names::PincherBar).transform().localScale(), settings.pincherBarScale);
}

// One drag once the pincher holds the nail: the pull grows by the step size
// times the product of the drag's axes, each counted up to 40 pixels.
struct PullCase {
  const char* what;
  Vector2 drag;
  // Expected product of the axis lengths after the cap, without sign: a drag of 100 by -60 counts
  // as 40 times 40, or 1600.
  float product;
};

// Lets GoogleTest print the case's description in a failure message instead of the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const PullCase& c) { return out << c.what; }

class PincherPullTest : public NailRemoveTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(PincherPullTest, ADiagonalDragPullsByTheProductOfItsAxes) {
  const PullCase& c = GetParam();
  Start();
  SnapByTouch();
  // The jaw's depth has to be read after the snap and before the drag, because the expected pinch
  // below starts from this resting value.
  const float z = Object(Names::PincherJaw).transform().localPosition().z;
  DragsFromCentre({c.drag});
  const float pull = settings.pincherDrag._stepSize * c.product;
  EXPECT_NEAR(Pincher().PickingValue(), pull, 1e-6f);
  // The pull is taken off the jaw's resting depth and the difference scaled by 0.002, so a longer
  // pull makes the pinch position more negative.
  EXPECT_NEAR(Pincher().PinchPositionZ(), (z - pull) * 0.002f, 1e-7f);
  // The bar empties as the pinch position goes from 0 to -0.15: at -0.075 it is half full, and at
  // -0.15 it reads 0.
  EXPECT_NEAR(Fill(Names::PincherBar), 1.0f - Pincher().PinchPositionZ() / -0.15f, 1e-5f);
  // The pincher tilts with where the drag put its target.
  const Vector3 t = Pincher()._targetPosWithoutLerp->position();
  // Thirty degrees for each unit of target offset: a target at x 0.1 and y 0.2 turns the pincher 6
  // degrees about x and -3 about y. The turns are compared as rotations because different Euler
  // angles can describe the same one.
  EXPECT_TRUE(SameTurn(Pincher().gameObject().transform().rotation(), engine::Euler(t.y * 30.0f, t.x * -30.0f, 0.0f)));
}

INSTANTIATE_TEST_SUITE_P(Drags, PincherPullTest,
                         ::testing::Values(PullCase{"purely horizontal pulls nothing", {30, 0}, 0.0f},
                                           PullCase{"purely vertical pulls nothing", {0, -30}, 0.0f},
                                           PullCase{"diagonal", {20, 30}, 600.0f},
                                           PullCase{"either diagonal", {-20, 30}, 600.0f},
                                           PullCase{"each axis counts up to 40 pixels", {100, -60}, 1600.0f}),
                         [](const ::testing::TestParamInfo<PullCase>& info) {
                           // GoogleTest allows no spaces or punctuation in a test name, so the
                           // index serves here and the description appears through the stream
                           // operator.
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(NailRemoveTest, AtTheFullPullTheNailIsOutOnceAndTheRollOnComes) {
  Start();
  Player player;
  ASSERT_TRUE(RunUntil([&] { return PincherBar().NailRemoved(); }, 20, &player));
  EXPECT_EQ(scored, std::vector<int>{50});
  // A bound, not an equality, since the last drag can carry the pull past -0.15.
  EXPECT_LE(Pincher().PinchPositionZ(), -0.15f);
  EXPECT_FALSE(Pincher().Initialized()) << "the finger has let go of the pincher";
  // The player is no longer passed in, so from here on the game moves the bar, the jaw and the
  // roll-on without any touches.
  Run(0.4);
  EXPECT_EQ(Object(Names::PincherBar).transform().localScale(), Vector3(0.0f));
  EXPECT_FLOAT_EQ(Object(Names::PincherJaw).transform().localPosition().z, -0.35f);
  Run(1.0);
  EXPECT_FLOAT_EQ(Object(Names::PincherJaw).transform().localPosition().x, -5.0f) << "carrying the nail away";
  EXPECT_FALSE(player.GaveUp());
  EXPECT_TRUE(RollOn().Following()) << "in place a second after the nail came out";
  // The same list as before the 1.4 seconds of waiting: a nail that stays past the full pull is
  // not scored again.
  EXPECT_EQ(scored, std::vector<int>{50});
}

TEST_F(NailRemoveTest, RubbingHealsTheWoundOnceAndTheRollOnLeavesTurningWithWhereItIs) {
  Start();
  Player player;
  PlayUntil(player, Phase::Rub);
  const Vector3 p = RollOn().gameObject().transform().position();
  // The roll-on turns 100 degrees for each unit of its world position, starting from fixed angles.
  // At x 0.1 and y 0.2 that gives 224 about x and -74 about y, while the third angle stays at
  // -164.
  EXPECT_TRUE(SameTurn(RollOn().gameObject().transform().rotation(),
                       engine::Euler(244.0f - p.y * 100.0f, -64.0f - p.x * 100.0f, -164.0f)));

  ASSERT_TRUE(RunUntil([&] { return Wound().Healed(); }, 20, &player));
  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
  // The last rub may take the healing past 1, but the animator's parameter is expected at exactly
  // 1.
  EXPECT_GE(Wound().MotionTime(), 1.0f);
  EXPECT_FLOAT_EQ(Wound()._animator->GetFloat("MotionTime"), 1.0f);
  EXPECT_LE(Fill(Names::WoundBar), 1e-5f);
  EXPECT_FALSE(RollOn().enabled());
  // The player is kept running on purpose, so that touches go on while the roll-on leaves and the
  // unchanged score means something.
  Run(0.5, &player);
  EXPECT_FLOAT_EQ(RollOn().gameObject().transform().localPosition().x, -2.0f);
  EXPECT_EQ(scored, (std::vector<int>{50, 50})) << "rubs on the way out count for nothing";
  EXPECT_EQ(Object(Names::WoundBar).transform().localScale(), Vector3(0.0f));
}

// The roll-on inside the wound, moved by a step each frame: each axis that moved
// more than the threshold since its last counted rub counts once.
struct RubCase {
  const char* what;
  Vector3 step;
  float healed;  // after one frame
};

std::ostream& operator<<(std::ostream& out, const RubCase& c) { return out << c.what; }

// Built on the bare test world with just a wound and a roll-on, so the healing measured comes from
// the rub rule and not from the game's flow.
class RollOnRubTest : public clinic::testing::TestWorld, public ::testing::WithParamInterface<RubCase> {};

TEST_P(RollOnRubTest, EachAxisCountsItsOwnRub) {
  const RubCase& c = GetParam();
  engine::GameObject& woundObject = world.CreateObject("Wound");
  // Set on the object whose collider is handed to the trigger handlers below, so the roll-on can
  // tell the wound by its layer.
  woundObject.SetLayer(Game::WoundLayer);
  auto& wound = woundObject.AddComponent<Game::WoundBehaviour>();
  auto& woundTrigger = woundObject.AddComponent<engine::BoxCollider>();
  engine::GameObject& rollOnObject = world.CreateObject("RollOn");
  auto& rub = rollOnObject.AddComponent<Game::RollOnBehaviour>();
  rub._woundBehaviour = &wound;
  rub._threshold = 0.01f;
  rub._rub = 0.005f;
  // Further than the 0.01 threshold on both x and y, so the first frame inside counts two rubs of
  // 0.005. That gives the 0.01 asserted below, which is then taken off the later readings.
  rollOnObject.transform().SetPosition({0.5f, 0.5f, 0.0f});
  // The trigger handler is called directly, so entering the wound does not depend on the two
  // objects really touching.
  rub.OnTriggerEnter(woundTrigger);
  StepFrames();  // the first counted place
  ASSERT_FLOAT_EQ(wound.MotionTime(), 0.01f);
  rollOnObject.transform().SetPosition(rollOnObject.transform().position() + c.step);
  StepFrames();
  EXPECT_NEAR(wound.MotionTime() - 0.01f, c.healed, 1e-6f);

  rub.OnTriggerExit(woundTrigger);
  // Ten times the threshold on both axes: still inside the wound, this move would have added
  // another 0.01.
  rollOnObject.transform().SetPosition(rollOnObject.transform().position() + Vector3{0.1f, 0.1f, 0.0f});
  StepFrames();
  EXPECT_NEAR(wound.MotionTime() - 0.01f, c.healed, 1e-6f) << "outside the wound nothing counts";
}

// The move of -0.02 shows that distance counts whatever its sign. The 0.05 along z is well over
// the threshold and still adds nothing.
INSTANTIATE_TEST_SUITE_P(Steps, RollOnRubTest,
                         ::testing::Values(RubCase{"diagonal counts twice", {0.02f, 0.02f, 0.0f}, 0.01f},
                                           RubCase{"along x once", {-0.02f, 0.0f, 0.0f}, 0.005f},
                                           RubCase{"a small move not at all", {0.005f, 0.005f, 0.0f}, 0.0f},
                                           RubCase{"depth does not count", {0.0f, 0.0f, 0.05f}, 0.0f}),
                         [](const ::testing::TestParamInfo<RubCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

// One drag on a band in place: it counts only along the band's own diagonal.
struct BandCase {
  const char* what;
  Game::PlasterDirection direction;
  Vector2 drag;
  // The plain product of the axis lengths when the drag follows the band's diagonal, otherwise 0.
  float product;
};

std::ostream& operator<<(std::ostream& out, const BandCase& c) { return out << c.what; }

class PlasterBandFixture : public clinic::testing::TestWorld {
 protected:
  // A band wired to a touch input it listens to once in place.
  Game::PlasterBandBehaviour& Band(Game::PlasterDirection direction) {
    // The player's vibration switch, on.
    world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
    engine::GameObject& input = world.CreateObject("Input");
    _input = &input.AddComponent<GenericInputHandler>();
    engine::GameObject& object = world.CreateObject("Band");
    auto& band = object.AddComponent<Game::PlasterBandBehaviour>();
    band._direction = direction;
    // A round step that makes the sums easy to follow: a drag of 10 by 20 has a product of 200 and
    // wraps 0.2 of the band.
    band._stepSize = 0.001f;
    band._genericInputHandler = _input;
    // The controller's parameter name has to match the one the tests read back from the animator.
    band._animator =
        &object.AddComponent<engine::Animator>(MiniGames::Common::ScrubbedController("Wrap", "MotionTime"));
    // Comes after the direction, the input and the animator are set, so the band starts with
    // everything it works with in place.
    band.Initialize();
    // Runs 0.7 seconds so that the band has arrived and is listening before a test sends its first
    // drag.
    StepSeconds(0.25 + 0.4 + 0.05);
    return band;
  }
  // Raises the input's drag event with nothing but the delta filled in, so no camera or finger
  // position plays a part. Band has to be called first, because it creates the input used here.
  void Drag(Vector2 delta) {
    engine::PointerEventData data;
    data.delta = delta;
    _input->OnDrag.Raise(data);
  }
  GenericInputHandler* _input = nullptr;
};

class PlasterBandTest : public PlasterBandFixture, public ::testing::WithParamInterface<BandCase> {};

TEST_P(PlasterBandTest, OnlyItsOwnDiagonalWrapsTheBand) {
  const BandCase& c = GetParam();
  auto& band = Band(c.direction);
  EXPECT_FLOAT_EQ(band.transform().position().x, -0.164f) << "in over the wound";
  Drag(c.drag);
  EXPECT_NEAR(band.MotionTime(), 0.001f * c.product, 1e-6f);
  const auto taps = world.Get<engine::sdk::Haptics>().Recorder().Count(HapticCallKind::Transient);
  // A drag that wraps 0.2 passes many hundredths at once and still gives a single tap. One that
  // wraps nothing gives none.
  EXPECT_EQ(taps, c.product > 0.0f ? 1 : 0) << "a tick for each hundredth wrapped";
}

using PD = Game::PlasterDirection;
// Both bands need a downward drag, the left one towards the right and the right one towards the
// left. A drag along one axis alone has a zero factor in its product, so it wraps nothing.
INSTANTIATE_TEST_SUITE_P(Drags, PlasterBandTest,
                         ::testing::Values(BandCase{"left band, right and down", PD::Left, {10, -20}, 200.0f},
                                           BandCase{"left band, left and down", PD::Left, {-10, -20}, 0.0f},
                                           BandCase{"left band, right and up", PD::Left, {10, 20}, 0.0f},
                                           BandCase{"left band, only right", PD::Left, {30, 0}, 0.0f},
                                           BandCase{"left band, only down", PD::Left, {0, -30}, 0.0f},
                                           BandCase{"right band, left and down", PD::Right, {-10, -20}, 200.0f},
                                           BandCase{"right band, right and down", PD::Right, {10, -20}, 0.0f}),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(PlasterBandFixture, AtSixtyFivePercentTheBandIsOnWithALightImpactAndTakesNoMoreDrags) {
  auto& band = Band(PD::Left);
  band._tickStep = 1.0f;  // no ticks, whose haptic lock would hold the impact back
  int completed = 0;
  band.OnPlasterCompleted.Add([&] { ++completed; });
  // Three drags of 0.2 stop at 0.6, just short of the 0.65 at which the band is on.
  for (int i = 0; i < 3; ++i) Drag({10, -20});
  EXPECT_NEAR(band.MotionTime(), 0.6f, 1e-5f);
  EXPECT_EQ(completed, 0);
  // The fourth drag reaches 0.8, past the limit, and the band's own value then jumps to 1. The
  // animator is not written again, hence the 0.8 expected from it below.
  Drag({10, -20});
  EXPECT_FLOAT_EQ(band.MotionTime(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(band._animator->GetFloat("MotionTime"), 0.8f, 1e-5f) << "the animator keeps the last value written";
  const auto& recorder = world.Get<engine::sdk::Haptics>().Recorder();
  EXPECT_EQ(recorder.Patterns(), std::vector<HapticTypes>{HapticTypes::LightImpact});
  // A fifth drag checks that the finished band has stopped taking input: neither the completion
  // count nor the value may change.
  Drag({10, -20});
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(band.MotionTime(), 1.0f);
}

TEST_F(NailRemoveTest, TheLeftBandBringsTheRightOneAndHalvesTheWoundTheRightOneFinishes) {
  Start();
  Player player;
  PlayUntil(player, Phase::WaitBand);
  // Taken while the left band is still to be wrapped, as the resting place to compare with once it
  // is on.
  const Vector3 right = Object(Names::RightPlaster).transform().position();
  ASSERT_TRUE(RunUntil([&] { return Band(Names::LeftPlaster).MotionTime() >= 1.0f; }, 20, &player));
  EXPECT_EQ(Object(Names::RightPlaster).transform().position(), right) << "the right band waits a moment";
  // Long enough for the first half of the fade, yet too short for the right band to be wrapped as
  // well, so the game must still be open below.
  Run(0.45, &player);
  EXPECT_FLOAT_EQ(WoundAlpha(), 0.5f);
  EXPECT_TRUE(closingTimes.empty());
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 20, &player));
  // The right band ends at the same x as a band in place over the wound in the single-band test.
  EXPECT_FLOAT_EQ(Band(Names::RightPlaster).transform().position().x, -0.164f);
  EXPECT_EQ(scored, (std::vector<int>{50, 50, settings.endGameScore}));
}

}  // namespace
}  // namespace nail_remove_test
