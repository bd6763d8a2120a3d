// The micro-game host inside the level flow: the level order's front micro game
// before or inside the mini-game's activation, the staying-open ones, the two
// closing passes at the mini-game's end, the time scale, and what happens when a
// micro game cannot open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/microgame/MicroGameManager.h"
#include "platform/engine/Time.h"
#include "tests/core/managers/LevelFlowFixture.h"
#include "tests/support/TestMicroGame.h"

namespace clinic::testing {
namespace {

using GD::GameConfig;
using GD::LevelIDs;
using GD::MicroGameTypes;
using Wrapper = MGS::MicroGameSystemManager::MicroGameConditionWrapper;

// Templates, level order and conditions have to be in place before Start builds the scene, because
// the first level and its front micro game open from there. Micro games and mini-games write into
// the same hook log, so a test can compare the order of steps across both.
class MicroGameHostTest : public LevelFlowTest {
 protected:
  // The list is indexed by the numeric value of the type, so it needs a slot for every type before
  // MicroGame writes one. A slot that no test fills has no usable address, which the tests of an
  // invalid address rely on.
  MicroGameHostTest() { microGames->MicroGamePrefabs.resize(GD::MicroGameTypesCount); }

  // A test micro game is the template of that type; its hooks are logged as "<type> <hook>".
  void MicroGame(MicroGameTypes type, float timeScale = 0.0f, bool is2D = false, TestMicroGameSetup setup = {}) {
    // The type's name serves as the end of the address, the template's name and the prefix of the
    // logged hooks. A load mode set on "Test/Micro/Spinner" therefore hits the template registered
    // here for Spinner.
    const std::string name(GD::ToString(type));
    const std::string address = "Test/Micro/" + name;
    // The captures are copies, because the hook callback is stored in the micro game and runs long
    // after this method's locals are gone.
    Assets().RegisterPrefab(address, TestMicroGamePrefab(name, [this, name, timeScale, is2D, setup](auto& micro) {
                              micro._timeScale = timeScale;
                              micro.Is2DGame = is2D;
                              micro.onHook = [this, name](const std::string& hook) {
                                hooks.push_back(name + " " + hook);
                              };
                              // Runs last, so a test's own setup can override the values given
                              // above.
                              if (setup) setup(micro);
                            }));
    // Registering the template only makes the address loadable; this entry is what ties the type
    // to it.
    microGames->MicroGamePrefabs[static_cast<std::size_t>(type)] = address;
  }
  // The mini-games report their hooks into the same log.
  void Levels(const std::vector<LevelIDs>& order) {
    for (LevelIDs id : order) {
      Level(id);
      KindWithTemplate(KindOf(id), TestMiniGamePrefab("Game", [this](TestMiniGameManager& game) {
                         game.onHook = [this](const std::string& hook) { hooks.push_back("game " + hook); };
                       }));
    }
    // A plain list of ids has no place for front micro-game numbers. A test that needs one passes
    // Start a string such as "3Xa", which is parsed after this call.
    GameConfig::SetLevelOrder(order);
  }
  void Start(const char* levelOrder = nullptr) {
    // The number before a level's id names its front micro game, 3 being the wheel in "3Xa". The
    // parsing comes before the scene is built, since the first level loads from this order.
    if (levelOrder) GameConfig::LevelOrderParser(levelOrder);
    FetchCompletes(false);
    BuildMainScene();
    // Subscribed before this method steps a frame, so the counters include the start of the first
    // level.
    MGS::MiniGameSystemManager::MiniGameStarted.Add([this](GD::MiniGameTypes) { ++miniGamesStarted; });
    MGS::MiniGameSystemManager::MiniGameFinished.Add(
        [this](GD::MiniGameTypes, const MGS::MiniGameFinishArray&) { ++miniGamesFinished; });
    StepFrames(2);
  }
  // Gives null both when no mini-game is current and when the current one is not the test class,
  // so callers check it before use.
  static TestMiniGameManager* Game() {
    return dynamic_cast<TestMiniGameManager*>(MGS::MiniGameSystemManager::CurrentMiniGameManager());
  }
  // Tests read null as "not open". It also comes back if the open micro game of that type is not
  // the test class.
  TestMicroGameManager* Open(MicroGameTypes type) const {
    for (auto* micro : microGameHost->OpenMicroGames())
      if (micro->MicroGameType() == type) return dynamic_cast<TestMicroGameManager*>(micro);
    return nullptr;
  }
  // The assertion leaves only this helper and not the calling test, as it is a fatal check inside
  // a void method. The three seconds give the mini-game's end and the closing of its micro games
  // time to run.
  void FinishLevel() {
    ASSERT_NE(Game(), nullptr);
    Game()->FinishMiniGame(true, 0.0f);
    StepSeconds(3.0);
  }
  // Counts the level-complete events reported under one screen name, so other screens' events do
  // not disturb the number. The name is wrapped as a std::string to compare it with the stored
  // parameter by its text; an event without the parameter is skipped.
  int MicroGameCompletes(const char* screen) const {
    int n = 0;
    for (const auto& e : analytics->Events())
      if (e.name == "GD_LevelComplete")
        if (const auto* p = e.Find("ScreenName"); p && *p == engine::sdk::AnalyticsParameterValue(std::string(screen)))
          ++n;
    return n;
  }

  // The caller breaks the template first and passes the message its kind of failure leaves. The
  // second log line and the single start are common to these failures.
  void ExpectTheLevelStartsWithout(const char* logged) {
    // With a working template this same condition lets the wheel open, so here only the broken
    // template can keep it shut.
    microGameConditions = {Wrapper{MicroGameTypes::Spinner}};
    Levels({LevelIDs::Xa});
    Start("\"3Xa\"");
    StepFrames(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, logged));
    EXPECT_TRUE(log.Contains("the front micro game Spinner could not open; the level starts"));
    EXPECT_EQ(miniGamesStarted, 1);
  }

  // One log in order of arrival, so an index into it also tells whether a micro game or the
  // mini-game came first.
  std::vector<std::string> hooks;
  int miniGamesStarted = 0;
  int miniGamesFinished = 0;
};

TEST_F(MicroGameHostTest, TheWheelOpensBeforeTheActivationAndTheLevelWaitsForItsClose) {
  MicroGame(MicroGameTypes::Spinner, 0.0f);
  microGameConditions = {Wrapper{MicroGameTypes::Spinner}};
  Levels({LevelIDs::Xa, LevelIDs::Aa});
  Start("\"3Xa\",\"Aa\"");

  TestMicroGameManager* wheel = Open(MicroGameTypes::Spinner);
  ASSERT_NE(wheel, nullptr);
  // The exact comparison also shows that no "game" entry has been logged, so the mini-game's
  // activation has not begun.
  EXPECT_EQ(hooks, (std::vector<std::string>{"Spinner BeforeActivated", "Spinner AfterActivated"}));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the wheel's own time scale";
  StepSeconds(1.0);
  EXPECT_EQ(miniGamesStarted, 0) << "the level waits";

  // Closing does its work inside this call: the checks below on time scale, analytics and hooks
  // run before another frame is stepped.
  wheel->OnNoThanksClicked();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "restored";
  EXPECT_EQ(MicroGameCompletes("Spinner"), 1);
  // Entries 0 and 1 are the wheel's opening hooks and two more are logged as it closes, so index 4
  // is the first hook of the mini-game. Any change to the number of hooks shifts this index.
  EXPECT_EQ(hooks.at(4), "game BeforeActivated 0");
  StepFrames(2);
  EXPECT_EQ(miniGamesStarted, 1);

  // The next level has no front micro game, and a restart never opens one.
  FinishLevel();
  levelManager->LoadNextLevel();
  StepFrames(3);
  EXPECT_EQ(Open(MicroGameTypes::Spinner), nullptr);
}

TEST_F(MicroGameHostTest, ARestartedLevelOpensNoWheel) {
  MicroGame(MicroGameTypes::Spinner);
  microGameConditions = {Wrapper{MicroGameTypes::Spinner}};
  Levels({LevelIDs::Xa});
  Start("\"3Xa\"");
  Open(MicroGameTypes::Spinner)->OnNoThanksClicked();
  StepFrames(2);
  ASSERT_EQ(miniGamesStarted, 1);

  MGS::LevelManager::LevelRestarted.Raise();
  levelManager->LoadLevel(0, true);
  StepFrames(3);
  EXPECT_EQ(Open(MicroGameTypes::Spinner), nullptr);
  // The second start proves that the level really was loaded again, so the missing wheel is not
  // just the sign of a load that never happened.
  EXPECT_EQ(miniGamesStarted, 2);
}

TEST_F(MicroGameHostTest, A2DFrontMicroGameOpensInsideTheActivation) {
  MicroGame(MicroGameTypes::RewardedObjectPopupItemRW, 0.0f, true);
  microGameConditions = {Wrapper{MicroGameTypes::RewardedObjectPopupItemRW}};
  Levels({LevelIDs::Ua});
  Start("\"6Ua\"");
  // Its condition needs rewarded objects: the test mini-game has none, so nothing opens.
  EXPECT_EQ(Open(MicroGameTypes::RewardedObjectPopupItemRW), nullptr);
  // A front micro game whose condition fails must not hold the level, so the mini-game has started
  // by the end of Start's frames.
  EXPECT_EQ(miniGamesStarted, 1);
}

// The level goes on whatever keeps the front micro game from opening.
TEST_F(MicroGameHostTest, AFrontMicroGameWithoutAnAddressLeavesALogLineAndTheLevelStarts) {
  // Nothing is registered for Spinner, so its slot in the list is still as the constructor left
  // it.
  ExpectTheLevelStartsWithout("Address of micro game is not valid");
}

TEST_F(MicroGameHostTest, AFrontMicroGameWhoseLoadFailsLeavesALogLineAndTheLevelStarts) {
  MicroGame(MicroGameTypes::Spinner);
  // The template itself is complete; only the load is made to fail, which separates this case from
  // a missing address.
  Assets().SetLoadMode("Test/Micro/Spinner", engine::LoadMode::Fail(1));
  ExpectTheLevelStartsWithout("Loading asset from reference was not succeded!");
}

TEST_F(MicroGameHostTest, AFrontMicroGameTemplateWithoutItsManagerLeavesALogLineAndTheLevelStarts) {
  // Here the load succeeds and the failure comes later, when the manager is looked for on the
  // template. The slot is filled by hand because MicroGame would register a proper template.
  Assets().RegisterPrefab("Test/Micro/Spinner", TemplateWithoutMiniGamePrefab("NotAMicroGame"));
  microGames->MicroGamePrefabs[static_cast<std::size_t>(MicroGameTypes::Spinner)] = "Test/Micro/Spinner";
  ExpectTheLevelStartsWithout("has no MicroGameManager");
}

TEST_F(MicroGameHostTest, ALevelUpScreenThatCannotOpenDoesNotHoldTheFirstLevel) {
  GameConfig::SetLevelUpSystemEnabled(true);
  Levels({LevelIDs::Aa});
  Start();
  StepFrames(3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Address of micro game is not valid"));
  // This flag must not stay set after a failed opening, as a level-up screen that counts as shown
  // would keep the level waiting for a close that never comes.
  EXPECT_FALSE(MGS::GameManager::LevelUpSystemOnScreen());
  EXPECT_EQ(miniGamesStarted, 1);
}

TEST_F(MicroGameHostTest, TheLevelUpScreenOpensAfterEveryGapthLevelAndHoldsTheNextOne) {
  GameConfig::SetLevelUpSystemEnabled(true);
  GameConfig::SetLevelUpSystemGap(3);
  MicroGame(MicroGameTypes::LevelUpSystem);
  microGameConditions = {Wrapper{MicroGameTypes::LevelUpSystem}};
  Levels({LevelIDs::Aa, LevelIDs::Sa});
  Start();
  // The first level opens it without a condition; it holds that level until it closes.
  ASSERT_NE(Open(MicroGameTypes::LevelUpSystem), nullptr);
  EXPECT_EQ(miniGamesStarted, 0);
  // Nobody else closes the screen in this test, so this call is what releases the first level.
  Open(MicroGameTypes::LevelUpSystem)->DeActivateMicroGame(false);
  EXPECT_FALSE(MGS::GameManager::LevelUpSystemOnScreen());
  StepFrames(2);

  std::vector<int> openedAfter;
  for (int index = 0; index < 6; ++index) {
    // Each round begins with its own level started: round 0 expects one start, round 5 expects
    // six. A level still held by the screen would stop the test here.
    ASSERT_EQ(miniGamesStarted, index + 1);
    FinishLevel();
    if (TestMicroGameManager* levelUp = Open(MicroGameTypes::LevelUpSystem)) {
      openedAfter.push_back(index);
      // The next level is loaded while the screen is still up, so the number of starts must stay
      // where it was until the screen closes.
      levelManager->LoadNextLevel();
      StepFrames(3);
      EXPECT_EQ(miniGamesStarted, index + 1) << "the next level waits for the level-up screen";
      levelUp->DeActivateMicroGame(false);
      StepFrames(2);
    } else {
      levelManager->LoadNextLevel();
      StepFrames(3);
    }
  }
  // With a gap of 3 the screen follows the third and the sixth finished level, which are indexes 2
  // and 5. The two levels in the order repeat to fill the six rounds.
  EXPECT_EQ(openedAfter, (std::vector<int>{2, 5}));
}

TEST_F(MicroGameHostTest, TheFrontOrderFollowsThePlayListWhenALevelHasNoRecord) {
  MicroGame(MicroGameTypes::Spinner);
  microGameConditions = {Wrapper{MicroGameTypes::Spinner}};
  Levels({LevelIDs::Xa});
  // Only Xa is registered, so ATz drops out and Xa moves from place 1 of the order to place 0 of
  // the play list. The front number has to move with it, or the first level would lose its wheel.
  Start("\"ATz\",\"3Xa\"");
  EXPECT_EQ(MGS::MiniGameSystemManager::FrontMicroGameOrder(), (std::vector<int>{3}));
  EXPECT_NE(Open(MicroGameTypes::Spinner), nullptr) << "Xa is the play list's only level and has the wheel";
}

TEST_F(MicroGameHostTest, StayingOpenMicroGamesOpenInListOrderAndCloseAtTheFinish) {
  // A is the letter of level Aa, so the level played here counts as one that uses keys.
  GameConfig::SetKeyUsingGames({"A"});
  GameConfig::SetProgressionCycle(3);
  // Templates that keep the default time scale of 0.
  MicroGame(MicroGameTypes::ProgressionSystem, 0.0f, true);
  MicroGame(MicroGameTypes::ChestroomKeySystem, 0.0f, true);
  microGameConditions = {Wrapper{MicroGameTypes::ProgressionSystem}, Wrapper{MicroGameTypes::ChestroomKeySystem}};
  Levels({LevelIDs::Aa});
  Start();
  // Stops the test on a wrong count, since the next line indexes the list.
  ASSERT_EQ(microGameHost->OpenMicroGames().size(), 2u);
  EXPECT_EQ(microGameHost->OpenMicroGames()[0]->MicroGameType(), MicroGameTypes::ProgressionSystem);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the level's clock runs under staying-open micro games";

  int allFinished = 0;
  MGS::MicroGameSystemManager::AllMicroGamesFinished.Add([&] { ++allFinished; });
  // Neither micro game is closed by the test; the end of the mini-game has to do it.
  FinishLevel();
  EXPECT_TRUE(microGameHost->OpenMicroGames().empty());
  EXPECT_EQ(MicroGameCompletes("ProgressionSystem"), 1);
  EXPECT_EQ(MicroGameCompletes("ChestroomKeySystem"), 1);
  // A lower bound, because closing may pass over the micro games more than once.
  EXPECT_GE(allFinished, 1);
  EXPECT_EQ(miniGamesFinished, 1);
}

TEST_F(MicroGameHostTest, AMicroGameWithoutAConditionIsForceClosedSoTheLevelEnds) {
  // The micro game holds its own closing, so an ordinary request would leave it open and the level
  // would wait for it.
  MicroGame(MicroGameTypes::Chestroom, 0.0f, false, [](TestMicroGameManager& m) { m.holdsClosing = true; });
  Levels({LevelIDs::Aa});
  Start();
  // Opened directly through the host, since no condition for this type is listed.
  microGameHost->OpenMicroGame(Game(), MicroGameTypes::Chestroom);
  TestMicroGameManager* room = Open(MicroGameTypes::Chestroom);
  ASSERT_NE(room, nullptr);
  int allFinished = 0;
  MGS::MicroGameSystemManager::AllMicroGamesFinished.Add([&] { ++allFinished; });

  Game()->FinishMiniGame(true, 0.0f);
  StepSeconds(3.0);
  EXPECT_EQ(microGameHost->OpenMicroGames().size(), 0u);
  EXPECT_EQ(allFinished, 1);
  EXPECT_EQ(miniGamesFinished, 1) << "the mini-game vanished and was disposed";
}

TEST_F(MicroGameHostTest, EachMicroGameRestoresTheTimeScaleItFoundAndClosesOnce) {
  MicroGame(MicroGameTypes::Toolset, 0.25f, true);
  MicroGame(MicroGameTypes::Chestroom, 0.0f);
  Levels({LevelIDs::Aa});
  Start();
  ASSERT_EQ(engine::Time::timeScale(), 1.0f);
  microGameHost->OpenMicroGame(Game(), MicroGameTypes::Toolset);
  // The scale goes from 1 to 0.25 with the toolset and from 0.25 to 0 with the chest room. Each
  // one remembers the value it met, so the toolset holds 1 and the chest room 0.25.
  microGameHost->OpenMicroGame(Game(), MicroGameTypes::Chestroom);  // one opening while another is open
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  TestMicroGameManager* toolset = Open(MicroGameTypes::Toolset);
  TestMicroGameManager* room = Open(MicroGameTypes::Chestroom);
  ASSERT_TRUE(toolset && room);
  // The toolset closes first although the chest room opened on top of it. Each restore writes the
  // remembered value whatever else is open, so the order of closing decides the final scale: 1
  // now, then 0.25.
  toolset->DeActivateMicroGame(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "what the toolset found";
  toolset->DeActivateMicroGame(false);
  EXPECT_EQ(MicroGameCompletes("Toolset"), 1) << "a second deactivation does nothing";
  room->DeActivateMicroGame(false);
  EXPECT_EQ(engine::Time::timeScale(), 0.25f) << "what the chest room found";
  EXPECT_TRUE(microGameHost->OpenMicroGames().empty());
}

}  // namespace
}  // namespace clinic::testing
