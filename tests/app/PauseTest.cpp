// The game paused and brought back as the phone does it, by a scripted run: the
// return after a minute or more away is a new session, a shorter one is not.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/PauseControl.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/TempFiles.h"

namespace clinic {
namespace {

TEST(PauseTest, AReturnAfterAMinuteAwayIsANewSession) {
  struct Case {
    double awaySeconds;
    int sessions;
  };
  for (const Case c : {Case{120.0, 2}, Case{30.0, 1}}) {
    SCOPED_TRACE(c.awaySeconds);
    testing::TempDir dir;
    AppOptions options;
    options.dataDir = dir.Path().string();
    engine::World world;
    Game game(world, options);
    ASSERT_TRUE(game.Boot());
    PauseControl pauses(world, ScriptedPause{3.0, c.awaySeconds});
    for (int frame = 0; frame < 60 * 6; ++frame) {
      pauses.BeforeFrame(game);
      game.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(engine::Preferences::GetInt("AppSessionCount", 0), c.sessions);
  }
}

}  // namespace
}  // namespace clinic
