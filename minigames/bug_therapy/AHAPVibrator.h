#pragma once
// Plays the tweezers' wobble pattern straight through the haptics package, so
// neither the player's vibration switch nor the vibration lock applies to it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class AHAPVibrator : public engine::Component {
 public:
  AHAPVibrator() : Component(NoUpdates{}) {}

  // The pattern as a pattern file, for devices that take one.
  std::string AHAPFile;
  // The same pattern as timings (ms) and amplitudes (0..255).
  std::vector<std::int64_t> _wobbleAndroidPattern{0, 40, 40, 80};
  std::vector<int> _wobbleAndroidAmplitude{0, 40, 0, 80};

  void Vibrate();
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
