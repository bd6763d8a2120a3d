/*
 * Answers questions about the recorded calls by walking them anew each time, so a result covers
 * the calls still kept at that moment.
 */
#include "platform/sdk/haptics/HapticsRecorder.h"

#include <algorithm>

namespace engine::sdk {

int HapticsRecorder::Count(HapticCallKind kind) const {
  return static_cast<int>(std::ranges::count(_calls, kind, &HapticCall::kind));
}

std::vector<HapticTypes> HapticsRecorder::Patterns() const {
  std::vector<HapticTypes> out;
  // Fallback types of AdvancedPattern calls are left out.
  for (const HapticCall& c : _calls)
    if (c.kind == HapticCallKind::Pattern) out.push_back(c.type);
  return out;
}

std::vector<HapticCallKind> HapticsRecorder::Kinds() const {
  std::vector<HapticCallKind> out;
  out.reserve(_calls.size());
  for (const HapticCall& c : _calls) out.push_back(c.kind);
  return out;
}

}  // namespace engine::sdk
