#pragma once
// Stand-in for the phone's haptics package: typed patterns, transient taps,
// continuous haptics, stop all and advanced patterns. No device exists here, so
// every call is recorded in order (Recorder()) and nothing else happens.
// One per world: world.Get<Haptics>() or Haptics::Current().
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/haptics/HapticTypes.h"
#include "platform/sdk/haptics/HapticsRecorder.h"

namespace engine {
class World;
}

namespace engine::sdk {

class Haptics {
 public:
  explicit Haptics(World& world);
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  // The current world's instance.
  static Haptics& Current();

  // Every device here claims support; reading this runs the one-time set-up.
  bool IsSupported();

  void Vibrate();
  void Play(HapticTypes type, HapticOptions options = {});
  // Intensity and sharpness in 0..1, recorded as given.
  void PlayTransient(float intensity, float sharpness, HapticOptions options = {});
  void StartContinuous(float intensity, float sharpness, float duration, HapticOptions options = {});
  void UpdateContinuous(float intensity, float sharpness, HapticOptions options = {});
  void StopContinuous();
  void StopAll(bool includeRumble = false);
  // A pattern file's text for devices that take one, the same pattern as timings
  // and amplitudes for those that take arrays, and the type to play elsewhere.
  // Arrays of different lengths are refused by real devices: logged, still recorded.
  void PlayAdvancedPattern(std::string patternText, std::vector<std::int64_t> timingsMs, std::vector<int> amplitudes,
                           int repeat, HapticTypes fallback, HapticOptions options = {});

  HapticsRecorder& Recorder() { return _recorder; }
  const HapticsRecorder& Recorder() const { return _recorder; }

 private:
  void Record(HapticCall call);

  bool _setUp = false;
  HapticsRecorder _recorder;
};

}  // namespace engine::sdk
