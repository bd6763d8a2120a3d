/*
 * Records the callbacks of a Probe component in a log and compares their order through creation,
 * activation, enabling, frames and destruction. Probes write through a global pointer that the
 * fixture sets for the length of a test. Awake and OnEnable come as soon as an object is active,
 * Start waits for the next frame, and destruction waits for the end of one. Other tests cover
 * prefab instantiation, tree queries, parenting, scene unloading and fixed steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

struct Probe : Component {
  std::string id;
  explicit Probe(std::string name = "p") : id(std::move(name)) {}
  void Say(const char* what) {
    // The world is a member of the fixture and is destroyed after TearDown has reset the pointer,
    // so callbacks during its destruction find null here and are not recorded.
    if (g_log) g_log->push_back(id + "." + what);
  }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  World world;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeTheFirstUpdate) {
  auto& go = world.CreateObject("a");
  go.AddComponent<Probe>("a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  world.Step(0.02f);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedAtItsFirstActivation) {
  auto& parent = world.CreateObject("parent");
  parent.SetActive(false);
  auto& child = world.CreateObject("child", &parent.transform());
  child.AddComponent<Probe>("c");
  world.Step(0.02f);
  EXPECT_TRUE(log.empty());
  // The child's own flag stays true; it is the inactive parent that keeps it inactive in the
  // hierarchy and holds back Awake.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
  // Switching off and on before the first frame repeats OnDisable and OnEnable but not Awake, and
  // Start still comes once, in the step below.
  parent.SetActive(false);
  parent.SetActive(true);
  world.Step(0.02f);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ADisabledComponentStartsWhenFirstEnabled) {
  auto& go = world.CreateObject("a");
  auto& p = go.AddComponent<Probe>("a");
  // Awake and OnEnable already ran inside AddComponent, so disabling now adds OnDisable and holds
  // back Start until the component is enabled again.
  p.SetEnabled(false);
  world.Step(0.02f);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  log.clear();
  p.SetEnabled(true);
  world.Step(0.02f);
  EXPECT_EQ(log, (Log{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndHandlesGoNone) {
  auto& go = world.CreateObject("a");
  auto& child = world.CreateObject("child", &go.transform());
  auto& p = go.AddComponent<Probe>("a");
  child.AddComponent<Probe>("c");
  Weak<GameObject> weakGo(go);
  Weak<Probe> weakProbe(p);
  world.Step(0.02f);
  log.clear();
  world.Destroy(&go);
  // Destroy only marks the object: handles stay valid and the next step still updates it before
  // they turn empty.
  EXPECT_TRUE(weakGo);
  EXPECT_TRUE(go.IsBeingDestroyed());
  world.Step(0.02f);
  // The frame still ran its updates; destruction came last, parent before child.
  EXPECT_EQ(log, (Log{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "a.OnDisable", "c.OnDisable",
                      "a.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(weakGo);
  EXPECT_FALSE(weakProbe);
  EXPECT_EQ(world.Find("child"), nullptr);
}

TEST_F(LifecycleTest, InstantiateHoldsCallbacksUntilTheWholeTreeStands) {
  // Despite its name it searches its children. The prefab adds it before the leaf exists, so an
  // Awake run during building would find no Probe.
  struct NeedsSibling : Component {
    bool sawSibling = false;
    void Awake() override { sawSibling = gameObject().GetComponentInChildren<Probe>() != nullptr; }
  };
  Prefab prefab{"tree", [](World& w) -> GameObject& {
                  auto& root = w.CreateObject("root");
                  root.AddComponent<NeedsSibling>();
                  auto& leaf = w.CreateObject("leaf", &root.transform());
                  leaf.AddComponent<Probe>("leaf");
                  return root;
                }};
  auto& parent = world.CreateObject("parent");
  auto& a = world.Instantiate(prefab, &parent.transform());
  auto& b = world.Instantiate(prefab, &parent.transform());
  EXPECT_TRUE(a.GetComponent<NeedsSibling>()->sawSibling);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(parent.transform().childCount(), 2);
  // Each instance wakes within its own Instantiate call, so the two pairs follow one another
  // without any step.
  EXPECT_EQ(log, (Log{"leaf.Awake", "leaf.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
}

TEST_F(LifecycleTest, QueriesCoverInactiveChildrenInPreOrderOnlyWhenAsked) {
  auto& root = world.CreateObject("root");
  auto& a = world.CreateObject("a", &root.transform());
  auto& a1 = world.CreateObject("a1", &a.transform());
  auto& b = world.CreateObject("b", &root.transform());
  a1.AddComponent<Probe>("a1");
  b.AddComponent<Probe>("b");
  a.SetActive(false);
  auto active = root.GetComponentsInChildren<Probe>();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0]->id, "b");
  auto all = root.GetComponentsInChildren<Probe>(true);
  ASSERT_EQ(all.size(), 2u);
  // Pre-order visits root, a, a1, b, so the deeper a1 comes before b, although b's Probe would be
  // the only one found without the flag.
  EXPECT_EQ(all[0]->id, "a1");
  EXPECT_EQ(a1.GetComponentInParent<Probe>(true), a1.GetComponent<Probe>());
  EXPECT_EQ(root.transform().Find("a/a1"), &a1.transform());
  // The same rule applies across the world: a1 is inactive through its parent, which leaves one
  // Probe, or two when inactive ones are included.
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(LifecycleTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
  auto& parent = world.CreateObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  auto& child = world.CreateObject("child");
  child.transform().SetPosition({10, 0, 1});
  // Keeping the world pose means new local values are worked out: the child stays at (10, 0, 1)
  // under a parent moved to x = 10 and turned by 90 degrees.
  child.transform().SetParent(&parent.transform(), true);
  auto p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 1, 1e-4);
  auto& other = world.CreateObject("other");
  other.transform().SetLocalPosition({0, 0, 1});
  // Keeping the local values lets the object move instead: local (0, 0, 1) turns into world (1, 0,
  // 0), and the parent's x = 10 makes it 11.
  other.transform().SetParent(&parent.transform(), false);
  p = other.transform().position();  // forward of the parent is +X
  EXPECT_NEAR(p.x, 11, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // The children were attached as child, then other; this puts other at index 0.
  other.transform().SetAsFirstSibling();
  EXPECT_EQ(parent.transform().GetChild(0), &other.transform());
}

TEST_F(LifecycleTest, DontDestroyOnLoadObjectsSurviveASceneUnload) {
  auto& kept = world.CreateObject("kept");
  world.DontDestroyOnLoad(kept);
  auto& gone = world.CreateObject("gone");
  Weak<GameObject> weakGone(gone);
  Scene& first = world.ActiveScene();
  // Another scene becomes active before the first is unloaded, so the world is not left without
  // one.
  world.SetActiveScene(world.CreateScene("next"));
  world.UnloadScene(first);
  // No step was made: unloading a scene destroys its objects within the call, unlike Destroy.
  EXPECT_FALSE(weakGone);
  EXPECT_EQ(world.Find("kept"), &kept);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto& f = world.CreateObject("f").AddComponent<Fixed>();
  world.StepFrames(50, 0.02f);  // the first frame only starts it
  // A frame of 0.02 holds one fixed step, so 50 frames less the starting one give 49.
  EXPECT_EQ(f.steps, 49);
  // With the scale at 0 no scaled time passes, so ten more frames add no fixed step.
  world.Time().timeScale = 0;
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(f.steps, 49);
}
