/*
 * Checks the overlay from the user's side: taps on the corner button switch panels, and work begun
 * on other threads takes effect on the main thread. The worker threads are joined before anything
 * is checked, so the results depend on stepping frames and not on thread timing.
 */
#include <thread>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/debug_console/ConsoleFixture.h"

namespace com::Quorvane::InGameConsole::testing {
namespace {

using Panels = ViewElements::InGameConsoleViewManager::ActivePanelTypes;
using ViewElements::InGameConsoleViewManager;

TEST_F(ConsoleTest, TheCornerButtonCyclesThroughNoPanelLogsAndCommands) {
  Boot(AllowedId);
  engine::GameObject& button = View().SwitchingButton()->gameObject();
  const engine::Rect corner = button.GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_NEAR(corner.xMin(), 0, 0.5f);
  EXPECT_NEAR(corner.yMax(), 1920, 0.5f) << "top-left corner of the screen";
  // An eighth of the 1080-wide screen, so 135 units.
  EXPECT_NEAR(button.GetComponent<engine::RectTransform>()->rect().width, 1080 * 0.125f, 0.01f);
  EXPECT_EQ(button.GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 0.05f}));

  engine::GameObject& logs = View().LogsPanel()->gameObject();
  engine::GameObject& commands = View().CommandsPanel()->gameObject();
  struct Step {
    Panels shown;
    bool logs, commands;
  };
  // The fourth step repeats the first, which shows that the cycle wraps round after the state with
  // no panel.
  for (const Step& s : {Step{Panels::Logs, true, false}, Step{Panels::Commands, false, true},
                        Step{Panels::None, false, false}, Step{Panels::Logs, true, false}}) {
    Tap(button);
    EXPECT_EQ(View().ActivePanel(), s.shown);
    EXPECT_EQ(logs.activeSelf(), s.logs);
    EXPECT_EQ(commands.activeSelf(), s.commands);
  }
}

TEST_F(ConsoleTest, AnExceptionOnAnotherThreadTurnsTheButtonMagentaOnTheMainThread) {
  Boot(AllowedId);
  // With the flag on, the exception would stop the console and the later entry would no longer be
  // captured.
  InGameConsoleConfig::SetStopAfterAnyException(false);
  engine::Image& image = *View().SwitchingButton()->GetComponent<engine::Image>();
  std::thread([] { engine::Debug::LogException("from a worker"); }).join();
  EXPECT_EQ(image.color.a, 0.05f) << "not touched off the main thread";
  Settle();
  EXPECT_EQ(image.color, (engine::Color{1, 0, 1, 1}));
  engine::Debug::Log("later");
  Settle();
  EXPECT_EQ(image.color, (engine::Color{1, 0, 1, 1})) << "for the rest of the run";
}

// The routines are queued before Boot, when no view has been started yet, so the queue has to hold
// them until one can run them. The exact list also rules out a routine starting twice.
TEST_F(ConsoleTest, RoutinesQueuedFromAnotherThreadStartOnceInQueueOrder) {
  std::vector<int> started;
  std::thread([&] {
    for (int i = 0; i < 3; ++i)
      InGameConsoleViewManager::StartRoutineOnMain([&started, i]() -> engine::Routine {
        started.push_back(i);
        co_await engine::NextFrame{};
      });
  }).join();
  Boot(AllowedId);
  StepFrames(5);
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace com::Quorvane::InGameConsole::testing
