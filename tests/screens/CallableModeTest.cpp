// The callable mode end to end: the host world calls a mini-game, the level-end
// popup closes, and play comes back to the host world instead of the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/MGSBridge.h"
#include "tests/screens/ScreensFixture.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;

// Stands in for the host world and counts how often it is told to refresh.
class HostWorld : public MGS::CallableMGSMainWorld {
 public:
  int refreshes = 0;
  void RefreshWorld() override { ++refreshes; }
};

class CallableModeTest : public ScreensTest {};

TEST_F(CallableModeTest, ClosingTheLevelEndPopupReturnsToTheHostWorld) {
  // Two levels are set up, so a game that wrongly carried on would have a next one to start.
  Levels({LevelIDs::Sa, LevelIDs::AHa});
  BuildMainScene();
  HostWorld* host = nullptr;
  MGS::MGSBridge* bridge = nullptr;
  // Both pointers are filled in by the callback, and the bridge is given its host there, before
  // the screens are built.
  world.Construct([&] {
    host = &world.CreateObject("HostWorld").AddComponent<HostWorld>();
    host->_camera = &world.CreateObject("HostCamera", &host->transform()).AddComponent<engine::Camera>();
    bridge = &world.CreateObject("MGSBridge", &gameManager->transform()).AddComponent<MGS::MGSBridge>();
    bridge->_callableMGSMainWorld = host;
  });
  BuildScreens(Templates::LevelCompletePopupUIVariantTemplate());
  FetchCompletes(false);
  MGS::LevelManager::LevelSessionStarted.Add([this] { ++sessionsStarted; });
  // A few frames without a call show that no session starts by itself.
  StepFrames(3);
  EXPECT_EQ(sessionsStarted, 0) << "the game waits in the host world";

  bridge->LoadLevel(KindOf(LevelIDs::Sa), 0, false);
  ASSERT_TRUE(StepUntil([this] { return sessionsStarted == 1; }));
  EXPECT_FALSE(host->gameObject().activeSelf());

  FinishLevel(true);
  // Waits for the host to become active again, and stops the test if it does not, since the checks
  // below depend on it.
  ASSERT_TRUE(StepUntil([&] { return host->gameObject().activeSelf(); })) << "the host world never came back";
  EXPECT_FALSE(PopupOpen());
  EXPECT_GE(host->refreshes, 1);
  // Leaves time for a late start of the second level to show up in the session count.
  StepSeconds(3.0);
  EXPECT_EQ(sessionsStarted, 1) << "no level of the sequence follows";
  EXPECT_EQ(MGS::MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
}

}  // namespace
}  // namespace clinic::testing
