// The harnesses: one mini-game or one micro game played alone in its own scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata/GameDataManager.h"
#include "core/harness/CreativeSceneManipulator.h"
#include "core/harness/Manipulator.h"
#include "core/harness/MicroGameHarness.h"
#include "core/managers/MiniGameSystemManager.h"
#include "platform/render/RenderSettings.h"
#include "services/Orvelle.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"
#include "tests/support/TestMiniGame.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {
namespace {

namespace Harness = MiniGameSystem::Harness;
namespace MGS = MiniGameSystem::Managers;
namespace GD = MiniGameSystem::GameData;

// Runs each harness in a test world: one plays a full mini-game, one prepares saved data, and one
// plays a micro game defined here. The fixtures place the game inactive and connect the harness to
// it inside world.Construct, then check what was activated, removed and reported. Callbacks append
// to vectors, so the tests can check order and repeats as well as results. Micro-game tests must
// choose an activation before BuildScene, because the harness uses it as the scene starts.
class ManipulatorTest : public TestWorld {
 protected:
  ManipulatorTest() {
    // The destination is set before analytics starts. It already exists here, although declared
    // further down, because member initialisers run before the constructor body.
    Zembrio::Orvelle::Orvelle::AnalyticManager.SetDestination(Zembrio::Orvelle::AnalyticPlatform::AppEvents, analytics);
    services_test::StartAnalytics(world);
  }
  // The mini-game placed inactive in the scene, and the harness that plays variant 2 of it.
  void BuildScene() {
    // The test finds the game active right after BuildScene, without stepping the world. The
    // manipulator's fields therefore have to be set inside this lambda, before its work begins.
    world.Construct([&] {
      engine::GameObject& root = world.Instantiate(TestMiniGamePrefab("Placed", [this](TestMiniGameManager& m) {
        m.onHook = [this](const std::string& hook) { hooks.push_back(hook); };
        m._useFog = true;
        m._fogStart = 7.0f;
      }));
      // Kept inactive so that waking the mini-game is left to the manipulator, after the
      // BeforeActivated hook.
      root.SetActive(false);
      game = root.GetComponent<TestMiniGameManager>();
      manipulator = &world.CreateObject("Manipulator").AddComponent<Harness::Manipulator>();
      manipulator->_manager = game.Get();
      manipulator->_miniGameLevelIndex = 2;
    });
  }

  std::shared_ptr<engine::sdk::RecordingAnalyticsDestination> analytics =
      std::make_shared<engine::sdk::RecordingAnalyticsDestination>();
  std::vector<std::string> hooks;
  // A weak reference tests false once the game is destroyed, which is how the test sees the
  // removal.
  engine::Weak<TestMiniGameManager> game;
  Harness::Manipulator* manipulator = nullptr;
};

TEST_F(ManipulatorTest, PlaysItsMiniGameToTheEndAndRemovesIt) {
  std::vector<bool> removed;
  int finishedEvents = 0;
  MGS::MiniGameSystemManager::MiniGameFinished.Add(
      [&](GD::MiniGameTypes, const MGS::MiniGameFinishArray&) { ++finishedEvents; });
  BuildScene();
  // Can only be added after BuildScene, which creates the manipulator; the removal comes much
  // later, so it is not missed.
  manipulator->MiniGameRemoved.Add([&](bool won) { removed.push_back(won); });

  ASSERT_TRUE(game);
  EXPECT_TRUE(game->gameObject().activeSelf());
  EXPECT_FALSE(game->activeAtBeforeActivated) << "the hook runs before the mini-game wakes";
  EXPECT_EQ(game->activatedLevelIndex, 2);
  EXPECT_TRUE(engine::RenderSettings::Current().fog) << "the mini-game's render overrides apply";
  EXPECT_EQ(engine::RenderSettings::Current().fogStartDistance, 7.0f);

  // The second argument is the delay in seconds: the game is still there after 0.9 and gone by
  // 1.2. The first is the result, which reaches MiniGameRemoved as false.
  game->FinishMiniGame(false, 1.0f);
  StepSeconds(0.9);
  EXPECT_TRUE(game) << "the finish delay runs first";
  StepSeconds(0.3);

  EXPECT_FALSE(game);
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"BeforeActivated 2", "AfterActivated", "BeforeDeActivated", "AfterDeActivated"}));
  EXPECT_EQ(removed, (std::vector<bool>{false}));
  EXPECT_TRUE(manipulator->Done());
  EXPECT_FALSE(manipulator->Won());
  // Two more seconds give a late event time to arrive before the counts are expected to be zero.
  StepSeconds(2.0);
  EXPECT_EQ(finishedEvents, 0) << "no level flow around it";
  EXPECT_EQ(analytics->Count("GD_LevelComplete"), 0);
  EXPECT_EQ(analytics->Count("GD_StageComplete"), 0);
}

TEST_F(TestWorld, CreativeSceneManipulatorPreparesTheSavedData) {
  MGS::GameDataManager* data = nullptr;
  world.Construct([&] {
    engine::GameObject& object = world.CreateObject("GameData");
    data = &object.AddComponent<MGS::GameDataManager>();
    // The reference is assigned inside Construct, straight after the component is added, so it is
    // in place when the scene starts.
    object.AddComponent<Harness::CreativeSceneManipulator>().GameDataManager = data;
  });
  EXPECT_EQ(MGS::GameDataManager::Instance(), data);
  EXPECT_EQ(MGS::GameDataManager::GetSelectedRewardedItem(GD::MiniGameTypes::BugTherapy), 0)
      << "the first rewarded item is selected";
}

// A micro game for this test only: its activation is what the micro-game base registers.
class TestMicroGame : public engine::Component {
 public:
  // Empty until the activation stores the harness's callback here; calling it plays the part of
  // the micro game closing.
  std::function<void(bool)> close;
  bool awake = false;
  void Awake() override { awake = true; }
};

class MicroGameHarnessTest : public TestWorld {
 protected:
  // Puts back the activation that was replaced. Each test should call exactly one of the two Use
  // functions, because a second call would overwrite _previous with the test's own activation.
  ~MicroGameHarnessTest() override { Harness::MicroGameHarness::SetActivation(std::move(_previous)); }

  void UseTestActivation() {
    _previous = Harness::MicroGameHarness::SetActivation(
        [](engine::GameObject& root, MiniGameSystem::MiniGameManager*, std::function<void(bool)> onClosed) {
          auto* micro = root.GetComponent<TestMicroGame>();
          // Returning false tells the harness that the object was not a micro game, and leaves it
          // inactive.
          if (!micro) return false;
          // Awake can run during this call, before close is set, so it must not use close.
          root.SetActive(true);
          micro->close = std::move(onClosed);
          return true;
        });
  }
  void UseNoActivation() { _previous = Harness::MicroGameHarness::SetActivation({}); }

  // Without a micro game, micro stays null and the test must not use it.
  void BuildScene(bool withMicroGame = true) {
    world.Construct([&] {
      engine::GameObject& root = world.CreateObject("TestMicro");
      if (withMicroGame) micro = &root.AddComponent<TestMicroGame>();
      root.SetActive(false);
      placed = &root;
      harness = &world.CreateObject("Harness").AddComponent<Harness::MicroGameHarness>();
      harness->MicroManagerObject = &root;
      // Added inside Construct because a harness that cannot play reports its removal during
      // start-up, and a later handler could miss that.
      harness->MicroGameRemoved.Add([this](bool rewarded) { removed.push_back(rewarded); });
    });
    StepFrames();
  }

  engine::Weak<engine::GameObject> placed;
  TestMicroGame* micro = nullptr;
  Harness::MicroGameHarness* harness = nullptr;
  std::vector<bool> removed;

 private:
  Harness::MicroGameHarness::Activation _previous;
};

TEST_F(MicroGameHarnessTest, ActivatesThePlacedMicroGameAndRemovesItWhenItCloses) {
  UseTestActivation();
  BuildScene();
  ASSERT_TRUE(micro->awake);
  EXPECT_TRUE(harness->Played());
  EXPECT_FALSE(harness->Done());

  micro->close(true);
  // Both calls come before the frames are stepped, since micro is destroyed with its object. A
  // repeated report would leave two entries in removed.
  micro->close(true);  // a second close changes nothing
  StepFrames();
  EXPECT_FALSE(placed);
  EXPECT_TRUE(harness->Done());
  EXPECT_EQ(removed, (std::vector<bool>{true}));
}

TEST_F(MicroGameHarnessTest, WithoutAnActivationNothingIsPlayed) {
  UseNoActivation();
  BuildScene();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "micro games cannot be activated in this build"));
  // Done means the harness has nothing left to do, even if no game ran; Played tells the two cases
  // apart.
  EXPECT_TRUE(harness->Done());
  EXPECT_FALSE(harness->Played());
  EXPECT_EQ(removed, (std::vector<bool>{false}));
  // The object was never activated, so Awake did not run.
  EXPECT_FALSE(micro->awake);
}

TEST_F(MicroGameHarnessTest, AnObjectThatIsNoMicroGameIsNotPlayed) {
  UseTestActivation();
  // An activation is set this time, but it finds no TestMicroGame on the object and returns false,
  // which leads to a different error.
  BuildScene(false);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "is no micro game"));
  EXPECT_TRUE(harness->Done());
  EXPECT_FALSE(harness->Played());
}

}  // namespace
}  // namespace clinic::testing
