#pragma once
// Plays the tweezers' wobble pattern straight through the haptics package, so
// neither the player's vibration switch nor the vibration lock applies to it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

// The tweezers' wobble: two transient taps 80 ms apart.
struct AHAPVibratorSettings {
  // The pattern as a pattern file, for devices that take one.
  std::string AHAPFile =
      R"({"Version":1,"Pattern":[{"Event":{"Time":0.0,"EventType":"HapticTransient","EventParameters":[)"
      R"({"ParameterID":"HapticIntensity","ParameterValue":0.4},{"ParameterID":"HapticSharpness","ParameterValue":0.3}]}},)"
      R"({"Event":{"Time":0.08,"EventType":"HapticTransient","EventParameters":[)"
      R"({"ParameterID":"HapticIntensity","ParameterValue":0.6},{"ParameterID":"HapticSharpness","ParameterValue":0.3}]}}]})";
  // The same pattern as timings (ms) and amplitudes (0..255).
  std::vector<std::int64_t> _wobbleAndroidPattern{0, 40, 40, 80};
  std::vector<int> _wobbleAndroidAmplitude{0, 40, 0, 80};
};

class AHAPVibrator : public engine::Component, public AHAPVibratorSettings {
 public:
  AHAPVibrator() : Component(NoUpdates{}) {}

  void Vibrate();
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
