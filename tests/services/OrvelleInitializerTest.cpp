/*
 * Checks how OrvelleInitializer turns the first start of a mini or micro game into a single
 * MainSceneLoaded signal. DetectMiniGameSystem finds the two start events through the type
 * registry and hooks them; the first one raised sends the signal and removes both hooks. The
 * signal is remembered in static state, which ResetStatics clears between worlds.
 */
#include <gtest/gtest.h>

#include "platform/engine/TypeRegistry.h"
#include "services/OrvelleInitializer.h"
#include "tests/services/ServicesTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

// The game's two start events as the registry offers them; they are the game's
// statics, so they outlive worlds and each test clears them.
engine::Event<int> MiniGameStarted;
engine::Event<> MicroGameStarted;

class OrvelleInitializerTest : public services_test::ServicesTest {
 protected:
  // Created with the fixture, before SetUp registers the events, so each test calls
  // DetectMiniGameSystem itself once the registry is filled.
  OrvelleInitializer& initializer = world.CreateObject("Orvelle").AddComponent<OrvelleInitializer>();
  int loaded = 0;

  void SetUp() override {
    ServicesTest::SetUp();
    // Handlers left by an earlier test would spoil the exact counts checked below.
    MiniGameStarted.Clear();
    MicroGameStarted.Clear();
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register("MiniGameSystem.Managers.MiniGameSystemManager").Event("MiniGameStarted", MiniGameStarted);
    registry.Register("MiniGameSystem.Managers.MicroGameSystemManager").Event("MicroGameStarted", MicroGameStarted);
  }
};

TEST_F(OrvelleInitializerTest, FirstMiniGameStartRaisesMainSceneLoadedOnceAndUnhooks) {
  OrvelleInitializer::MainSceneLoaded.Add([this] { ++loaded; });
  ASSERT_TRUE(initializer.DetectMiniGameSystem());
  EXPECT_EQ(MiniGameStarted.Count(), 1u);
  EXPECT_EQ(MicroGameStarted.Count(), 1u);

  // Three raises over both events must give one signal, because the first removes the hooks.
  MiniGameStarted.Raise(3);
  MiniGameStarted.Raise(4);
  MicroGameStarted.Raise();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(OrvelleInitializer::IsMainSceneLoaded());
  EXPECT_EQ(MiniGameStarted.Count(), 0u);
  EXPECT_EQ(MicroGameStarted.Count(), 0u);

  int late = 0;
  // Added after the signal was sent, so it runs inside Add and is not called again by later
  // starts.
  OrvelleInitializer::MainSceneLoaded.Add([&] { ++late; });
  EXPECT_EQ(late, 1) << "a late handler runs at once";
  MiniGameStarted.Raise(5);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(loaded, 1);
}

TEST_F(OrvelleInitializerTest, MicroGameStartCountsAsWell) {
  OrvelleInitializer::MainSceneLoaded.Add([this] { ++loaded; });
  initializer.DetectMiniGameSystem();
  MicroGameStarted.Raise();
  MiniGameStarted.Raise(0);
  EXPECT_EQ(loaded, 1);
}

TEST_F(OrvelleInitializerTest, NothingIsRaisedBeforeAStartOrAfterTheInitializerIsGone) {
  OrvelleInitializer::MainSceneLoaded.Add([this] { ++loaded; });
  initializer.DetectMiniGameSystem();
  StepFrames(3);
  EXPECT_EQ(loaded, 0);

  // The frame stepped next lets the destruction take effect before the hooks are counted.
  world.Destroy(&initializer.gameObject());
  StepFrames(1);
  EXPECT_EQ(MiniGameStarted.Count(), 0u) << "unhooked when destroyed";
  MiniGameStarted.Raise(1);
  EXPECT_EQ(loaded, 0);
}

TEST_F(OrvelleInitializerTest, EachWorldStartsWithoutTheSignal) {
  initializer.DetectMiniGameSystem();
  MiniGameStarted.Raise(1);
  ASSERT_TRUE(OrvelleInitializer::IsMainSceneLoaded());
  OrvelleInitializer::ResetStatics();  // what the next World does
  EXPECT_FALSE(OrvelleInitializer::IsMainSceneLoaded());
  // With the flag cleared, Add no longer runs a new handler at once, unlike after a start.
  OrvelleInitializer::MainSceneLoaded.Add([this] { ++loaded; });
  EXPECT_EQ(loaded, 0);
}

}  // namespace
}  // namespace Zembrio::Orvelle
