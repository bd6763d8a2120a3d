// NurseInterview: the nurse's walk-in and greeting, the phases answered by
// taps on the answer buttons, the presses that do not count, the mood the last
// answer decides, levels with missing lines, and the scripted player's win of
// every interview.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/NurseInterviewPlayer.h"
#include "core/config/LevelIDs.h"
#include "minigames/nurse_interview/NurseBehaviour.h"
#include "minigames/nurse_interview/NurseButtonHandler.h"
#include "minigames/nurse_interview/NurseInterviewMinigameManager.h"
#include "minigames/nurse_interview/NurseInterviewTemplate.h"
#include "minigames/nurse_interview/NurseLevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/minigames/common/HostedGameFixture.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace nurse_interview_test {
namespace {

namespace NI = MiniGames::NurseInterview_Minigame;
namespace Game = NI::NurseInterviewScripts;
namespace Names = NI::NurseInterviewNames;
namespace GD = MiniGameSystem::GameData;
using MiniGameSystem::GameData::MiniGameTypes;
using Player = clinic::autoplay::NurseInterviewPlayer;
using engine::Vector2;
using engine::sdk::HapticTypes;

// Hosts the real minigame manager in a small scene built from settings. A test that needs other
// levels or phases changes settings before Start, because the scene is built from them there. The
// helpers look objects up again on each call, so they work only after Start and only for names
// that exist under the root, since the result is dereferenced at once.
class NurseInterviewTest : public clinic::testing::HostedGameFixture<Game::NurseInterviewMinigameManager> {
 protected:
  NI::NurseInterviewSettings settings;

  void Start(int levelIndex = 0) {
    HostedGameFixture::Start(MiniGameTypes::NurseInterview, NI::NurseInterviewTemplate(settings), levelIndex);
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::NurseBehaviour& Nurse() { return *Object(Names::Nurse).GetComponent<Game::NurseBehaviour>(); }
  engine::Animator& NurseAnimator() { return *Nurse()._animator.Get(); }
  engine::GameObject& Button(int index) { return Object(std::string(Names::ButtonPrefix) + std::to_string(index)); }
  engine::GameObject& Buttons() { return Object(Names::ButtonsParent); }
  float ButtonsScale() { return Buttons().transform().localScale().x; }
  // A tap where the button is on screen now.
  void Tap(int index) {
    // The place is read once, before the press, so press and release land on the same point even
    // while the button grows or shrinks. Press and release each get a frame of their own, so a tap
    // moves the game on by two frames.
    const Vector2 at = Button(index).GetComponent<engine::RectTransform>()->ScreenRect().center();
    Down(at);
    Frame();
    Up(at);
    Frame();
  }
  bool Shown() {
    // Size alone is not enough: the buttons have to be at full scale and button 0 has to take
    // presses, and button 0 stands for the rest. Right after a counted answer this waits for the
    // next phase, as the buttons are then shut or shrinking. It gives up after 10 s and returns
    // false.
    return RunUntil(
        [&] { return ButtonsScale() == 1.0f && !Button(0).GetComponent<Game::NurseButtonHandler>()->_isDisabled; }, 10);
  }
  int Played(HapticTypes type) {
    int n = 0;
    // Counts over the whole record since the game started and looks at pattern calls only, so
    // continuous haptics and stops do not add to it.
    for (const auto& call : Haptics().Calls())
      n += call.kind == engine::sdk::HapticCallKind::Pattern && call.type == type ? 1 : 0;
    return n;
  }
};

// Through the app's level flow, where stages are reported: each interview of the
// level list, answered by the scripted player.
class EveryInterviewTest : public minigame_test::LevelFlowTest, public ::testing::WithParamInterface<int> {};

// The expected values come from a default settings object, which is not handed to Boot: the app
// builds its own scene, and the two have to agree on the greeting and the number of phases.
TEST_P(EveryInterviewTest, TheScriptedPlayerAnswersEveryPhaseWithAStageAndWinsOneSecondAfterTheLast) {
  const NI::NurseInterviewSettings settings;
  const NI::NurseLevelSettings& level = settings.levels[static_cast<std::size_t>(GetParam())];
  const auto id = GD::TryParse<GD::LevelIDs>(level.id);
  ASSERT_TRUE(id.has_value());
  ASSERT_TRUE(Boot(MiniGameTypes::NurseInterview, {*id}));
  engine::GameObject* game = world.Find(Names::Root);
  ASSERT_NE(game, nullptr);
  // The object is looked up by a name made from this level's id, so another level's interview
  // standing in the scene would not satisfy the test.
  engine::GameObject* interview =
      clinic::autoplay::PlayerFinger::FindUnder(*game, MiniGames::Common::VariantObjectName(level.id));
  ASSERT_NE(interview, nullptr) << "the level's own interview";
  EXPECT_EQ(clinic::autoplay::PlayerFinger::FindUnder(*interview, Names::NurseText)->GetComponent<engine::Text>()->text,
            level.greeting);

  auto player = PlayerOf(MiniGameTypes::NurseInterview);
  ASSERT_TRUE(PlayToEnd(*player));
  EXPECT_EQ(results, std::vector<bool>{true});
  // The stages are those counted by the time the game closes, so a last answer reported too late
  // would leave the number one short of the phases.
  EXPECT_EQ(stagesAtClose, std::vector<int>{static_cast<int>(level.phases.size())})
      << "every answer, the last included";
  EXPECT_EQ(scores, std::vector<int>{settings.endGameScore}) << "the interview gains nothing itself";
  // The lower bound gives way by one frame and a rounding margin, because time moves in whole
  // frames. The upper bound is loose and only catches a finish that hangs.
  EXPECT_GE(finishDelay, 1.0 - FrameTime - 1e-4);
  EXPECT_LT(finishDelay, 2.5);
  EXPECT_EQ(CountInAnalytics("GD_StageComplete"), static_cast<int>(level.phases.size()));
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryInterviewTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

// Answers given in turn (button indices) in the first interview, and how the nurse ends.
struct MoodCase {
  // One case of the table. answers needs one button index for each of the three phases, as the
  // test also reads answers[1] to find the reply that stays on screen.
  const char* name;
  std::vector<int> answers;
  bool happy;
};

class MoodTest : public NurseInterviewTest, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(MoodTest, OnlyTheLastAnswerDecidesTheMood) {
  const MoodCase& c = GetParam();
  Start();
  ASSERT_EQ(settings.levels[0].phases.size(), 3u);
  Player::Options options;
  options.answers = c.answers;
  options.restFrames = 20;  // slower than the haptics' lock, so the mood's haptic plays
  Player player(options);
  // The player is handed to the loop, which lets it act as the frames go by, for at most 30 s of
  // game time.
  ASSERT_TRUE(RunUntil([&] { return player.Done(); }, 30, &player));
  EXPECT_FALSE(player.GaveUp());
  EXPECT_EQ(NurseAnimator().WasTriggerSet("Happy"), c.happy);
  EXPECT_EQ(NurseAnimator().WasTriggerSet("Sad"), !c.happy);
  // Read with the next line: a sad end needs exactly one Failure haptic, while a happy end needs
  // at least one Success and no Failure at all.
  EXPECT_GE(Played(c.happy ? HapticTypes::Success : HapticTypes::Failure), 1);
  EXPECT_EQ(Played(HapticTypes::Failure), c.happy ? 0 : 1);
  // The last reply shown is the second phase's.
  const auto& second = settings.levels[0].phases[1][static_cast<std::size_t>(c.answers[1])];
  // The last answer goes to the mood and not to a spoken reply, so the bubble's text is not
  // written again and Talking_3 is not triggered.
  EXPECT_EQ(Object(Names::NurseText).GetComponent<engine::Text>()->text, second.nurseAnswer);
  EXPECT_FALSE(NurseAnimator().WasTriggerSet("Talking_3"));
}

// HiredAtOnce and CallBack share their first two answers and differ in the third, 0 against 1, yet
// end in opposite moods. The other two cases begin differently and end by their last answer just
// the same.
INSTANTIATE_TEST_SUITE_P(Answers, MoodTest,
                         ::testing::Values(MoodCase{"HiredAtOnce", {0, 0, 0}, true},
                                           MoodCase{"CallBack", {0, 0, 1}, false},
                                           MoodCase{"SameStartOtherEnd", {1, 2, 1}, false},
                                           MoodCase{"OtherStartHappyEnd", {2, 1, 2}, true}),
                         [](const ::testing::TestParamInfo<MoodCase>& info) { return std::string(info.param.name); });

TEST_F(NurseInterviewTest, PressesWhileTheButtonsGrowOrAfterAnAnswerAreIgnored) {
  Start();
  // Counts how often the nurse was told to speak the reply of one phase. The order starts at 1, so
  // answers(1) belongs to phases[0].
  const auto answers = [&](int order) {
    return NurseAnimator().CountCalls(engine::AnimatorCallKind::SetTrigger,
                                      Game::NurseBehaviour::TalkingTrigger(order));
  };
  EXPECT_EQ(ButtonsScale(), 0.0f);
  // A scale just over 0.3 catches the buttons in mid-growth, with room for the two frames of the
  // tap before they reach 1. The label is already filled in by then.
  ASSERT_TRUE(RunUntil([&] { return ButtonsScale() > 0.3f; }, 6)) << "after the greeting";
  EXPECT_EQ(Button(0).GetComponentInChildren<engine::Text>()->text, settings.levels[0].phases[0][0].doctorQuestion);
  Tap(0);
  EXPECT_EQ(answers(1), 0) << "still growing";

  ASSERT_TRUE(Shown());
  EXPECT_EQ(Played(HapticTypes::Selection), 1) << "the buttons take presses";
  Tap(0);
  EXPECT_EQ(answers(1), 1);
  EXPECT_EQ(Object(Names::NurseText).GetComponent<engine::Text>()->text, settings.levels[0].phases[0][0].nurseAnswer);
  Tap(1);  // as they shrink away
  EXPECT_EQ(answers(1), 1);
  EXPECT_EQ(Object(Names::NurseText).GetComponent<engine::Text>()->text, settings.levels[0].phases[0][0].nurseAnswer);
  // Half a second is long enough for the buttons to shrink to nothing and short enough for the
  // reply to be still open, so both can be checked at one moment.
  Run(0.5);
  EXPECT_GT(Object(Names::TextBubble).transform().localScale().x, 0.0f) << "the reply is open";
  EXPECT_EQ(ButtonsScale(), 0.0f) << "and the buttons are away";

  ASSERT_TRUE(Shown()) << "the next phase follows the reply";
  EXPECT_EQ(Button(0).GetComponentInChildren<engine::Text>()->text, settings.levels[0].phases[1][0].doctorQuestion);
  Tap(2);
  EXPECT_EQ(answers(2), 1);
  EXPECT_EQ(Object(Names::NurseText).GetComponent<engine::Text>()->text, settings.levels[0].phases[1][2].nurseAnswer);
}

TEST_F(NurseInterviewTest, AnInterviewWithoutPhasesFinishesRightAfterTheGreeting) {
  settings.levels[0].phases.clear();
  Start();
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 6));
  const auto& nurse = settings.levels[0].nurse;
  // With nothing to ask, the closing time is just the sum of the greeting's waits. A phase shown
  // by mistake would push it well past the 0.05 s tolerance, since it would wait for a tap.
  EXPECT_NEAR(closingTimes[0], nurse._initTime + 0.3 + nurse._textWaitTime, 0.05);
  EXPECT_EQ(ButtonsScale(), 0.0f) << "no phase was shown";
  EXPECT_TRUE(Button(0).GetComponent<Game::NurseButtonHandler>()->_isDisabled);
}

TEST_F(NurseInterviewTest, APhaseShortOfLinesHidesItsSpareButtonsAndOneWithoutLinesIsSkipped) {
  using Info = Game::ButtonInfo;
  // Two lines, then none, then three, for three buttons. The log counts phases from 1, so the
  // empty one in the middle is its phase 2. The last phase has no replies, as its answers lead to
  // the mood.
  settings.levels[0].phases = {{Info{"Hello?", "Hi!", false}, Info{"Ready?", "Yes!", false}},
                               {},
                               {Info{"Hired!", "", true}, Info{"No.", "", false}, Info{"Maybe.", "", false}}};
  Start();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "has 2 answers for 3 buttons"));
  EXPECT_FALSE(Button(2).activeSelf());
  EXPECT_TRUE(Button(1).activeSelf());
  Tap(1);
  // No tap is given for the empty phase: one answer leads from the first phase straight to the
  // third, and the missing lines are logged on the way.
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "phase 2 has no answers"));
  EXPECT_TRUE(Button(2).activeSelf()) << "shown again where the phase has a line for it";
  EXPECT_EQ(Button(2).GetComponentInChildren<engine::Text>()->text, "Maybe.");
  Tap(0);
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 3));
  EXPECT_TRUE(NurseAnimator().WasTriggerSet("Talking_1"));
  // Nobody answers the skipped phase, so its reply trigger stays unset, and the answer after it is
  // treated as the last one and sets the mood.
  EXPECT_FALSE(NurseAnimator().WasTriggerSet("Talking_2"));
  EXPECT_TRUE(NurseAnimator().WasTriggerSet("Happy")) << "the third phase was the last";
}

}  // namespace
}  // namespace nurse_interview_test
