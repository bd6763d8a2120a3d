/*
 * Turns each haptics request into a HapticCall and appends it to the recorder. The public methods
 * fill the fields their kind needs, leave the rest at the struct's defaults and go through the
 * private Record(), which puts one SetUp entry ahead of the first call. No other state is
 * consulted, so a continuous update or stop is recorded even when no start came before it.
 */
#include "platform/sdk/haptics/Haptics.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine::sdk {

Haptics::Haptics(World& /*world*/) {}

Haptics& Haptics::Current() { return World::Current().Get<Haptics>(); }

void Haptics::Record(HapticCall call) {
  // The flag belongs to this object and not to the recorder: after Recorder().Clear() no second
  // SetUp entry appears.
  if (!_setUp) {
    _setUp = true;
    _recorder.Record(HapticCall{.kind = HapticCallKind::SetUp});
  }
  // A SetUp request is already served by the block above. IsSupported() as the first call leaves
  // one entry and later ones add none, while Vibrate() as the first call leaves two, SetUp then
  // Vibrate.
  if (call.kind != HapticCallKind::SetUp) _recorder.Record(std::move(call));
}

bool Haptics::IsSupported() {
  Record({.kind = HapticCallKind::SetUp});
  return true;
}

void Haptics::Vibrate() { Record({.kind = HapticCallKind::Vibrate}); }

void Haptics::Play(HapticTypes type, HapticOptions options) {
  Record({.kind = HapticCallKind::Pattern, .type = type, .options = options});
}

void Haptics::PlayTransient(float intensity, float sharpness, HapticOptions options) {
  Record({.kind = HapticCallKind::Transient, .intensity = intensity, .sharpness = sharpness, .options = options});
}

void Haptics::StartContinuous(float intensity, float sharpness, float duration, HapticOptions options) {
  Record({.kind = HapticCallKind::ContinuousStart,
          .intensity = intensity,
          .sharpness = sharpness,
          .duration = duration,
          .options = options});
}

void Haptics::UpdateContinuous(float intensity, float sharpness, HapticOptions options) {
  Record(
      {.kind = HapticCallKind::ContinuousUpdate, .intensity = intensity, .sharpness = sharpness, .options = options});
}

void Haptics::StopContinuous() { Record({.kind = HapticCallKind::ContinuousStop}); }

void Haptics::StopAll(bool includeRumble) { Record({.kind = HapticCallKind::StopAll, .includeRumble = includeRumble}); }

void Haptics::PlayAdvancedPattern(std::string patternText, std::vector<std::int64_t> timingsMs,
                                  std::vector<int> amplitudes, int repeat, HapticTypes fallback,
                                  HapticOptions options) {
  // Compared before the vectors are moved into the call below; after that their sizes would mean
  // nothing.
  if (timingsMs.size() != amplitudes.size())
    Debug::LogWarningFormat("Haptics: advanced pattern has {} timings but {} amplitudes; a device would refuse it",
                            timingsMs.size(), amplitudes.size());
  Record({.kind = HapticCallKind::AdvancedPattern,
          .type = fallback,
          .patternText = std::move(patternText),
          .timingsMs = std::move(timingsMs),
          .amplitudes = std::move(amplitudes),
          .repeat = repeat,
          .options = options});
}

}  // namespace engine::sdk
