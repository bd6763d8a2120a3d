// The game run with and without an allow-listed advertising identifier: the
// debug console's overlay is built only for the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Game.h"
#include "debug_console/InGameConsole.h"
#include "debug_console/ViewElements/InGameConsoleCommandsPanel.h"
#include "debug_console/ViewElements/InGameConsoleLogsPanel.h"
#include "debug_console/ViewElements/InGameConsoleViewManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TempFiles.h"

namespace clinic {
namespace {

using com::Quorvane::InGameConsole::InGameConsole;
using com::Quorvane::InGameConsole::InGameConsoleCommandsPanel;
using com::Quorvane::InGameConsole::ViewElements::InGameConsoleViewManager;

// The command line a tester types: the shipped allow-list resource, the device's identifier.
AppOptions Options(const testing::TempDir& dir, const std::string& advertisingId) {
  // An empty identifier leaves the option out altogether instead of passing an empty value. The
  // argv pointers refer to strings owned by this vector, which is complete before the first one is
  // taken.
  std::vector<std::string> args{"clinic", "--data-dir", dir.Path().string()};
  if (!advertisingId.empty()) args.insert(args.end(), {"--advertising-id", advertisingId});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  AppOptions options;
  // ParseOptions returns an exit code only when the program should stop, so an empty optional
  // means that the line was accepted.
  EXPECT_FALSE(ParseOptions(static_cast<int>(argv.size()), argv.data(), options));
  return options;
}

TEST(DebugConsoleBoot, AnAllowListedIdentifierBuildsTheOverlayOnTopOfTheGame) {
  testing::TempDir dir;
  engine::World world;
  Game game(world, Options(dir, "38400000-8cf0-11bd-b23e-10b96e40000d"));
  ASSERT_TRUE(game.Boot());
  // The commands panel has to exist before its scan is awaited, and further frames are stepped
  // until it reports itself built. Each loop is bounded at 600 frames, ten seconds of game time,
  // so a panel that never comes fails the checks below.
  for (int i = 0; i < 600 && !InGameConsoleCommandsPanel::Instance(); ++i) game.Step(1.0f / 60.0f);
  InGameConsoleCommandsPanel::AwaitScan();
  for (int i = 0; i < 600 && !InGameConsoleCommandsPanel::IsBuilt(); ++i) game.Step(1.0f / 60.0f);

  ASSERT_NE(InGameConsole::Instance(), nullptr);
  EXPECT_NE(InGameConsole::Instance()->state(), InGameConsole::State::Refused);
  auto* view = InGameConsoleViewManager::InstanceOrNull();
  ASSERT_TRUE(view && view->Canvas());
  // Nested canvases are skipped, so root is compared with root. EXPECT_LT also refuses an equal
  // order: the overlay has to be strictly higher than every other root canvas.
  for (engine::Canvas* other : world.FindObjectsOfType<engine::Canvas>()) {
    if (other == view->Canvas() || !other->isRootCanvas()) continue;
    EXPECT_LT(other->renderSortingOrder(), view->Canvas()->renderSortingOrder()) << other->gameObject().name();
  }
  EXPECT_TRUE(InGameConsoleCommandsPanel::IsBuilt());
  EXPECT_GT(InGameConsole::LogCount(), 0) << "the game's start-up lines were captured";

  // A touch on the corner opens the logs panel over the game.
  const engine::Vector2 corner = view->SwitchingButton()->GetComponent<engine::RectTransform>()->ScreenRect().center();
  // The press and the release each get a step of their own, so the input is seen down in one frame
  // and up in the next.
  world.Get<engine::InputSystem>().TouchDown(0, corner);
  game.Step(1.0f / 60.0f);
  world.Get<engine::InputSystem>().TouchUp(0, corner);
  game.Step(1.0f / 60.0f);
  EXPECT_TRUE(view->LogsPanel()->gameObject().activeInHierarchy());
  EXPECT_FALSE(view->LogsPanel()->VisibleLogs().empty());
}

// The console object exists even when refused. What tells the two cases apart is its state, the
// absence of captured lines and a view without a canvas.
TEST(DebugConsoleBoot, WithoutAnAllowListedIdentifierNothingIsBuilt) {
  testing::TempDir dir;
  engine::World world;
  Game game(world, Options(dir, ""));
  ASSERT_TRUE(game.Boot());
  // Two seconds of frames, so that an overlay built late would be noticed as well.
  for (int i = 0; i < 120; ++i) game.Step(1.0f / 60.0f);
  ASSERT_NE(InGameConsole::Instance(), nullptr);
  EXPECT_EQ(InGameConsole::Instance()->state(), InGameConsole::State::Refused);
  EXPECT_EQ(InGameConsole::LogCount(), 0);
  EXPECT_EQ(InGameConsoleViewManager::InstanceOrNull()->Canvas(), nullptr);
}

}  // namespace
}  // namespace clinic
