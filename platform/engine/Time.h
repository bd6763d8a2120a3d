#pragma once
// The clocks of one world. Scaled time follows the time scale; unscaled and
// real time do not. Real time is the sum of the frames' unscaled deltas, so a
// test that steps frames controls it exactly.
#include <chrono>

namespace engine {

struct TimeState {
  double time = 0;
  float deltaTime = 0;
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  double realtimeSinceStartup = 0;
  long long frameCount = 0;
  bool inFixedStep = false;
};

// Static reads of the current world's clocks, for game code.
class Time {
 public:
  // Inside a fixed step, the fixed delta (as the engine the game targets does).
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long long frameCount();
  static std::chrono::system_clock::time_point UtcNow();
};

}  // namespace engine
