// The manager styles hand the level to the game's sequencer and carry its
// stages and finish back to the host, as the host's activation drives them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "minigames/common/ManagerStyles.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace MiniGames::Common;

class Controller : public engine::Component {
 public:
  engine::Event<> OnFinish;
  engine::Event<> OnStageCompleted;
  int initializedWith = -1;
  void Initialize(int levelIndex) { initializedWith = levelIndex; }
  engine::Camera* GameCamera() const { return nullptr; }
  engine::Canvas* GameCanvas() const { return nullptr; }
};
class ControllerManager : public ControllerStyle<Controller> {};

class Level : public engine::Component {
 public:
  bool started = false;
  void Init() { started = true; }
};
class LevelListManager : public LevelListStyle<LevelListManager, Level> {};
class ShownLevelManager : public ShownLevelStyle<ShownLevelManager, Level> {};

// The level and its managers refer to each other: the managers' base classes take KeepingLevel as
// an argument, and its Init overloads take the managers. The managers are therefore declared
// first, and the Init bodies come after both are defined, because turning a manager into a
// Component pointer needs the complete type.
class KeepingLevelManager;
class KeepingShownManager;
class KeepingLevel : public engine::Component {
 public:
  engine::Component* startedBy = nullptr;
  void Init(KeepingLevelManager& manager);
  void Init(KeepingShownManager& manager);
};
class KeepingLevelManager : public LevelListStyle<KeepingLevelManager, KeepingLevel> {};
class KeepingShownManager : public ShownLevelStyle<KeepingShownManager, KeepingLevel> {};
void KeepingLevel::Init(KeepingLevelManager& manager) { startedBy = &manager; }
void KeepingLevel::Init(KeepingShownManager& manager) { startedBy = &manager; }

class ManagerStylesTest : public clinic::testing::TestWorld {
 protected:
  void SetUp() override {
    world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
  }
  // The host's activation steps.
  static void Activate(MiniGameSystem::MiniGameManager& manager, int levelIndex) {
    // The index is handed over while the object is still inactive, and the last step comes only
    // once it is active; the tests depend on this order.
    manager.BeforeActivationMiniGame(levelIndex, false);
    manager.gameObject().SetActive(true);
    manager.AfterActivationMiniGame();
  }
};

TEST_F(ManagerStylesTest, TheControllerStyleStartsTheControllerAndHearsItUntilDeactivation) {
  engine::GameObject& root = world.CreateObject("Game");
  root.SetActive(false);
  auto& manager = root.AddComponent<ControllerManager>();
  auto& controller = world.CreateObject("Controller", &root.transform()).AddComponent<Controller>();
  manager._controller = &controller;
  std::vector<bool> closings;
  manager.ClosingMiniGameSequenceStarted.Add([&](bool success) { closings.push_back(success); });

  Activate(manager, 2);
  EXPECT_EQ(controller.initializedWith, 2);
  EXPECT_EQ(manager.LevelIndex(), 2);
  EXPECT_FALSE(manager.HasFailScreen());
  // The controller knows nothing of the host; the manager listens to its event and passes the
  // finish on as a success.
  controller.OnFinish.Raise();
  StepSeconds(0.1);
  EXPECT_EQ(closings, std::vector<bool>{true});

  manager.BeforeDeactivateMiniGame();
  // Deactivation must remove both subscriptions, or a late event from the controller would still
  // reach a manager that has been closed.
  EXPECT_EQ(controller.OnFinish.Count(), 0u);
  EXPECT_EQ(controller.OnStageCompleted.Count(), 0u);
}

TEST_F(ManagerStylesTest, TheLevelListStyleTakesTheLevelAtTheIndexModuloTheList) {
  engine::GameObject& root = world.CreateObject("Game");
  root.SetActive(false);
  auto& manager = root.AddComponent<LevelListManager>();
  // Each factory keeps its own copy of the name pointer. It points to a string literal, so it is
  // still valid when the manager builds the level during activation.
  for (const char* name : {"LevelA", "LevelB", "LevelC"})
    manager._levels.push_back(engine::Prefab{name, [name](engine::World& w) -> engine::GameObject& {
                                               engine::GameObject& level = w.CreateObject(name);
                                               level.AddComponent<Level>();
                                               return level;
                                             }});
  // Index 4 in a list of three gives 4 % 3 = 1, the second template.
  Activate(manager, 4);
  Level* level = manager._currentLevel.Get();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->gameObject().name(), "LevelB");
  // The new level hangs under the game's root, so it belongs to the game's own hierarchy.
  EXPECT_EQ(level->transform().parent(), &root.transform());
  EXPECT_TRUE(level->started);
  EXPECT_EQ(LevelListManager::Instance.Get(), &manager);
}

TEST_F(ManagerStylesTest, ALevelThatKeepsItsManagerIsStartedWithIt) {
  engine::GameObject& root = world.CreateObject("Game");
  root.SetActive(false);
  auto& manager = root.AddComponent<KeepingLevelManager>();
  manager._levels.push_back(engine::Prefab{"Level_Xa", [](engine::World& w) -> engine::GameObject& {
                                             engine::GameObject& level = w.CreateObject("Level_Xa");
                                             level.AddComponent<KeepingLevel>();
                                             return level;
                                           }});
  // The names are read before activation, so they must come from the templates and not from a
  // level already built.
  EXPECT_EQ(manager.VariantTemplateNames(), std::vector<std::string>{"Level_Xa"});
  Activate(manager, 0);
  ASSERT_NE(manager._currentLevel.Get(), nullptr);
  EXPECT_EQ(manager._currentLevel->startedBy, &manager);

  engine::GameObject& shownRoot = world.CreateObject("ShownGame");
  shownRoot.SetActive(false);
  auto& shown = shownRoot.AddComponent<KeepingShownManager>();
  // Here the level already exists under the root and is only listed; the other manager has to
  // build its level from a template. Both must pass themselves to Init.
  shown._levels.emplace_back(&world.CreateObject("Level_Xa", &shownRoot.transform()).AddComponent<KeepingLevel>());
  Activate(shown, 0);
  ASSERT_NE(shown.CurrentLevel(), nullptr);
  EXPECT_EQ(shown.CurrentLevel()->startedBy, &shown) << "a shown set-up too";
}

TEST_F(ManagerStylesTest, ALevelListWithoutLevelsSaysSoAndStartsNothing) {
  engine::GameObject& root = world.CreateObject("Game");
  root.SetActive(false);
  auto& manager = root.AddComponent<LevelListManager>();
  // An empty list has no remainder to take, as dividing by zero is undefined, so the style has to
  // notice this before choosing a level.
  Activate(manager, 1);
  EXPECT_EQ(manager._currentLevel.Get(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no level templates"));
}

TEST_F(ManagerStylesTest, TheShownLevelStyleShowsTheSetUpAtTheIndexAloneAndFinishesAfterItsDelay) {
  engine::GameObject& root = world.CreateObject("Game");
  root.SetActive(false);
  auto& manager = root.AddComponent<ShownLevelManager>();
  manager._finishDelay = 0.7f;
  std::vector<Level*> levels;
  for (const char* name : {"LevelA", "LevelB", "LevelC"}) {
    levels.push_back(&world.CreateObject(name, &root.transform()).AddComponent<Level>());
    manager._levels.emplace_back(levels.back());
  }
  std::vector<bool> closings;
  manager.ClosingMiniGameSequenceStarted.Add([&](bool success) { closings.push_back(success); });

  // With three set-ups, -1 becomes index 2, so LevelC is shown; a plain remainder in C++ would
  // stay at -1 and fall outside the list.
  Activate(manager, -1);  // counted back from the end
  EXPECT_EQ(manager.CurrentLevel(), levels[2]);
  EXPECT_TRUE(levels[2]->started);
  for (Level* other : {levels[0], levels[1]}) {
    EXPECT_FALSE(other->gameObject().activeSelf());
    EXPECT_FALSE(other->started);
  }
  EXPECT_EQ(ShownLevelManager::Instance.Get(), &manager);

  std::vector<double> delayed;
  manager.DelayedClosingMiniGameSequenceStarted.Add([&] { delayed.push_back(world.Time().unscaledTime); });
  const double finishedAt = world.Time().unscaledTime;
  // The closing request and the success haptic are checked before any time is stepped, so both
  // must happen within this call. Only the delayed event waits for the 0.7 s.
  manager.Finish();
  EXPECT_EQ(closings, std::vector<bool>{true});
  std::vector<engine::sdk::HapticTypes> patterns;
  for (const auto& call : world.Get<engine::sdk::Haptics>().Recorder().Calls())
    if (call.kind == engine::sdk::HapticCallKind::Pattern) patterns.push_back(call.type);
  EXPECT_EQ(patterns, std::vector<engine::sdk::HapticTypes>{engine::sdk::HapticTypes::Success});
  StepSeconds(1.0);
  ASSERT_EQ(delayed.size(), 1u);
  // The delay can only be seen to end on a frame, so the measured time may be off by up to two
  // frames.
  EXPECT_NEAR(delayed[0] - finishedAt, 0.7, 2 * FrameTime);
}

TEST_F(ManagerStylesTest, AShownLevelStyleWithoutSetUpsSaysSoAndStartsNothing) {
  engine::GameObject& root = world.CreateObject("Game");
  root.SetActive(false);
  auto& manager = root.AddComponent<ShownLevelManager>();
  Activate(manager, 0);
  EXPECT_EQ(manager.CurrentLevel(), nullptr);
  EXPECT_TRUE(log.Contains("the scene has no level set-ups"));
  // Neither the camera nor the level list was wired here, and each gap is reported by the object's
  // name and the field's name.
  EXPECT_EQ(MiniGames::Common::MissingWires(root), (std::vector<std::string>{"Game.MiniGameCamera", "Game._levels"}));
}

}  // namespace
