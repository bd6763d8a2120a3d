#pragma once
// The shared test world: a fresh World per test (statics reset, memory
// preferences), its log captured, and frames stepped at a fixed 60 per second.
#include <gtest/gtest.h>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"

namespace clinic::testing {

class TestWorld : public ::testing::Test {
 public:
  static constexpr float FrameTime = 1.0f / 60.0f;

  engine::World world;
  engine::LogCapture log;

  engine::AssetRegistry& Assets() { return world.Get<engine::AssetRegistry>(); }
  engine::PrefStore& Prefs() { return engine::Preferences::Store(); }
  void StepFrames(int frames = 1) { world.StepFrames(frames, FrameTime); }
  void StepSeconds(double seconds) { world.StepSeconds(seconds, FrameTime); }
};

}  // namespace clinic::testing
