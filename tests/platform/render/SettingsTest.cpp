/*
 * Checks the screen, quality and render settings that are reached through static calls but kept
 * per World. Each test therefore creates a World first, and a new one starts from the defaults.
 * Bad values are either refused with an error or clamped with a warning.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenState.h"

namespace engine {
namespace {

TEST(Screen, PortraitPhoneByDefaultAndRefusesAnEmptyResolution) {
  World world;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::dpi(), 420.0f);
  Screen::SetResolution(540, 960);
  EXPECT_EQ(Screen::currentResolution().ToString(), "540 x 960 @ 60Hz");
  LogCapture log;
  // The whole call is refused, so the width stays 540 and the change counter includes only the
  // accepted call.
  Screen::SetResolution(0, 960);
  EXPECT_TRUE(log.Contains(LogType::Error, "Screen.SetResolution(0, 960)"));
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(world.Get<ScreenState>().resolutionChanges, 1);
}

TEST(Screen, EachWorldStartsWithTheDefaults) {
  {
    // This world has to be gone before the next is made, so that its changed settings could only
    // survive by leaking.
    World world;
    Screen::SetResolution(100, 100);
    QualitySettings::SetQualityLevel(0);
    RenderSettings::Current().fog = true;
  }
  World world;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  EXPECT_FALSE(RenderSettings::Current().fog);
}

TEST(QualitySettings, LevelOutsideTheNamesIsClampedWithAWarning) {
  World world;
  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  LogCapture log;
  QualitySettings::SetQualityLevel(17);
  // 17 becomes the last named level and -3 becomes 0, with one warning each.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
  QualitySettings::SetQualityLevel(-3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(log.Count("out of range"), 2);
}

}  // namespace
}  // namespace engine
