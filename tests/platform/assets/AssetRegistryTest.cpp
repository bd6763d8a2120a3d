/*
 * Exercises the asset registry: registering prefabs and plain objects by address, loading them
 * through handles, and building object trees from loaded prefabs. A load mode decides whether a
 * handle completes at once or after a number of frames, so the tests step the World and watch the
 * handle's status and completion handlers. Two shared counters record how often the prefab's
 * builder ran and how many of its components woke up, which tells prototypes from real copies.
 */
#include "platform/assets/AssetRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

struct LevelList {
  std::vector<std::string> levels;
};

// Counts the lifecycle calls of the objects a template builds.
struct Probe : Component {
  // Shared with the fixture, so that the probes of all trees add to one count and the number can
  // be read after they are destroyed.
  std::shared_ptr<int> awakes;
  void Awake() override { ++*awakes; }
};

struct AssetFixture : ::testing::Test {
  // Comes first because the registry is taken from it, and so that it is destroyed after the
  // members below.
  World world;
  AssetRegistry& registry = world.Get<AssetRegistry>();
  std::shared_ptr<int> builds = std::make_shared<int>(0);
  std::shared_ptr<int> awakes = std::make_shared<int>(0);

  AssetFixture() {
    // The builder runs once for each tree, not at registration. It captures the fixture, which
    // outlives the world it owns.
    registry.RegisterPrefab("Minigames/ToothRepair", Prefab{"ToothRepair", [this](World& w) -> GameObject& {
                                                              ++*builds;
                                                              GameObject& root = w.CreateObject("ToothRepair");
                                                              // The counter is assigned after AddComponent has
                                                              // returned, so Awake has to come later than that:
                                                              // run any earlier, it would dereference a null
                                                              // pointer.
                                                              root.AddComponent<Probe>().awakes = awakes;
                                                              GameObject& tooth =
                                                                  w.CreateObject("Tooth", &root.transform());
                                                              // Root and child each carry a probe, so waking one
                                                              // full tree raises the count by two.
                                                              tooth.AddComponent<Probe>().awakes = awakes;
                                                              return root;
                                                            }});
    registry.RegisterAsset("Config/Levels", std::make_shared<LevelList>(LevelList{{"AHa", "Sa"}}));
  }
};

TEST_F(AssetFixture, LoadModesDecideWhenAndHowALoadCompletes) {
  struct Case {
    const char* label;
    LoadMode mode;
    // Zero means that the handle is already finished when LoadAssetAsync returns.
    int framesUntilDone;
    AsyncOperationStatus status;
  };
  const std::vector<Case> cases = {
      {"immediate", LoadMode::Immediate(), 0, AsyncOperationStatus::Succeeded},
      {"next frame", LoadMode::NextFrame(), 1, AsyncOperationStatus::Succeeded},
      {"after three frames", LoadMode::AfterFrames(3), 3, AsyncOperationStatus::Succeeded},
      {"fail", LoadMode::Fail(), 0, AsyncOperationStatus::Failed},
      {"fail later", LoadMode::Fail(2), 2, AsyncOperationStatus::Failed},
  };
  for (const Case& c : cases) {
    LogCapture quiet;
    registry.SetLoadMode(c.mode);
    auto handle = registry.LoadAssetAsync<LevelList>("Config/Levels");
    int completions = 0;
    // For a load that is already done the handler runs inside this call, so the count reaches 1
    // without a step. Otherwise it runs in the frame that completes the load.
    handle->OnCompleted([&](AssetLoadHandle<LevelList>& h) {
      ++completions;
      EXPECT_TRUE(h.IsDone()) << c.label;
    });
    // The handle must stay open up to the last of these frames: with three, it is checked as
    // unfinished before steps 1, 2 and 3 and as finished after the third.
    for (int frame = 0; frame < c.framesUntilDone; ++frame) {
      EXPECT_FALSE(handle->IsDone()) << c.label << " before frame " << frame + 1;
      EXPECT_EQ(handle->Status(), AsyncOperationStatus::None) << c.label;
      world.Step(0.02f);
    }
    EXPECT_TRUE(handle->IsDone()) << c.label;
    EXPECT_EQ(handle->Status(), c.status) << c.label;
    EXPECT_EQ(completions, 1) << c.label;
    if (c.status == AsyncOperationStatus::Succeeded) {
      // Ends the test on a null result before the next line dereferences it.
      ASSERT_TRUE(handle->Result()) << c.label;
      EXPECT_EQ(handle->Result()->levels, (std::vector<std::string>{"AHa", "Sa"}));
      EXPECT_TRUE(handle->OperationException().empty());
    } else {
      EXPECT_FALSE(handle->Result()) << c.label;
      EXPECT_TRUE(quiet.Contains(LogType::Error, "the load of 'Config/Levels' failed (simulated)")) << c.label;
    }
    // A handler added once the load is done runs at once.
    bool late = false;
    handle->OnCompleted([&](AssetLoadHandle<LevelList>&) { late = true; });
    EXPECT_TRUE(late) << c.label;
  }
}

TEST_F(AssetFixture, AModeSetForAnAddressWinsOverTheGlobalOne) {
  registry.SetLoadMode(LoadMode::Immediate());
  // This address takes two frames, while others still follow the global mode and finish at once.
  // Clearing the entry brings the address back under the global mode.
  registry.SetLoadMode("Minigames/ToothRepair", LoadMode::AfterFrames(2));
  EXPECT_TRUE(registry.LoadAssetAsync<LevelList>("Config/Levels")->IsDone());
  auto slow = registry.LoadAssetAsync<PrefabAsset>("Minigames/ToothRepair");
  world.Step(0.02f);
  EXPECT_FALSE(slow->IsDone());
  world.Step(0.02f);
  EXPECT_TRUE(slow->IsDone());
  registry.ClearLoadMode("Minigames/ToothRepair");
  EXPECT_TRUE(registry.LoadAssetAsync<PrefabAsset>("Minigames/ToothRepair")->IsDone());
}

TEST_F(AssetFixture, BadAddressesAndWrongTypesFailWithAReason) {
  struct Case {
    const char* label;
    std::string address;
    // Chooses the type asked for: PrefabAsset when true, LevelList when false.
    bool asTemplate;
    // Matched as a part of the message, so the type mismatches need not spell out the full name of
    // LevelList, which sits in an unnamed namespace.
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"unregistered", "Minigames/Unknown", true, "no asset is registered at address 'Minigames/Unknown'"},
      {"empty", "", true, "'' is not a valid address"},
      {"template as configuration", "Minigames/ToothRepair", false, "holds type engine::PrefabAsset, not engine::"},
      {"configuration as template", "Config/Levels", true, "LevelList, not engine::PrefabAsset"},
  };
  registry.SetLoadMode(LoadMode::NextFrame());
  for (const Case& c : cases) {
    LogCapture capture;
    // The base type holds either kind of handle, so the checks on status and message are written
    // once for both.
    std::shared_ptr<AssetLoadHandleBase> handle;
    if (c.asTemplate)
      handle = registry.LoadAssetAsync<PrefabAsset>(c.address);
    else
      handle = registry.LoadAssetAsync<LevelList>(c.address);
    EXPECT_FALSE(handle->IsDone()) << c.label << ": failures keep the mode's timing";
    world.Step(0.02f);
    EXPECT_EQ(handle->Status(), AsyncOperationStatus::Failed) << c.label;
    EXPECT_NE(handle->OperationException().find(c.reason), std::string::npos)
        << c.label << ": " << handle->OperationException();
    EXPECT_TRUE(capture.Contains(LogType::Error, c.reason)) << c.label;
  }
}

// Reads, at its first Update, whether the load it was given has completed.
struct SeesLoad : Component {
  std::shared_ptr<AssetLoadHandle<LevelList>> handle;
  bool doneAtFirstUpdate = false;
  bool seen = false;
  void Update() override {
    if (seen) return;
    seen = true;
    doneAtFirstUpdate = handle->IsDone();
  }
};

TEST_F(AssetFixture, LaterLoadsCompleteAtTheStartOfTheirFrame) {
  registry.SetLoadMode(LoadMode::NextFrame());
  auto& script = world.CreateObject().AddComponent<SeesLoad>();
  // Set before the first step, because Update reads the handle without checking it.
  script.handle = registry.LoadAssetAsync<LevelList>("Config/Levels");
  world.Step(0.02f);
  EXPECT_TRUE(script.doneAtFirstUpdate) << "completed in the InputPhase, before Update";
}

TEST_F(AssetFixture, CompletionHandlersCanBeRemovedAndCanStartNewLoads) {
  registry.SetLoadMode(LoadMode::NextFrame());
  auto handle = registry.LoadAssetAsync<PrefabAsset>("Minigames/ToothRepair");
  int removedCalls = 0;
  std::shared_ptr<AssetLoadHandle<LevelList>> chained;
  // The token identifies this one handler. Removing it must leave the second handler in place, as
  // chained being set shows.
  const EventToken token = handle->OnCompleted([&](auto&) { ++removedCalls; });
  handle->OnCompleted([&](auto&) { chained = registry.LoadAssetAsync<LevelList>("Config/Levels"); });
  handle->RemoveCompleted(token);
  world.Step(0.02f);
  EXPECT_EQ(removedCalls, 0);
  ASSERT_TRUE(chained);
  // The new load begins while finished loads are being completed and must not be swept up in the
  // same pass. Its single frame starts counting from here.
  EXPECT_FALSE(chained->IsDone()) << "a load started by a handler waits for its own frame";
  world.Step(0.02f);
  EXPECT_TRUE(chained->IsDone());
  EXPECT_EQ(registry.LoadCount("Minigames/ToothRepair"), 1);
  EXPECT_EQ(registry.LoadCount("Config/Levels"), 1);
  registry.Release(handle);
  registry.Release(chained);
  // Releasing null is accepted and not counted, which leaves the total at 2.
  registry.Release(nullptr);
  EXPECT_EQ(registry.ReleaseCount(), 2);
}

TEST_F(AssetFixture, ThePrototypeCanBeInspectedWithoutWakingIt) {
  registry.SetLoadMode(LoadMode::Immediate());
  auto handle = registry.LoadAssetAsync<PrefabAsset>("Minigames/ToothRepair");
  ASSERT_EQ(handle->Status(), AsyncOperationStatus::Succeeded);
  PrefabAsset& asset = *handle->Result();
  EXPECT_EQ(asset.name(), "ToothRepair");
  EXPECT_EQ(*builds, 0) << "nothing is built until the prototype is asked for";

  // The first request builds the tree and later ones return the same object, so the build count
  // stays at 1.
  GameObject& prototype = asset.prototype();
  EXPECT_EQ(&asset.prototype(), &prototype);
  EXPECT_EQ(*builds, 1);
  EXPECT_NE(prototype.GetComponent<Probe>(), nullptr);
  EXPECT_NE(prototype.GetComponentInChildren<Probe>(true), nullptr);
  // The root's own active flag is still set, so what keeps it inactive lies above it in the
  // hierarchy and not in the prefab itself.
  EXPECT_FALSE(prototype.activeInHierarchy());
  EXPECT_TRUE(prototype.activeSelf());
  EXPECT_EQ(world.Find("ToothRepair"), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<Probe>(true).empty()) << "prototypes are assets, not scene objects";
  // Gives Awake two frames in which it could run, so that a count of 0 means more than that
  // nothing was stepped.
  world.StepFrames(2, 0.02f);
  EXPECT_EQ(*awakes, 0);

  // The same asset comes back from a second load.
  EXPECT_EQ(registry.LoadAssetAsync<PrefabAsset>("Minigames/ToothRepair")->Result().get(), &asset);
}

TEST_F(AssetFixture, InstantiatingBuildsAFreshTreeEachTime) {
  registry.SetLoadMode(LoadMode::Immediate());
  PrefabAsset& asset = *registry.LoadAssetAsync<PrefabAsset>("Minigames/ToothRepair")->Result();
  GameObject& prototype = asset.prototype();
  GameObject& parent = world.CreateObject("Level");
  parent.transform().SetPosition({5, 0, 0});

  // Copies can be made through the asset, with a parent, or through the world from its prefab.
  // Both run the builder again, and neither clones the prototype.
  GameObject& first = asset.Instantiate(&parent.transform());
  GameObject& second = world.Instantiate(asset.prefab());
  EXPECT_NE(&first, &second);
  EXPECT_NE(&first, &prototype);
  // One build for the prototype and one for each copy. Just the copies wake, with two probes each,
  // hence 4.
  EXPECT_EQ(*builds, 3);
  EXPECT_EQ(*awakes, 4) << "both objects of both copies woke up, the prototype's did not";
  EXPECT_TRUE(first.activeInHierarchy());
  EXPECT_EQ(first.transform().parent(), &parent.transform());
  // The builder sets no position, so the copy takes its place from the parent at x = 5.
  EXPECT_FLOAT_EQ(first.transform().position().x, 5);
  EXPECT_NE(first.transform().Find("Tooth"), second.transform().Find("Tooth"));
  EXPECT_EQ(prototype.transform().childCount(), 1);

  // Destroying one copy must leave the prototype and the other copy whole, which holds because the
  // trees share no objects.
  world.Destroy(&first);
  world.Step(0.02f);
  EXPECT_TRUE(prototype.IsAlive());
  EXPECT_NE(second.transform().Find("Tooth"), nullptr);
}

// Checks the form of the key alone. A space inside is accepted, while an empty key, a leading
// space, a tab or a line break is refused.
TEST(AssetReference, AValidKeyIsAWellFormedAddress) {
  struct Case {
    const char* address;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"Minigames/ToothRepair", true},    {"Popup Package", true}, {"", false}, {" Minigames/ToothRepair", false},
      {"Minigames/ToothRepair\n", false}, {"Mini\tgames", false},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetReference(c.address).RuntimeKeyIsValid(), c.valid) << c.address;

  World world;
  auto& registry = world.Get<AssetRegistry>();
  registry.SetLoadMode(LoadMode::Immediate());
  registry.RegisterAsset("Config/Levels", std::make_shared<LevelList>());
  const AssetReference reference("Config/Levels");
  // The reference is given neither a world nor a registry, yet it finds the asset registered
  // above.
  EXPECT_EQ(reference.LoadAssetAsync<LevelList>()->Status(), AsyncOperationStatus::Succeeded);
  LogCapture quiet;
  EXPECT_EQ(AssetReference("Config/Other").LoadAssetAsync<LevelList>()->Status(), AsyncOperationStatus::Failed)
      << "a valid key need not be registered: the load tells";
}

}  // namespace
}  // namespace engine
