#pragma once
// What the haptics stand-in was asked to play, in call order. There is no device
// here, so this record is the whole of its behaviour and what tests read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/Recorded.h"

#include "platform/sdk/haptics/HapticTypes.h"

namespace engine::sdk {

// Settings every playing call carries; the defaults are what a plain call uses.
struct HapticOptions {
  // Fall back to a plain device vibration where the device has no haptic engine.
  bool fallbackVibration = false;
  bool gamepadRumble = false;
  int controllerId = -1;  // -1: the default controller
  bool threaded = false;
  bool operator==(const HapticOptions&) const = default;
};

enum class HapticCallKind {
  SetUp,      // the one-time set-up, before the first call of a world
  Vibrate,    // plain device vibration
  Pattern,    // a named pattern of HapticTypes
  Transient,  // one tap of intensity and sharpness
  ContinuousStart,
  ContinuousUpdate,
  ContinuousStop,
  StopAll,
  AdvancedPattern,
};

struct HapticCall {
  HapticCallKind kind = HapticCallKind::SetUp;
  HapticTypes type = HapticTypes::None;  // Pattern; the fallback of AdvancedPattern
  float intensity = 0;
  float sharpness = 0;
  float duration = 0;         // ContinuousStart
  std::string patternText{};  // AdvancedPattern
  std::vector<std::int64_t> timingsMs{};
  std::vector<int> amplitudes{};
  int repeat = -1;
  bool includeRumble = false;  // StopAll
  HapticOptions options{};
};

class HapticsRecorder {
 public:
  // The latest calls stay (see Recorded.h), so a long run keeps flat memory.
  void Record(HapticCall call) { sdk::Record(_calls, std::move(call)); }
  const std::vector<HapticCall>& Calls() const { return _calls; }
  std::size_t Count() const { return _calls.size(); }
  int Count(HapticCallKind kind) const;
  // The types of the Pattern calls, in order.
  std::vector<HapticTypes> Patterns() const;
  // Calls of these kinds, in order; what most tests compare against.
  std::vector<HapticCallKind> Kinds() const;
  void Clear() { _calls.clear(); }

 private:
  std::vector<HapticCall> _calls;
};

}  // namespace engine::sdk
