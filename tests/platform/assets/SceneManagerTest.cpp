/*
 * Exercises scene loading, where a scene is a named builder function that SceneManager runs at
 * once through LoadScene or in a later frame through LoadSceneAsync. The fixture registers Boot
 * and Main, and its event handlers and the Manager component append to one journal, so tests
 * compare the order of unloading, waking, activation and completion as a single list. Asynchronous
 * loads advance when the world steps and wait behind a load whose activation is held. Additive
 * loads, unknown names and objects that outlive a replaced scene are covered too.
 */
#include "platform/assets/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

// Notes what it saw when it woke: whether the whole scene stood already.
struct Manager : Component {
  std::vector<std::string>* journal = nullptr;
  bool sawLaterObject = false;
  void Awake() override {
    // Main's builder creates LevelManager after adding this component, so the lookup succeeds only
    // if Awake is held back until the builder has finished.
    sawLaterObject = world().Find("LevelManager") != nullptr;
    journal->push_back("Awake");
  }
  void Start() override { journal->push_back("Start"); }
};

struct SceneFixture : ::testing::Test {
  World world;
  SceneManager& scenes = world.Get<SceneManager>();
  std::vector<std::string> journal;
  Weak<GameObject> keeper;

  // Handlers are added before Boot loads, so that load writes to the journal too; clearing it last
  // lets each test start with Boot active and an empty list.
  SceneFixture() {
    scenes.RegisterScene("Boot", [](World& w, Scene&) { w.CreateObject("LoadingScreen"); });
    scenes.RegisterScene("Main", [this](World& w, Scene& scene) {
      EXPECT_EQ(&w.ActiveScene(), &scene) << "objects are built into the scene being loaded";
      GameObject& root = w.CreateObject("GameManager");
      // The pointer is set after AddComponent returns. This relies on Awake being delayed while a
      // scene is built; an immediate Awake would write through a null journal.
      root.AddComponent<Manager>().journal = &journal;
      w.CreateObject("LevelManager", &root.transform());
    });
    scenes.sceneLoaded.Add([this](Scene& scene, LoadSceneMode mode) {
      journal.push_back(
          fmt::format("loaded {} {}", scene.name(), mode == LoadSceneMode::Single ? "single" : "additive"));
    });
    scenes.activeSceneChanged.Add(
        [this](Scene& from, Scene& to) { journal.push_back(fmt::format("active {} -> {}", from.name(), to.name())); });
    scenes.sceneUnloaded.Add([this](Scene& scene) { journal.push_back("unloaded " + scene.name()); });
    scenes.LoadScene("Boot");
    GameObject& initializer = world.CreateObject("Initializer");
    // Takes the object out of Boot's fate: a later single load destroys LoadingScreen but must
    // leave this one, which keeper watches.
    world.DontDestroyOnLoad(initializer);
    keeper = &initializer;
    journal.clear();
  }
};

TEST_F(SceneFixture, HeldActivationStopsAtNinetyPercentUntilAllowed) {
  Weak<GameObject> loadingScreen = world.Find("LoadingScreen");
  ASSERT_TRUE(loadingScreen);
  auto op = scenes.LoadSceneAsync("Main");
  ASSERT_TRUE(op);
  // Has to be cleared before the next step, since a load that is allowed completes in that step.
  op->allowSceneActivation = false;
  bool completed = false;
  op->OnCompleted([&](AsyncOperation&) {
    completed = true;
    journal.push_back("completed");
  });

  world.StepFrames(5, 0.02f);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_FALSE(completed);
  EXPECT_EQ(world.Find("GameManager"), nullptr);
  EXPECT_EQ(scenes.GetActiveScene().name(), "Boot");
  EXPECT_TRUE(journal.empty());

  op->allowSceneActivation = true;
  EXPECT_EQ(world.Find("GameManager"), nullptr) << "allowing does not load inside the call";
  world.Step(0.02f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  ASSERT_NE(op->scene(), nullptr);
  EXPECT_EQ(op->scene()->name(), "Main");
  EXPECT_EQ(&scenes.GetActiveScene(), op->scene());
  // The whole switch fits in one step. Boot is gone before Main's objects wake, the active scene
  // changes before sceneLoaded is raised, the operation completes after that, and Start follows
  // last.
  EXPECT_EQ(journal, (std::vector<std::string>{"unloaded Boot", "Awake", "active Boot -> Main", "loaded Main single",
                                               "completed", "Start"}));
  GameObject* manager = world.Find("GameManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->GetComponent<Manager>()->sawLaterObject);
  EXPECT_FALSE(loadingScreen) << "the boot scene's objects are gone";
  EXPECT_TRUE(keeper) << "objects kept across loads survive";

  // Further frames must not run the finished load again, so the entry is still there exactly once.
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "loaded Main single"), 1);
}

TEST_F(SceneFixture, AnAllowedLoadHappensOnTheNextFrame) {
  auto op = scenes.LoadSceneAsync("Main");
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(op->Progress(), 0.0f);
  EXPECT_EQ(world.Find("GameManager"), nullptr);
  world.Step(0.02f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_NE(world.Find("GameManager"), nullptr);
}

TEST_F(SceneFixture, AHeldLoadKeepsLaterLoadsWaiting) {
  auto first = scenes.LoadSceneAsync("Main");
  first->allowSceneActivation = false;
  auto second = scenes.LoadSceneAsync("Boot");
  // The second load was never held itself; it waits because the first is ahead of it. After the
  // release each step finishes one load, first Main and then Boot.
  world.StepFrames(3, 0.02f);
  EXPECT_FALSE(second->IsDone());
  first->allowSceneActivation = true;
  world.Step(0.02f);
  EXPECT_TRUE(first->IsDone());
  EXPECT_FALSE(second->IsDone());
  world.Step(0.02f);
  EXPECT_TRUE(second->IsDone());
  EXPECT_EQ(scenes.GetActiveScene().name(), "Boot");
}

TEST_F(SceneFixture, AdditiveLoadsJoinTheActiveScene) {
  Scene* main = scenes.LoadScene("Main", LoadSceneMode::Additive);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(scenes.GetActiveScene().name(), "Boot");
  EXPECT_NE(world.Find("LoadingScreen"), nullptr);
  GameObject* manager = world.Find("GameManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->scene(), main);
  // No "unloaded" or "active" entry, because an additive load leaves Boot in place and active.
  // "Start" is absent as no frame has been stepped yet.
  EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "loaded Main additive"}));

  // Unloading works inside the call: the objects and the scene are gone without a step.
  EXPECT_TRUE(scenes.UnloadScene("Main"));
  EXPECT_EQ(world.Find("GameManager"), nullptr);
  EXPECT_EQ(scenes.GetSceneByName("Main"), nullptr);
  LogCapture capture;
  EXPECT_FALSE(scenes.UnloadScene("Boot")) << "the last scene stays";
  EXPECT_TRUE(capture.Contains(LogType::Warning, "it is the last loaded scene"));
}

TEST_F(SceneFixture, UnknownScenesAreReportedAndChangeNothing) {
  LogCapture capture;
  EXPECT_EQ(scenes.LoadScene("Missing"), nullptr);
  EXPECT_EQ(scenes.LoadSceneAsync("Missing"), nullptr);
  // One report from the direct call and one from the asynchronous call, which returns null instead
  // of an operation that could never complete.
  EXPECT_EQ(capture.Count("Scene 'Missing' cannot be loaded"), 2);
  world.Step(0.02f);
  EXPECT_EQ(scenes.GetActiveScene().name(), "Boot");
  EXPECT_NE(world.Find("LoadingScreen"), nullptr);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SceneFixture, TemplatePrototypesOutliveSceneLoads) {
  auto& registry = world.Get<AssetRegistry>();
  registry.RegisterPrefab("Popup", Prefab{"Popup", [](World& w) -> GameObject& { return w.CreateObject("Popup"); }});
  // In this mode the result can be read straight after the request, with no step in between.
  registry.SetLoadMode(LoadMode::Immediate());
  auto asset = registry.LoadAssetAsync<PrefabAsset>("Popup")->Result();
  // Asking for the prototype here makes sure it exists before the scene is replaced. The final
  // comparison shows that the same object is handed out afterwards, not a rebuilt one.
  Weak<GameObject> prototype = &asset->prototype();
  scenes.LoadScene("Main");
  EXPECT_TRUE(prototype);
  EXPECT_EQ(&asset->prototype(), prototype.Get());
}

}  // namespace
}  // namespace engine
