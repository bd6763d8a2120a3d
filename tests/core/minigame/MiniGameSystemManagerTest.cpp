// The mini-game host in the main scene: levels start their test mini-game, which
// scores, finishes, restarts or fails through the base, and the host closes it,
// destroys it and ends the level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/gamedata/GameDataBase.h"
#include "core/minigame/MiniGameScreens.h"
#include "core/ui/GamePanelFeedbackHandler.h"
#include "core/ui/GamePanelUI.h"
#include "core/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/core/managers/LevelFlowFixture.h"
#include "tests/support/TestAnalytics.h"

namespace clinic::testing {
namespace {

using GD::FeedbackType;
using GD::FeedbackTypes;
using GD::GameConfig;
using GD::LevelIDs;
using MGS::MiniGameSystemManager;
using MiniGameSystem::GameData::GameDataBase;
using Zembrio::Orvelle::AdResult;

// Plays whole levels in the main scene to check how the host and the mini-game base work together.
// Levels registers a test mini-game for each level and Start builds the scene and steps to the
// first one; a test then takes the instance from Game, finishes or restarts it, and steps time
// until the host has disposed of it. Hooks of the instances write to a journal, to which a test
// can add host events to compare their order. Saved values and handlers that must see the start
// have to be set before Start.
class MiniGameHostTest : public LevelFlowTest {
 protected:
  // Every level of the order plays a test mini-game of its letter's kind, set up by `setup`.
  void Levels(const std::vector<LevelIDs>& order, const TestMiniGameSetup& setup = {}) {
    for (LevelIDs id : order) {
      const GD::MiniGameTypes kind = KindOf(id);
      Level(id);
      // The lambda holds its own copies of kind and setup, so it can still run after Levels has
      // returned. The fixture is captured as a pointer, because the hook writes to its journal.
      KindWithTemplate(kind, TestMiniGamePrefab(std::string(GD::ToString(kind)), [this, kind, setup](auto& game) {
                         game._gameType = kind;
                         game.onHook = [this](const std::string& hook) { journal.push_back(hook); };
                         // Runs last, so a setup can override the kind and the hook set above. The
                         // default setup is empty and must not be called.
                         if (setup) setup(game);
                       }));
    }
    GameConfig::SetLevelOrder(order);
  }
  // The main scene starts, with a game panel whose reward feedback lasts panelClip
  // seconds when one is given; its first mini-game starts on the next frame.
  void Start(int frames = 1, std::optional<float> panelClip = std::nullopt) {
    // The order matters: the panel hangs under the UI manager that BuildMainScene creates, and it
    // has to exist before the steps below lead to the search for it.
    BuildMainScene();
    if (panelClip) AddGamePanel(*panelClip);
    FetchCompletes(false);
    // With 0 frames the first mini-game's start is still pending on return, which the tests of
    // early restarts rely on.
    StepFrames(frames);
  }
  // A game panel under the UI manager, found by its Initialize.
  void AddGamePanel(float positiveFeedbackSeconds) {
    engine::GameObject& ui = MGS::GameManager::Instance()
                                 ->gameObject()
                                 .GetComponentInChildren<MiniGameSystem::UI::UIManager>()
                                 ->gameObject();
    engine::GameObject& holder = world.CreateObject("GamePanelHolder", &ui.transform());
    world.CreateObject("GamePanel", &holder.transform()).AddComponent<MiniGameSystem::UI::Panels::GamePanelUI>();
    engine::GameObject& counter = world.CreateObject("PrimaryCounter", &holder.transform());
    auto& handler = counter.AddComponent<MiniGameSystem::UI::Panels::GamePanelFeedbackHandler>();
    auto controller = std::make_shared<engine::AnimatorController>("PositiveImageParticle");
    // The length of this clip decides how long a won level waits before it closes; the clip has no
    // events of its own.
    controller->AddClip({"PositiveImageParticleFeedbackAnimation", positiveFeedbackSeconds, {}});
    handler._positiveImageParticleAnimator =
        &world.CreateObject("PositiveImageParticle", &counter.transform()).AddComponent<engine::Animator>(controller);
  }
  // Null while no mini-game runs, as between levels or before a pending start, and also when the
  // current one is of another class, since dynamic_cast then yields null.
  static TestMiniGameManager* Game() {
    return dynamic_cast<TestMiniGameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
  }
  // Dereferences the host without a check, so it may be called only once the scene is built.
  static MiniGameSystemManager& Host() { return *MGS::GameManager::MiniGameSystemManager(); }
  // Live instances under the host (not those waiting for the end of the frame to go).
  int Instances() const {
    int count = 0;
    for (auto* game :
         MGS::GameManager::MiniGameSystemManager()->gameObject().GetComponentsInChildren<TestMiniGameManager>(true))
      if (!game->gameObject().IsBeingDestroyed()) ++count;
    return count;
  }
  // A parameter of the last event of that name, as text / as a number.
  std::string Text(const char* event, const char* name) {
    const auto* recorded = analytics->Last(event);
    // ADD_FAILURE marks the test as failed but does not leave the function, so the return below
    // has to handle the null pointer itself and gives an empty text.
    if (!recorded) ADD_FAILURE() << "no " << event;
    return recorded ? ParamText(*recorded, name) : std::string();
  }
  double Number(const char* event, const char* name) {
    const auto* recorded = analytics->Last(event);
    // As in Text, the test fails but goes on, here with 0.0 in place of the value.
    if (!recorded) ADD_FAILURE() << "no " << event;
    return recorded ? ParamNumber(*recorded, name) : 0.0;
  }
  // A parameter of every event of that name, as text.
  std::vector<std::string> Texts(const char* event, const char* name) {
    // Kept in the order of recording, so the result can be compared with an expected sequence. An
    // event that was never sent gives an empty list and no failure, unlike in Text.
    std::vector<std::string> values;
    for (const auto& e : analytics->Events())
      if (e.name == event) values.push_back(ParamText(e, name));
    return values;
  }

  // Shared by all instances of a test: after a reload the new instance's hooks follow those of the
  // old one.
  std::vector<std::string> journal;
};

// ---- a won level, end to end ----

TEST_F(MiniGameHostTest, AWonLevelClosesOnceAfterItsUnscaledDelayAndEndsWithTheFinishArray) {
  Levels({LevelIDs::Sa, LevelIDs::AHa}, [](TestMiniGameManager& game) {
    game._endGameScore = 40;
    game._gainScoreFeedbackTypes = {FeedbackType::TextFeedback};
  });
  // Index 1 makes AHa, the second of the order, the level that runs. The 100 is the money it
  // begins with; the 30 scored in play and the 40 for the win bring it to the 170 checked at the
  // end.
  Prefs().SetInt(GameDataBase::LEVELKEY, 1);
  Prefs().SetInt(GameDataBase::SCOREKEY, 100);
  std::vector<std::pair<int, FeedbackTypes>> scored;
  MGS::LevelManager::Scored.Add(
      [&](int amount, const FeedbackTypes& feedback) { scored.emplace_back(amount, feedback); });
  // A clip of 1.5 s makes the win wait 1.5 - 0.5 = 1.0 s, in place of the 0.2 s asked for below.
  Start(1, 1.5f);

  TestMiniGameManager* game = Game();
  ASSERT_NE(game, nullptr);
  // Turns false once the instance is destroyed, so it can be tested after the disposal, when the
  // raw pointer beside it must no longer be used.
  const engine::Weak<TestMiniGameManager> instance(game);
  std::optional<MGS::MiniGameFinishArray> finish;
  bool destroyedBeforeFinish = false;
  MiniGameSystemManager::MiniGameFinished.Add([&](GD::MiniGameTypes type, const MGS::MiniGameFinishArray& array) {
    EXPECT_EQ(type, KindOf(LevelIDs::AHa));
    // Read inside the handler, because the state lasts only briefly: the host has already let go
    // of the instance and it is marked for destruction, yet it still exists until the end of the
    // frame.
    destroyedBeforeFinish = MiniGameSystemManager::CurrentMiniGameManager() == nullptr && instance &&
                            instance->gameObject().IsBeingDestroyed();
    finish = array;
    journal.push_back("MiniGameFinished");
  });
  EXPECT_EQ(game->activatedLevelIndex, GD::VariantIndexOf(LevelIDs::AHa));
  EXPECT_FALSE(game->activeAtBeforeActivated) << "the hook runs before the instance is made active";
  EXPECT_TRUE(game->activeAtAfterActivated);

  StepSeconds(1.0);
  // The empty list stands for the default, so the 30 arrives with TextFeedback, set by the setup
  // above.
  game->GainScore(30, {});
  game->FinishMiniGame(true, 0.2f);
  // Repeats the finish within the same run; it must add neither a second 40 to scored nor a second
  // closing.
  game->FinishMiniGame(true, 0.2f);
  EXPECT_EQ(scored, (std::vector<std::pair<int, FeedbackTypes>>{{30, {FeedbackType::TextFeedback}},
                                                                {40, {FeedbackType::ImageParticleFeedback}}}));

  // The reward feedback of 1.5 s plays out but its last 0.5 s, on unscaled time;
  // the snapshot after it waits on game time.
  engine::Time::SetTimeScale(0.0f);
  // Stops two frames short of the 1.0 s wait to show that the closing does not come early; the
  // three frames after the check carry it past the mark.
  StepSeconds(1.0 - 2 * FrameTime);
  EXPECT_EQ(analytics->Count("GD_LevelComplete"), 0);
  StepFrames(3);
  EXPECT_EQ(analytics->Count("GD_LevelComplete"), 1);
  EXPECT_EQ(Text("GD_LevelComplete", "ScreenName"), "Game");
  EXPECT_EQ(Text("GD_LevelComplete", "IsSuccess"), "True");
  // One second was played before the finish. The second spent waiting for the feedback is not part
  // of the duration.
  EXPECT_NEAR(Number("GD_LevelComplete", "m_LevelDuration"), 1.0, 2 * FrameTime);
  StepSeconds(3.0);
  EXPECT_TRUE(instance) << "the 0.5 s before disposal are game time";
  EXPECT_FALSE(finish);

  engine::Time::SetTimeScale(1.0f);
  // The same bracket for the disposal: game time moves again, half a second less two frames is too
  // short, and three more frames go one beyond it.
  StepSeconds(0.5 - 2 * FrameTime);
  EXPECT_FALSE(finish);
  StepSeconds(3 * FrameTime);
  ASSERT_TRUE(finish);
  EXPECT_TRUE(destroyedBeforeFinish);
  // By now the frame has ended, so the instance that was only marked inside the handler is really
  // gone.
  EXPECT_FALSE(instance);
  EXPECT_TRUE(finish->IsSuccessful);
  EXPECT_FALSE(finish->Reserved);
  EXPECT_EQ(finish->AttributeLevels.BrainPercentage(), 0);
  EXPECT_EQ(finish->EndGameScore, 40);
  EXPECT_EQ(finish->GainScoreFeedbackTypes, (FeedbackTypes{FeedbackType::TextFeedback}));
  EXPECT_EQ(analytics->Count("GD_LevelComplete"), 1) << "two finishes close once";
  EXPECT_EQ(journal,
            (std::vector<std::string>{"BeforeActivated " + std::to_string(GD::VariantIndexOf(LevelIDs::AHa)),
                                      "AfterActivated", "BeforeDeActivated", "AfterDeActivated", "MiniGameFinished"}));
  EXPECT_EQ(MGS::GameDataManager::Score(), 170);
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 2);
}

TEST_F(MiniGameHostTest, LevelsFollowOneAnotherWithTheirMoneyAndIndexSaved) {
  Levels({LevelIDs::Sa, LevelIDs::AHa, LevelIDs::Ba}, [](TestMiniGameManager& game) { game._endGameScore = 5; });
  Start();
  // Four rounds over an order of three: the level index keeps counting while the play list wraps,
  // so index 3 plays the first entry again, and after the loop index 4 gives 4 mod 3 = 1.
  for (int level = 0; level < 4; ++level) {
    ASSERT_NE(Game(), nullptr) << "level " << level;
    EXPECT_EQ(Session().CurrentLevelIndex(), level);
    Game()->GainScore(10, {});
    Game()->FinishMiniGame(level != 1, 0.0f);
    // There is no game panel and the delay is 0, so the closing and the 0.5 s before disposal both
    // fit into this second.
    StepSeconds(1.0);
    EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
    EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), level + 1);
    // Level 1 is lost: its money counts, its end-game score does not.
    EXPECT_EQ(MGS::GameDataManager::Score(), 15 * (level + 1) - (level >= 1 ? 5 : 0));
    levelManager->LoadNextLevel();  // what closing the level-complete popup does
    // The loaded level starts its mini-game on the next frame; without this step Game would still
    // be null at the top of the loop.
    StepFrames(1);
  }
  EXPECT_EQ(Session().ModdedLevelIndex(), 1) << "the fifth level is the play list's second again";
}

// With a panel, a win waits for the longer of the asked 0.2 s and the clip less its last 0.5 s: a
// clip of 1.5 s gives 1.0, one of 0.6 s gives 0.1 and so leaves 0.2. A loss, or a level without a
// panel, keeps the asked delay.
struct FinishDelayCase {
  const char* name;
  std::optional<float> panelClip;  // none: no game panel
  bool success;
  double expectedDelay;
};

class FinishDelayTest : public MiniGameHostTest, public ::testing::WithParamInterface<FinishDelayCase> {};

TEST_P(FinishDelayTest, AWonLevelWaitsForThePanelsRewardFeedback) {
  const FinishDelayCase& c = GetParam();
  Levels({LevelIDs::Sa});
  Start(1, c.panelClip);
  std::optional<double> closedAt;
  // This event belongs to the instance, not to the host, so the handler can be added only after
  // Start has created the mini-game.
  Game()->DelayedClosingMiniGameSequenceStarted.Add([&] { closedAt = engine::Time::unscaledTime(); });
  const double start = engine::Time::unscaledTime();

  Game()->FinishMiniGame(c.success, 0.2f);
  StepSeconds(2.0);
  ASSERT_TRUE(closedAt);
  EXPECT_NEAR(*closedAt - start, c.expectedDelay, 1.5 * FrameTime);
}

INSTANTIATE_TEST_SUITE_P(Delays, FinishDelayTest,
                         ::testing::Values(FinishDelayCase{"NoGamePanel", std::nullopt, true, 0.2},
                                           FinishDelayCase{"LongFeedback", 1.5f, true, 1.0},
                                           FinishDelayCase{"ShortFeedback", 0.6f, true, 0.2},
                                           FinishDelayCase{"LostLevel", 1.5f, false, 0.2}),
                         [](const ::testing::TestParamInfo<FinishDelayCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MiniGameHostTest, StagesReportTheirIndexAndTheirGameTimeDuration) {
  Levels({LevelIDs::Sa});
  Start();
  TestMiniGameManager* game = Game();
  ASSERT_NE(game, nullptr);

  StepSeconds(1.0);
  game->StageCompleted(true);
  engine::Time::SetTimeScale(0.5f);
  StepSeconds(2.0);
  // A failed stage counts like a completed one: it is sent with index 1 and the next stage gets 2.
  game->StageCompleted(false);
  engine::Time::SetTimeScale(1.0f);
  StepSeconds(0.5);
  game->StageCompleted(true);

  EXPECT_EQ(Texts("GD_StageComplete", "StageIndex"), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(Texts("GD_StageComplete", "IsSuccess"), (std::vector<std::string>{"True", "False", "True"}));
  // The durations come back as text and std::stod throws on text that is no number. The size is
  // asserted first because three entries are indexed below.
  const std::vector<std::string> durations = Texts("GD_StageComplete", "m_stageDuration");
  ASSERT_EQ(durations.size(), 3u);
  EXPECT_NEAR(std::stod(durations[0]), 1.0, 1.5 * FrameTime) << "the first stage counts from the start of play";
  EXPECT_NEAR(std::stod(durations[1]), 1.0, 1.5 * FrameTime) << "two seconds at half speed are one of game time";
  EXPECT_NEAR(std::stod(durations[2]), 0.5, 1.5 * FrameTime);
  EXPECT_FALSE(Text("GD_StageComplete", "LevelIndex").empty()) << "sent with the progress";
}

TEST_F(MiniGameHostTest, ALostLevelAlsoAdvancesTheSavedLevel) {
  Levels({LevelIDs::Sa, LevelIDs::AHa}, [](TestMiniGameManager& game) { game._endGameScore = 40; });
  Prefs().SetInt(GameDataBase::LEVELKEY, 1);
  // Empty until the session completes, so the assert below can tell a missing event from one that
  // reports a loss.
  std::optional<bool> success;
  MGS::LevelManager::LevelSessionCompleted.Add(
      [&](const MGS::MiniGameFinishArray& array) { success = array.IsSuccessful; });
  Start();

  Game()->FinishMiniGame(false, 0.2f);
  StepSeconds(1.0);
  ASSERT_TRUE(success);
  EXPECT_FALSE(*success);
  EXPECT_EQ(Text("GD_LevelComplete", "IsSuccess"), "False");
  // The host remembers the result after the mini-game itself has been disposed of.
  EXPECT_FALSE(Host().LastLevelSuccessCondition());
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 2);
  EXPECT_EQ(MGS::GameDataManager::Score(), 0) << "a loss pays no end-game score";
}

// ---- restarts ----

TEST_F(MiniGameHostTest, ARestartFromTheGamePanelReloadsTheLevelAndDropsTheRunsMoney) {
  Levels({LevelIDs::Sa, LevelIDs::AHa});
  Prefs().SetInt(GameDataBase::LEVELKEY, 1);
  Prefs().SetInt(GameDataBase::SCOREKEY, 100);
  std::vector<std::string> loads;
  // Notes the level index together with the restart flag: the same level 1 has to be loaded twice,
  // the second time as a restart.
  MGS::LevelManager::LevelDataLoaded.Add([&](bool restarted) {
    loads.push_back(fmt::format("{} {}", MGS::LevelManager::Session()->CurrentLevelIndex(), restarted));
  });
  int finished = 0;
  MiniGameSystemManager::MiniGameFinished.Add([&](GD::MiniGameTypes, const MGS::MiniGameFinishArray&) { ++finished; });
  Start();
  const engine::Weak<TestMiniGameManager> first(Game());
  first->GainScore(30, {});
  // The gain is in the session's running total, 100 + 30. The reload below sets that total back to
  // 100.
  ASSERT_EQ(Session().Score(), 130);

  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  // No frame has passed since the event: the host has dropped the instance at once, but its object
  // is only marked. That is why first can still be dereferenced on the next line and turns false
  // after the step.
  EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
  EXPECT_TRUE(first->gameObject().IsBeingDestroyed()) << "the instance goes without the closing steps";
  StepFrames(1);

  EXPECT_FALSE(first);
  ASSERT_NE(Game(), nullptr);
  EXPECT_TRUE(Game()->IsRestarted());
  EXPECT_EQ(loads, (std::vector<std::string>{"1 false", "1 true"}));
  EXPECT_EQ(Session().Score(), 100);
  EXPECT_EQ(finished, 0);
  // No deactivation hooks stand between the two activations, because an abandoned run skips the
  // closing that calls them. MiniGameFinished is not raised either.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"BeforeActivated 0", "AfterActivated", "BeforeActivated 0", "AfterActivated"}));

  // The new run is won without scoring and has no end-game score, so the saved money stays at 100,
  // and the one finish counted belongs to this run.
  Game()->FinishMiniGame(true, 0.0f);
  StepSeconds(1.0);
  EXPECT_EQ(MGS::GameDataManager::Score(), 100) << "the money of the abandoned run is lost";
  EXPECT_EQ(finished, 1);
}

struct OwnRestartCase {
  const char* name;
  bool hasOwnRestartSystem;
};

class MiniGameRestartTest : public MiniGameHostTest, public ::testing::WithParamInterface<OwnRestartCase> {};

// The flag on the mini-game picks the path. With its own restart system the same instance is reset
// and kept; without one the host throws it away and loads the level again. Either way the event
// for that path comes first and LevelRestarted follows.
TEST_P(MiniGameRestartTest, AMiniGameRestartReloadsTheLevelUnlessTheMiniGameRestartsItself) {
  const bool own = GetParam().hasOwnRestartSystem;
  Levels({LevelIDs::Sa}, [own](TestMiniGameManager& game) { game.hasOwnRestartSystem = own; });
  std::vector<std::string> events;
  MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Add([&] { events.push_back("own"); });
  MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Add([&] { events.push_back("reload"); });
  MGS::LevelManager::LevelRestarted.Add([&] { events.push_back("LevelRestarted"); });
  Start();
  // A weak handle suits both cases: it has to be false after a reload and still point to the
  // current mini-game after an own restart.
  const engine::Weak<TestMiniGameManager> first(Game());
  // Leaves a delayed finish pending for 5 s when the restart comes, so an instance that restarts
  // itself also has to lose its finished state.
  first->FinishMiniGame(false, 5.0f);

  first->RestartMiniGame();
  StepFrames(1);

  const std::vector<std::string> expected{own ? "own" : "reload", "LevelRestarted"};
  EXPECT_EQ(events, expected);
  // Counted after the frame has ended: the reload must not leave the old instance beside the new
  // one, and an own restart must not add one.
  EXPECT_EQ(Instances(), 1);
  if (own) {
    EXPECT_EQ(Game(), first.Get()) << "the instance starts over by itself";
    EXPECT_FALSE(first->IsFinished());
  } else {
    EXPECT_FALSE(first);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(Game()->IsRestarted());
  }
}

INSTANTIATE_TEST_SUITE_P(Restarts, MiniGameRestartTest,
                         ::testing::Values(OwnRestartCase{"WithoutOwnRestartSystem", false},
                                           OwnRestartCase{"WithOwnRestartSystem", true}),
                         [](const ::testing::TestParamInfo<OwnRestartCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MiniGameHostTest, ARestartWhileTheFirstLevelWaitsForAScreenStartsOneMiniGameAfterIt) {
  Levels({LevelIDs::Sa});
  int started = 0;
  MiniGameSystemManager::MiniGameStarted.Add([&](GD::MiniGameTypes) { ++started; });
  // Returns with the first start still pending, so that the level-up screen can be put up before
  // it runs.
  Start(0);
  MGS::GameManager::SetLevelUpSystemOnScreen(true);
  // A start normally needs one frame, so three without an instance show that it is held back by
  // the screen.
  StepFrames(3);
  ASSERT_EQ(Instances(), 0);

  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();  // nothing to dispose
  StepFrames(3);
  EXPECT_EQ(Instances(), 0) << "the reload waits for the screen as well";

  MGS::GameManager::SetLevelUpSystemOnScreen(false);
  StepFrames(3);
  EXPECT_EQ(Instances(), 1);
  // Both the first start and the reload were waiting for the screen. If the reload had not
  // replaced the first one, two mini-games would start here.
  EXPECT_EQ(started, 1) << "the cancelled start never runs";
  ASSERT_NE(Game(), nullptr);
  EXPECT_TRUE(Game()->IsRestarted());
}

TEST_F(MiniGameHostTest, ARestartBeforeThePendingStartRunsStartsOneMiniGame) {
  Levels({LevelIDs::Sa});
  int started = 0;
  MiniGameSystemManager::MiniGameStarted.Add([&](GD::MiniGameTypes) { ++started; });
  Start(0);
  // Two restarts with no frame between them, on top of the start that is already pending: three
  // requests in all, of which only the last may produce a mini-game.
  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  StepFrames(3);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Instances(), 1);
}

TEST_F(MiniGameHostTest, TheFirstLevelStartsWhileTheLevelUpScreenCannotOpenYet) {
  Levels({LevelIDs::Sa});
  // Enabling the system does not hold the level back by itself. What a start waits for is the
  // on-screen flag, and that stays false here.
  GameConfig::SetLevelUpSystemEnabled(true);
  Start();
  EXPECT_FALSE(MGS::GameManager::LevelUpSystemOnScreen());
  EXPECT_NE(Game(), nullptr);
}

// ---- events of the host ----

TEST_F(MiniGameHostTest, AMiniGameThatHidesTheRestartButtonSaysSoAfterItsStartAndItsEnd) {
  Levels({LevelIDs::Sa}, [](TestMiniGameManager& game) { game.hideRestartButton = true; });
  std::vector<std::string> events;
  MiniGameSystemManager::MiniGameStarted.Add([&](GD::MiniGameTypes) { events.push_back("Started"); });
  MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Add([&] { events.push_back("StartedHide"); });
  MiniGameSystemManager::MiniGameFinished.Add(
      [&](GD::MiniGameTypes, const MGS::MiniGameFinishArray&) { events.push_back("Finished"); });
  MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Add([&] { events.push_back("FinishedHide"); });
  Start();
  Game()->FinishMiniGame(true, 0.0f);
  StepSeconds(1.0);
  // The order counts as much as the events: the plain event comes first each time, so a handler of
  // the hiding variant acts after the handlers of the plain one and has the last word on the
  // button.
  EXPECT_EQ(events, (std::vector<std::string>{"Started", "StartedHide", "Finished", "FinishedHide"}));
}

TEST_F(MiniGameHostTest, TheServicesLayerHearsTheStartByName) {
  Levels({LevelIDs::Sa});
  // Class and event are looked up by text, so renaming either would still compile and fail only
  // when it runs; the two asserts catch that before the pointers are used.
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("MiniGameSystem.Managers.MiniGameSystemManager");
  ASSERT_NE(type, nullptr);
  const engine::EventInfo* started = type->FindEvent("MiniGameStarted");
  ASSERT_NE(started, nullptr);
  int heard = 0;
  // The handler takes no argument although the event carries the mini-game's type. It is added
  // before Start, within which the mini-game begins.
  started->add([&] { ++heard; });
  Start();
  EXPECT_EQ(heard, 1);
}

TEST_F(MiniGameHostTest, SecondaryMoneyAndKeysAreRelayed) {
  Levels({LevelIDs::Sa});
  Start();
  TestMiniGameManager* game = Game();
  auto& camera = engine::World::Current().CreateObject("Camera", &game->transform()).AddComponent<engine::Camera>();
  // CollectKey places the key on the screen through this camera, so it has to be set before the
  // key is collected.
  game->camera = &camera;
  std::vector<int> secondary;
  // The two relays end in different places: secondary money comes out of the level manager's
  // event, keys out of the host's own.
  MGS::LevelManager::SecondaryScored.Add([&](int amount, const FeedbackTypes&) { secondary.push_back(amount); });
  int keys = 0;
  MiniGameSystemManager::MiniGameInGameKeyCollected.Add([&](engine::Vector3, engine::Quaternion) { ++keys; });

  game->GainSecondaryScore(7);
  game->CollectKey(game->transform());
  EXPECT_EQ(secondary, (std::vector<int>{7}));
  EXPECT_EQ(keys, 1);
}

// ---- second chance through the host ----

TEST_F(MiniGameHostTest, TheSecondChanceButtonsReachAMiniGameWithAFailScreenWhileItRuns) {
  Levels({LevelIDs::Sa}, [](TestMiniGameManager& game) { game.hasFailScreen = true; });
  GameConfig::SetUseSkipFailScreen(false);
  // Taken before the mini-game exists, as other listeners may be attached already. Coming back to
  // this number at the end shows that the mini-game added its handler and removed it again.
  const std::size_t adHandlersBefore = Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Count();
  std::optional<bool> success;
  MGS::LevelManager::LevelSessionCompleted.Add(
      [&](const MGS::MiniGameFinishArray& array) { success = array.IsSuccessful; });
  Start();
  const std::string placement(GD::ToString(KindOf(LevelIDs::Sa)));

  MiniGameSystem::MiniGameScreens::WatchRewardedButtonClicked.Raise();
  EXPECT_EQ(ads->rewardedRequests, (std::vector<std::string>{placement}));
  // In retry mode a result without reward would lose the level, so the run staying unfinished
  // shows that the placement is compared first.
  Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Raise("test-rewarded", "Spinner", AdResult::NONE);
  StepFrames(2);
  EXPECT_FALSE(Game()->IsFinished()) << "another placement's result is not ours";

  Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Raise("test-rewarded", placement, AdResult::CLOSE);
  // Covers the short finish delay and the 0.5 s before disposal, so the handler counts below are
  // read after the mini-game has gone.
  StepSeconds(1.0);
  ASSERT_TRUE(success);
  EXPECT_FALSE(*success) << "retry mode: an ad without reward loses the level";
  EXPECT_EQ(Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Count(), adHandlersBefore)
      << "the disposed mini-game hears no more ads";
  EXPECT_EQ(MiniGameSystem::MiniGameScreens::NoThanksClicked.Count(), 0u);
}

TEST_F(MiniGameHostTest, AMiniGameWithoutAFailScreenIgnoresTheSecondChanceButtons) {
  Levels({LevelIDs::Sa});
  Start();
  MiniGameSystem::MiniGameScreens::NoThanksClicked.Raise();
  StepFrames(2);
  EXPECT_FALSE(Game()->IsFinished());
  // Nobody is subscribed at all: without a fail screen the mini-game does not listen to the
  // buttons, so there is no press for it to filter out.
  EXPECT_EQ(MiniGameSystem::MiniGameScreens::WatchRewardedButtonClicked.Count(), 0u);
}

TEST_F(MiniGameHostTest, TheLevelDurationIsTheTimeFrozenWhenTheSecondChanceButtonWasPressed) {
  Levels({LevelIDs::Sa}, [](TestMiniGameManager& game) { game.hasFailScreen = true; });
  Start();
  StepSeconds(2.0);
  // The second-chance popup reads the gameplay time, which freezes the clock.
  const float atPress = Host().GetGameplayTime(true, false);
  // Three more seconds of play that must not count: the reported duration has to be about 2 s, not
  // 5.
  StepSeconds(3.0);
  Game()->FinishMiniGame(false, 0.0f);
  StepSeconds(1.0);
  EXPECT_NEAR(atPress, 2.0f, 1.5f * FrameTime);
  // Compared far more tightly than the line above, because it must be the frozen value itself and
  // not a new reading of the clock.
  EXPECT_NEAR(Number("GD_LevelComplete", "m_LevelDuration"), atPress, 1e-5);
}

// ---- render settings and snapshot ----

TEST_F(MiniGameHostTest, AMiniGamesRenderOverridesLastUntilItIsDisposed) {
  auto& settings = engine::RenderSettings::Current();
  auto sceneSky = std::make_shared<engine::Material>();
  auto gameSky = std::make_shared<engine::Material>();
  auto& sceneSun = world.CreateObject("Sun").AddComponent<engine::Light>();
  // The scene gets values that the mini-game's differ from, such as no fog against fog and a
  // shadow distance of 150 against 12. Otherwise neither the override nor the return to the
  // scene's value could be seen.
  settings.skybox = sceneSky;
  settings.sun = &sceneSun;
  settings.fog = false;
  settings.ambientMode = engine::AmbientMode::Skybox;
  engine::QualitySettings::SetShadowDistance(150.0f);
  Levels({LevelIDs::Sa}, [gameSky](TestMiniGameManager& game) {
    game._skybox = gameSky;
    // The light is a child of the game and goes with it, so after the disposal the settings have
    // to point to the scene's sun again.
    game._sunSource = &game.world().CreateObject("GameSun", &game.transform()).AddComponent<engine::Light>();
    game._ambientColor = {1.0f, 0.0f, 0.0f, 1.0f};
    game._useCustomShadowDistance = true;
    game._customShadowDistance = 12.0f;
    game._useFog = true;
    game._fogMode = engine::FogMode::Linear;
    game._fogStart = 5.0f;
    game._fogEnd = 50.0f;
  });
  Start();

  EXPECT_EQ(settings.skybox, gameSky);
  EXPECT_EQ(settings.sun.Get(), Game()->SunSource());
  EXPECT_FALSE(sceneSun.gameObject().activeSelf()) << "the scene's sun gives way to the mini-game's";
  // The setup gives only an ambient colour; the mode turns to Flat along with it.
  EXPECT_EQ(settings.ambientMode, engine::AmbientMode::Flat);
  EXPECT_EQ(settings.ambientLight, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 12.0f);
  EXPECT_TRUE(settings.fog);
  EXPECT_EQ(settings.fogMode, engine::FogMode::Linear);
  EXPECT_FLOAT_EQ(settings.fogEndDistance, 50.0f);

  Game()->FinishMiniGame(true, 0.0f);
  // With a delay of 0 this is enough for the closing and the 0.5 s before disposal. The overrides
  // are taken back with the disposal.
  StepSeconds(1.0);
  EXPECT_EQ(settings.skybox, sceneSky);
  EXPECT_EQ(settings.sun.Get(), &sceneSun);
  EXPECT_TRUE(sceneSun.gameObject().activeSelf());
  EXPECT_EQ(settings.ambientMode, engine::AmbientMode::Skybox);
  EXPECT_FALSE(settings.fog);
  EXPECT_EQ(settings.ambientLight, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "ambient colour is not restored";
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 12.0f) << "nor is the shadow distance";
}

TEST_F(MiniGameHostTest, APausedMiniGameComesBackWithItsRenderSettings) {
  Levels({LevelIDs::Sa}, [](TestMiniGameManager& game) { game._useFog = true; });
  Start();
  // A pause hides the instance but keeps it: Game still returns it, and resuming shows the same
  // one without a new start.
  Host().PauseMinigame(true);
  EXPECT_FALSE(Game()->gameObject().activeSelf());
  engine::RenderSettings::Current().fog = false;  // the screen shown meanwhile set its own

  Host().ResumeMinigame(true);
  EXPECT_TRUE(Game()->gameObject().activeSelf());
  // Resuming applies the mini-game's settings again; making the object active alone would leave
  // the fog off, as the line above set it.
  EXPECT_TRUE(engine::RenderSettings::Current().fog);
}

TEST_F(MiniGameHostTest, TheLastFrameIsKeptWhileTheClosedMiniGameWaitsForDisposal) {
  Levels({LevelIDs::Sa}, [](TestMiniGameManager& game) {
    auto& camera = game.world().CreateObject("GameCamera", &game.transform()).AddComponent<engine::Camera>();
    camera.fieldOfView = 35.0f;
    // All bits are set, so a bit missing from the snapshot camera's mask can only have been
    // cleared by the host when it copied this camera's view.
    camera.cullingMask = -1;
    game.camera = &camera;
  });
  Start();
  auto& snapshot = world.CreateObject("SnapshotCamera").AddComponent<engine::Camera>();
  auto& transition = world.CreateObject("TransitionCamera").AddComponent<engine::Camera>();
  // Both cameras start switched off, so finding one enabled later shows that the host switched it
  // on.
  snapshot.SetEnabled(false);
  Host()._snapshotCamera = &snapshot;
  Host()._transitionCamera = &transition;
  transition.SetEnabled(false);
  Game()->FinishMiniGame(true, 0.0f);
  // Enough for the finish without delay to reach the snapshot, while the instance still has most
  // of its 0.5 s before disposal ahead of it.
  StepFrames(2);

  // Exactly one render: the picture is taken once and then kept, not drawn anew in each frame of
  // the wait.
  EXPECT_EQ(snapshot.renders, 1);
  EXPECT_TRUE(snapshot.enabled());
  EXPECT_FLOAT_EQ(snapshot.fieldOfView, 35.0f);
  EXPECT_EQ(snapshot.cullingMask & (1 << 5), 0) << "the screens are not part of the snapshot";
  // Lets the wait run out. With the disposal the snapshot camera goes off and the transition
  // camera comes on in its place.
  StepSeconds(0.5);
  EXPECT_FALSE(snapshot.enabled());
  EXPECT_TRUE(transition.enabled()) << "the transition camera covers the gap to the next mini-game";
}

}  // namespace
}  // namespace clinic::testing
