// MRIMachine: the metal objects taken off by taps after the camera's intro,
// the body parts positioned, the stretcher pushed by one fast swipe, the two
// stage reports, the finish, and the first level played whatever the index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/MRIMachinePlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/mri_machine/CollectableBehaviour.h"
#include "minigames/mri_machine/Controller.h"
#include "minigames/mri_machine/MRIMachineMiniGameManager.h"
#include "minigames/mri_machine/MRIMachineTemplate.h"
#include "minigames/mri_machine/TapBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace mri_machine_test {
namespace {

namespace MR = MiniGames::MRIMachine_Minigame;
namespace Game = MR::MRIMachineScripts;
namespace Names = MR::MRIMachineNames;
using engine::Vector2;
using engine::Vector3;
using HapticTypes = engine::sdk::HapticTypes;
using Part = Game::BodyPart;

// Every test calls Start first and then looks objects up by name. What the game and the test
// share, such as metal names, the swipe threshold and the score, is read from settings rather than
// repeated here.
class MRIMachineTest : public clinic::testing::HostedGameFixture<Game::MRIMachineMiniGameManager> {
 protected:
  MR::MRIMachineSettings settings;

  int stages = 0;  // the controller's reports, which the host turns into stage events

  // The stage listener is attached once the host has started the game, so a report raised during
  // the start itself would not be counted. The variant is the level index handed to the host.
  void Start(int variant = 0) {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::MRIMachine, MR::MRIMachineTemplate(settings),
                             variant);
    Controller().OnStageCompleted.Add([this] { ++stages; });
  }
  // The name must exist under the game's root, as the result is dereferenced at once. Switched-off
  // objects have to be found too: the tests look up parts and marks after they have gone.
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::Controller& Controller() { return Find<Game::Controller>(); }
  engine::Animator& AnimatorOf(std::string_view name) { return *Object(name).GetComponent<engine::Animator>(); }
  // The camera's animator is reached through the manager, not by a name under the root.
  engine::Animator& Camera() { return *manager->MiniGameCamera()->GetComponent<engine::Animator>(); }
  engine::GameObject& Metal(const std::string& name) { return Object(std::string(Names::MetalPrefix) + name); }
  engine::GameObject& BodyPart(Part part) {
    return Object(std::string(Names::BodyPartPrefix) + std::string(MR::BodyPartName(part)));
  }
  engine::GameObject& Indicator(Part part) {
    return Object(std::string(Names::IndicatorPrefix) + std::string(MR::BodyPartName(part)));
  }
  bool Out(engine::GameObject& metal) {
    return metal.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("ObjectOut");
  }
  // Knows only the haptics played while Watch was stepping; PatternCount also covers those played
  // outside it.
  std::vector<double> PatternTimes(HapticTypes type) {
    std::vector<double> times;
    for (std::size_t i = 0; i < _hapticsSeen.size(); ++i)
      if (_hapticsSeen[i] == type) times.push_back(_hapticTimes[i]);
    return times;
  }
  // Frames stepped while noting when each typed haptic is played.
  void Watch(double seconds) {
    // The small tolerance keeps rounding in the summed frame times from adding one more frame at
    // the end.
    const double end = Now() + seconds;
    while (Now() < end - 1e-9) {
      // Only calls added by this frame are noted, stamped with the time after it, so a noted time
      // is exact to about one frame.
      const std::size_t before = Haptics().Calls().size();
      Frame();
      const auto& calls = Haptics().Calls();
      for (std::size_t i = before; i < calls.size(); ++i) {
        if (calls[i].kind != engine::sdk::HapticCallKind::Pattern) continue;
        _hapticsSeen.push_back(calls[i].type);
        _hapticTimes.push_back(Now());
      }
    }
  }
  const std::vector<MR::MRIMetalObject>& FirstLevelMetal() const { return settings.levels.front().metalObjects; }

 private:
  // Filled in pairs by Watch: the entry at an index here was played at the time under the same
  // index in _hapticTimes.
  std::vector<HapticTypes> _hapticsSeen;
  std::vector<double> _hapticTimes;
};

TEST_F(MRIMachineTest, TheScriptedPlayerReportsTwoStagesAndWins) {
  Start();
  clinic::autoplay::MRIMachinePlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  EXPECT_EQ(stages, 2);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, std::vector<int>{settings.endGameScore});
}

TEST_F(MRIMachineTest, MetalObjectsComeOffOnlyAfterTheCameraIntroOneTapEachInAnyOrder) {
  Start();
  const auto& metal = FirstLevelMetal();
  ASSERT_GE(metal.size(), 2u);
  // This tap comes at about 1.8 s, the next ones after at least 2.1 s, so the two waits bracket
  // the end of the intro.
  Run(1.8);
  TapOn(Metal(metal.front().name));
  EXPECT_FALSE(Out(Metal(metal.front().name))) << "not during the camera's intro";
  Run(0.3);
  // Last to first.
  for (auto it = metal.rbegin(); it != metal.rend(); ++it) {
    TapOn(Metal(it->name));
    EXPECT_TRUE(Out(Metal(it->name))) << it->name;
    Run(0.25);  // past the haptic lock
  }
  EXPECT_EQ(PatternCount(HapticTypes::Success), static_cast<int>(metal.size()));
  // The wait after the loop's last tap has already outlasted the haptic lock, so an unchanged
  // count means the tap was ignored, not that its haptic was held back.
  TapOn(Metal(metal.front().name));
  EXPECT_EQ(PatternCount(HapticTypes::Success), static_cast<int>(metal.size())) << "a second tap does nothing";
}

TEST_F(MRIMachineTest, TheStagesFollowWithTheirDelaysPosesAndReportsUntilTheFinish) {
  Start();
  Run(2.1);
  const auto& metal = FirstLevelMetal();
  for (const auto& object : metal) TapOn(Metal(object.name));
  const double metalDone = Now();
  // The last object coming off does not report the stage by itself; the report waits for the delay
  // checked next.
  EXPECT_EQ(stages, 0);

  // Half a second later the camera and the patient move on and the first stage is reported.
  ASSERT_TRUE(RunUntil([&] { return Camera().WasPlayed(Game::Controller::CameraStage2); }, 1));
  EXPECT_NEAR(Now() - metalDone, 0.5, 0.05);
  EXPECT_TRUE(AnimatorOf(Names::Patient).WasPlayed(Game::Controller::PatientStage2Start));
  EXPECT_EQ(stages, 1);
  EXPECT_FALSE(Object(Names::TapManager).activeInHierarchy());
  // Still off after 0.95 s and on after 1.05 s, which pins the delay to one second.
  Run(0.95);
  EXPECT_FALSE(Object(Names::TapManager).activeInHierarchy());
  Run(0.1);
  ASSERT_TRUE(Object(Names::TapManager).activeInHierarchy()) << "a second later the parts take taps";
  EXPECT_TRUE(AnimatorOf(Names::Patient).WasPlayed(Game::Controller::PatientBreathe));

  // Each part moves the patient into its pose and its mark goes.
  struct Pose {
    Part part;
    const char* state;
  };
  // The state names are compared as strings, so each must match the one the patient's animator
  // plays letter for letter.
  const Pose poses[] = {{Part::Head, "PatientStage2Head"},
                        {Part::RightArm, "PatientStage2RifghtArm"},
                        {Part::LeftLeg, "PatientStage2LeftLeg"},
                        {Part::LeftArm, "PatientStage2LeftArm"},
                        {Part::RightLeg, "PatientStage2RightLeg"}};
  for (const Pose& pose : poses) {
    TapOn(BodyPart(pose.part));
    EXPECT_TRUE(AnimatorOf(Names::Patient).WasPlayed(pose.state)) << pose.state;
    EXPECT_FALSE(Indicator(pose.part).activeSelf()) << pose.state;
    EXPECT_FALSE(BodyPart(pose.part).activeSelf()) << pose.state;
    // Checked apart from activeSelf, because a component's enabled flag does not change when its
    // object is switched off.
    EXPECT_FALSE(Indicator(pose.part).GetComponent<engine::Animator>()->enabled());
  }
  EXPECT_EQ(stages, 2) << "reported with the last part";
  const double partsDone = Now();

  // The swipe: half a second later the hand shows; slow drags do nothing, one fast one pushes.
  ASSERT_TRUE(RunUntil([&] { return Object(Names::TutorialHand).activeSelf(); }, 1));
  EXPECT_NEAR(Now() - partsDone, 0.5, 0.05);
  Frame();  // the swipe area takes touches from its first frame on
  Vector2 at = clinic::autoplay::PlayerFinger::ClearSpot(world);
  Down(at);
  Frame();
  for (int i = 0; i < 30; ++i) {
    // Each frame's move stays one pixel short of the threshold while the sum goes far past it.
    // With a threshold of 50, thirty moves of 49 make 1470 pixels, so a push here would mean that
    // distance adds up across frames.
    at.y += settings.stretcher._threshold - 1.0f;
    Move(at);
    Frame();
  }
  EXPECT_TRUE(Object(Names::TutorialHand).activeSelf()) << "many slow drags never push";
  // One frame's move beyond the threshold, in the opposite direction to the slow drags: 70 pixels
  // if the threshold were 50.
  at.y -= settings.stretcher._threshold + 20.0f;
  Move(at);
  Frame();
  const double pushed = Now();
  EXPECT_FALSE(Object(Names::TutorialHand).activeSelf());
  EXPECT_TRUE(AnimatorOf(Names::Patient).WasPlayed(Game::Controller::PatientFinalStage));
  EXPECT_TRUE(AnimatorOf("Doctor").WasPlayed(Game::Controller::DoctorOutro));
  EXPECT_TRUE(Camera().WasTriggerSet(Game::Controller::CameraStage3));
  // Long enough for the pulses at 0.25 and 0.5 s. The finger stays down meanwhile, so the rumble
  // does not depend on its release.
  Watch(0.6);
  Up(at);
  const std::vector<double> rumble = PatternTimes(HapticTypes::Failure);
  ASSERT_EQ(rumble.size(), 2u) << "the first pulse came with the push";
  EXPECT_NEAR(rumble[0] - pushed, 0.25, 0.03);
  EXPECT_NEAR(rumble[1] - pushed, 0.5, 0.03);
  // Two pulses seen by Watch plus the one played in the push's own frame, before Watch began.
  EXPECT_EQ(PatternCount(HapticTypes::Failure), 3);

  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 3));
  EXPECT_NEAR(closingTimes[0] - pushed, 2.5, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 1));
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 0.01, 0.02);
  // The finish adds no third report.
  EXPECT_EQ(stages, 2);
}

class MRIMachineVariantTest : public MRIMachineTest, public ::testing::WithParamInterface<int> {};

TEST_P(MRIMachineVariantTest, AnyLevelIndexPlaysTheFirstLevel) {
  Start(GetParam());
  ASSERT_NE(Controller().CurrentLevel(), nullptr);
  EXPECT_EQ(Controller().CurrentLevel()->gameObject().name(), MiniGames::Common::VariantObjectName("La"));
  clinic::autoplay::MRIMachinePlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
}

// Index 0 is left out because the other tests start with it by default.
INSTANTIATE_TEST_SUITE_P(Indices, MRIMachineVariantTest, ::testing::Values(1, 2, 7));

}  // namespace
}  // namespace mri_machine_test
