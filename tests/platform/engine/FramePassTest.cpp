#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/World.h"

using namespace engine;

namespace {

// Which pass called whom, in order.
std::map<detail::FramePass, std::vector<std::string>>* g_calls = nullptr;

struct Walker : Component {
  std::string id;
  // Runs once, the first time this component is called in that pass.
  std::function<void()> onPass;
  detail::FramePass hookPass = detail::FramePasses;
  explicit Walker(std::string name) : id(std::move(name)) {}
  void Called(detail::FramePass pass) {
    if (g_calls) (*g_calls)[pass].push_back(id);
    if (pass == hookPass && onPass) std::exchange(onPass, nullptr)();
  }
  void Update() override { Called(detail::UpdatePass); }
  void LateUpdate() override { Called(detail::LateUpdatePass); }
  void FixedUpdate() override { Called(detail::FixedUpdatePass); }
};

struct StartOnly : Component {
  int starts = 0;
  int pauses = 0;
  void Start() override { ++starts; }
  void OnApplicationPause(bool) override { ++pauses; }
};

struct TickingBase : Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};
struct InheritsTicking : TickingBase {
  void Start() override {}
};

class HiddenOverride : public Component {
 public:
  int ticks = 0;

 private:
  void Update() override { ++ticks; }
};

static_assert(detail::OverriddenPasses<StartOnly>() == 0);
static_assert(detail::OverriddenPasses<InheritsTicking>() == 1u << detail::UpdatePass);
static_assert(detail::OverriddenPasses<HiddenOverride>() == 1u << detail::UpdatePass);
static_assert(detail::OverriddenPasses<Walker>() == 0b111);

class FramePassTest : public ::testing::TestWithParam<detail::FramePass> {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  Walker& Add(const std::string& id) { return world.CreateObject(id).AddComponent<Walker>(id); }
  // One frame with one fixed step.
  std::vector<std::string> Frame() {
    calls.clear();
    world.Step(0.02f);
    return calls[GetParam()];
  }
  std::map<detail::FramePass, std::vector<std::string>> calls;
  World world;
};

using Ids = std::vector<std::string>;

}  // namespace

// What one component does to the others in the middle of a pass: the rest of
// the pass sees it, the part already walked does not.
TEST_P(FramePassTest, ChangesDuringAPassReachOnlyTheSlotsStillAhead) {
  auto& a = Add("a");
  auto& b = Add("b");
  auto& c = Add("c");
  auto& d = Add("d");
  auto& e = Add("e");
  auto& f = Add("f");
  world.Step(0.02f);  // started, after this frame's fixed step
  EXPECT_EQ(Frame(), (Ids{"a", "b", "c", "d", "e", "f"}));
  a.SetEnabled(false);
  d.SetEnabled(false);
  EXPECT_EQ(Frame(), (Ids{"b", "c", "e", "f"}));

  b.hookPass = GetParam();
  b.onPass = [&] {
    a.SetEnabled(true);   // behind: waits for the next pass
    d.SetEnabled(true);   // ahead: called in this one
    c.SetEnabled(false);  // ahead: skipped
    e.gameObject().SetActive(false);
    world.Destroy(&f.gameObject());  // at the frame's end: still called now
    Add("n");                        // starts before its first update
  };
  EXPECT_EQ(Frame(), (Ids{"b", "d", "f"}));
  EXPECT_EQ(Frame(), (Ids{"a", "b", "d", "n"}));
  EXPECT_EQ(world.Find("f"), nullptr);
}

// Slots move when the list is compacted; whom a pass calls does not.
TEST_P(FramePassTest, CompactionKeepsWhomAPassCalls) {
  std::vector<Walker*> doomed;
  for (int i = 0; i < 100; ++i) doomed.push_back(&Add("x"));
  auto& kept = Add("kept");
  auto& off = Add("off");
  auto& last = Add("last");
  Frame();
  off.SetEnabled(false);
  for (Walker* w : doomed) world.Destroy(&w->gameObject());
  Frame();
  EXPECT_EQ(Frame(), (Ids{"kept", "last"}));
  off.SetEnabled(true);
  kept.SetEnabled(false);
  EXPECT_EQ(Frame(), (Ids{"off", "last"}));
  EXPECT_EQ(world.AllObjects().size(), 3u);
  (void)last;
}

INSTANTIATE_TEST_SUITE_P(EveryPass, FramePassTest,
                         ::testing::Values(detail::UpdatePass, detail::LateUpdatePass, detail::FixedUpdatePass),
                         [](const auto& info) {
                           switch (info.param) {
                             case detail::UpdatePass:
                               return std::string("Update");
                             case detail::LateUpdatePass:
                               return std::string("LateUpdate");
                             default:
                               return std::string("FixedUpdate");
                           }
                         });

TEST(FramePassClassTest, AClassWithoutFrameCallbacksStillStartsAndHearsPauses) {
  World world;
  auto& quiet = world.CreateObject("quiet").AddComponent<StartOnly>();
  auto& inherited = world.CreateObject("inherited").AddComponent<InheritsTicking>();
  auto& hidden = world.CreateObject("hidden").AddComponent<HiddenOverride>();
  world.StepFrames(3, 0.02f);
  world.SendApplicationPause(true);
  EXPECT_EQ(quiet.starts, 1);
  EXPECT_TRUE(quiet.HasStarted());
  EXPECT_EQ(quiet.pauses, 1);
  EXPECT_EQ(inherited.ticks, 3);
  EXPECT_EQ(hidden.ticks, 3);
}
