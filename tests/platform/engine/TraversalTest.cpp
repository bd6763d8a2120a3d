/*
 * Steps a World whose hierarchy changes under it and compares the order in which components
 * update. Counters append their id to a list shared through a global pointer, which the fixture
 * sets before each test and clears after it. The tests let a frame pass before clearing the list,
 * so that new components have started and pending destruction is done before the frame that
 * counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/World.h"

using namespace engine;

namespace {

std::vector<std::string>* g_calls = nullptr;

struct Counter : Component {
  std::string id;
  std::function<void()> onUpdate;
  explicit Counter(std::string name) : id(std::move(name)) {}
  void Update() override {
    if (g_calls) g_calls->push_back(id);
    if (onUpdate) onUpdate();
  }
};

class TraversalTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  // Objects land in the active scene, so a given scene is made active first and stays so
  // afterwards; null keeps the current one.
  Counter& Add(Scene* scene, const std::string& id) {
    if (scene) world.SetActiveScene(*scene);
    auto& c = world.CreateObject(id).AddComponent<Counter>(id);
    return c;
  }
  std::vector<std::string> calls;
  World world;
};

}  // namespace

// A scene unloaded from an Update: its components are gone at once, and every
// other component updates exactly once in that frame and the next.
TEST_F(TraversalTest, UnloadingASceneFromAnUpdateSkipsAndRepeatsNothing) {
  Scene& first = world.ActiveScene();
  Scene& level = world.CreateScene("Level");
  auto& a = Add(&first, "a");
  Add(&level, "l1");
  Add(&level, "l2");
  Add(&first, "b");
  Add(&first, "c");
  world.Step(0.02f);  // started
  calls.clear();

  bool unloaded = false;
  a.onUpdate = [&] {
    // The hook runs on each update of "a", but the flag lets the unload happen once.
    if (std::exchange(unloaded, true)) return;
    world.UnloadScene(level);
    Add(&first, "new");  // a load in the same breath: it starts next frame
  };
  world.Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(world.Find("l1"), nullptr);
  calls.clear();
  world.Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "new"}));
}

TEST_F(TraversalTest, DestroyingAWideTreeLeavesTheOthersInOrder) {
  Add(nullptr, "before");
  auto& root = world.CreateObject("root");
  for (int i = 0; i < 500; ++i) world.CreateObject("n", &root.transform()).AddComponent<Counter>("");
  Add(nullptr, "after");
  world.Step(0.02f);
  // Destruction is carried out by the following step, so the list is cleared after it: root and
  // its 500 children are gone, leaving two objects.
  world.Destroy(&root);
  world.Step(0.02f);
  calls.clear();
  world.Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(world.AllObjects().size(), 2u);
}
