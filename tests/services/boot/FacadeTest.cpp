// Start-up of the services: the main-scene signal found through the type
// registry under the game's first names, and the one facade that survives.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "services/Orvelle.h"
#include "services/OrvelleInitializer.h"
#include "tests/services/ServicesTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

// Stand-ins for the game's static start events; they outlive worlds.
engine::Event<int> MiniGameStarted;
// The events outlive a test's world, so a handler left by an earlier test could point to a
// destroyed initializer. SetUp clears them for that reason.
engine::Event<> MicroGameStarted;
engine::Event<> LevelSessionStarted;

// These strings are the keys of the lookup and must match the names the initializer asks for
// exactly. The plus sign marks a type nested in another, as in .NET reflection names.
constexpr const char* MiniGameSystemName = "Managers.MiniGameSystemManager";
constexpr const char* LevelManagerName = "Managers.LevelManager";
constexpr const char* SessionDataName = "Managers.LevelManager+SessionData";
constexpr const char* FallbackMicroGameSystemName = "MiniGameSystem.Managers.MicroGameSystemManager";

struct DetectCase {
  const char* name;
  bool oldKind;  // the level manager's session data offers "IsMiniGame"
};

class MainSceneSignalTest : public services_test::ServicesTest, public ::testing::WithParamInterface<DetectCase> {
 protected:
  // The initializer is created with the fixture, before SetUp registers the names. The test
  // therefore calls the detection itself once the types can be found.
  OrvelleInitializer& initializer = world.CreateObject("Services").AddComponent<OrvelleInitializer>();
  int loaded = 0;

  void SetUp() override {
    ServicesTest::SetUp();
    MiniGameStarted.Clear();
    MicroGameStarted.Clear();
    LevelSessionStarted.Clear();
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register(MiniGameSystemName).Event("MiniGameStarted", MiniGameStarted);
    registry.Register(LevelManagerName).Event("LevelSessionStarted", LevelSessionStarted);
    // Looked up only when the first names are missing.
    registry.Register(FallbackMicroGameSystemName).Event("MicroGameStarted", MicroGameStarted);
    // The presence of this property makes the detection choose the level session event; without it
    // the mini-game event is used.
    if (GetParam().oldKind) registry.Register(SessionDataName).Property("IsMiniGame", [] { return std::any(true); });
  }
  // The registry is shared by the whole process, so names left behind would change what later
  // tests detect. The session data name is passed here for both kinds, although only the old kind
  // registers it.
  void TearDown() override {
    auto& registry = engine::TypeRegistry::Instance();
    for (const char* name : {MiniGameSystemName, LevelManagerName, SessionDataName, FallbackMicroGameSystemName})
      registry.Unregister(name);
  }
};

// Follows the signal through its life: the detection hooks one start event, the first raise loads
// the main scene and removes the hook, later raises do nothing, and a handler added afterwards is
// still told.
TEST_P(MainSceneSignalTest, FirstStartUnderTheFirstNamesRaisesOnceAndReplaysForLateHandlers) {
  const bool oldKind = GetParam().oldKind;
  OrvelleInitializer::MainSceneLoaded.Add([this] { ++loaded; });
  ASSERT_TRUE(initializer.DetectMiniGameSystem());
  // Exactly one of the two events gets a handler. Hooking both could take the start of the other
  // kind for the signal.
  EXPECT_EQ(MiniGameStarted.Count(), oldKind ? 0u : 1u);
  EXPECT_EQ(LevelSessionStarted.Count(), oldKind ? 1u : 0u);
  EXPECT_EQ(MicroGameStarted.Count(), 0u) << "the micro-game manager is not looked up under the first names";

  // Passing frames must not raise the signal by themselves; it waits for the game's event.
  StepFrames(2);
  EXPECT_EQ(loaded, 0);
  // Raised twice on purpose. The count of 1 below shows that the second start is not reported
  // again.
  if (oldKind) {
    LevelSessionStarted.Raise();
    LevelSessionStarted.Raise();
  } else {
    MiniGameStarted.Raise(0);
    MiniGameStarted.Raise(1);
  }
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(OrvelleInitializer::IsMainSceneLoaded());
  EXPECT_EQ(MiniGameStarted.Count() + LevelSessionStarted.Count(), 0u) << "one-shot: unhooked";

  int late = 0;
  // The scene is already loaded, so this handler runs while it is being added. Code that
  // subscribes late does not have to check the flag first.
  OrvelleInitializer::MainSceneLoaded.Add([&] { ++late; });
  EXPECT_EQ(late, 1) << "a late handler runs at once";
  if (oldKind)
    LevelSessionStarted.Raise();
  else
    MiniGameStarted.Raise(2);
  // One more start changes neither counter: replaying for a late handler does not hook the game's
  // event again.
  EXPECT_EQ(late, 1);
  EXPECT_EQ(loaded, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MainSceneSignalTest,
                         ::testing::Values(DetectCase{"NewKind", false}, DetectCase{"OldKind", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a facade that meets a different registered one removes itself.
struct FacadeCase {
  const char* name;
  // Runs against the first facade (whose object is inactive until after);
  // returns the facade expected to go, or null when none should.
  std::function<Orvelle*(engine::World&, Orvelle& first)> act;
};

// Uses the plain test world instead of the services fixture, so the facade under test is the one
// this test creates.
class FacadeRegistrationTest : public clinic::testing::TestWorld, public ::testing::WithParamInterface<FacadeCase> {};

TEST_P(FacadeRegistrationTest, OnlyADifferentRegisteredFacadeMakesOneGo) {
  engine::GameObject& parent = world.CreateObject("OrvelleParent");
  engine::GameObject& facadeObject = world.CreateObject("Orvelle", &parent.transform());
  // Deactivated before the component is added, which holds back the facade's Awake. The case can
  // then act before the facade has registered itself.
  facadeObject.SetActive(false);
  Orvelle& first = facadeObject.AddComponent<Orvelle>();

  Orvelle* expectedGone = GetParam().act(world, first);
  // For the first case this is the moment Awake runs, when the lookup has already registered the
  // facade. The other two cases have activated the object themselves, so nothing changes for them.
  facadeObject.SetActive(true);
  // A weak reference can be asked later whether its object still exists, while the plain pointer
  // would dangle after the destruction. For cases that expect no removal it is null from the start
  // and is not checked.
  engine::Weak<Orvelle> gone(expectedGone);
  // The frames give a requested destruction time to take effect before the references are read.
  StepFrames(2);

  engine::Weak<Orvelle> kept(&first);
  ASSERT_TRUE(kept) << GetParam().name;
  // The registration must still point to the first facade, also after a second copy has come and
  // gone.
  EXPECT_EQ(Orvelle::Instance(), &first);
  EXPECT_EQ(parent.scene(), &world.DontDestroyOnLoadScene()) << "its parent is kept across loads";
  if (expectedGone) {
    EXPECT_FALSE(gone) << "the second copy destroys its object";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FacadeRegistrationTest,
    ::testing::Values(FacadeCase{"RegisteredBySceneSearchBeforeItsAwake",
                                 [](engine::World&, Orvelle& first) -> Orvelle* {
                                   // The initializer's lookup when it runs first.
                                   EXPECT_EQ(Orvelle::Instance(), &first);
                                   // Awake will find this same facade registered. Treating any
                                   // existing registration as a duplicate would make the only
                                   // facade destroy itself.
                                   return nullptr;
                                 }},
                      FacadeCase{"AwakeRunAgain",
                                 [](engine::World&, Orvelle& first) -> Orvelle* {
                                   // Activation runs Awake once and the explicit call runs it
                                   // again, so the facade meets itself as the registered one and
                                   // must stay.
                                   first.gameObject().SetActive(true);
                                   first.Awake();
                                   return nullptr;
                                 }},
                      FacadeCase{"SecondObjectWithItsOwnFacade",
                                 [](engine::World& w, Orvelle& first) -> Orvelle* {
                                   // The first facade has to be active, and so registered, before
                                   // the second is created. The second then finds a different one
                                   // in place and is returned as the one to go.
                                   first.gameObject().SetActive(true);
                                   engine::GameObject& again = w.CreateObject("OrvelleParent");
                                   return &w.CreateObject("Orvelle", &again.transform()).AddComponent<Orvelle>();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zembrio::Orvelle
