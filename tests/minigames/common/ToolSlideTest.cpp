// A tool's entrance to a working place off its axes: it shows at once, gets
// there at the tween's end, and only then hears that it has arrived.
#include <gtest/gtest.h>

#include "minigames/common/ToolSlide.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

class ToolSlideTest : public clinic::testing::TestWorld {};

TEST_F(ToolSlideTest, SlidingInToAPlaceShowsTheToolAndArrivesOnceAtTheEnd) {
  engine::GameObject& tool = world.CreateObject("Tool");
  tool.transform().SetPosition({2.0f, 0.0f, 0.0f});
  tool.SetActive(false);
  int arrivals = 0;
  MiniGames::Common::SlideInTo(tool, {0.5f, -0.7f, -0.2f}, 1.0f, [&] { ++arrivals; });
  EXPECT_TRUE(tool.activeSelf());
  StepSeconds(0.5);
  EXPECT_EQ(arrivals, 0);
  EXPECT_GT(engine::Distance(tool.transform().position(), {0.5f, -0.7f, -0.2f}), 0.01f);
  StepSeconds(0.6);
  EXPECT_EQ(arrivals, 1);
  EXPECT_LT(engine::Distance(tool.transform().position(), {0.5f, -0.7f, -0.2f}), 1e-4f);
  StepSeconds(1.0);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
