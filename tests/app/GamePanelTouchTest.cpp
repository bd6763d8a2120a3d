// The game panel's buttons as a player meets them in a running level: they sit
// in the screen's top corners, a tap in the middle of the screen reaches the
// game and none of them, and a tap on a button presses it.
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "core/gamedata/GameDataManager.h"
#include "core/ui/GamePanelUI.h"
#include "platform/render/ScreenState.h"
#include "tests/support/AppLevelFlow.h"

namespace clinic::testing {
namespace {

namespace GD = MiniGameSystem::GameData;
namespace MGS = MiniGameSystem::Managers;

class GamePanelTouchTest : public AppLevelFlowTest {
 protected:
  void SetUp() override {
    Boot({GD::LevelIDs::Ja});
    ASSERT_TRUE(RunUntil([] { return MGS::MiniGameSystemManager::CurrentMiniGameManager() != nullptr; }, 30));
  }
  void Tap(engine::Vector2 at) {
    auto& input = world.Get<engine::InputSystem>();
    input.TouchDown(3, at);
    Frame();
    input.TouchUp(3, at);
    Frame();
  }
};

TEST_F(GamePanelTouchTest, TheButtonsSitInTheTopCornersAndAMiddleTapPressesNone) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  for (const char* name : {"RefreshButton", "Vibrate"}) {
    const auto at = autoplay::PressableButtonAt(world, name);
    ASSERT_TRUE(at.has_value()) << name;
    EXPECT_GT(at->y, h * 0.85f) << name << " near the top";
    EXPECT_TRUE(at->x < w * 0.2f || at->x > w * 0.8f) << name << " in a corner";
  }
  const bool vibrate = MGS::GameDataManager::IsVibrateEnabled();
  int restarts = 0;
  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Add([&] { ++restarts; });
  Tap({w / 2, h / 2});
  EXPECT_EQ(MGS::GameDataManager::IsVibrateEnabled(), vibrate);
  EXPECT_EQ(restarts, 0);

  ASSERT_TRUE(TapButton("Vibrate"));
  EXPECT_EQ(MGS::GameDataManager::IsVibrateEnabled(), !vibrate) << "pressed by its tap";
  ASSERT_TRUE(TapButton("RefreshButton"));
  EXPECT_EQ(restarts, 1);
}

}  // namespace
}  // namespace clinic::testing
