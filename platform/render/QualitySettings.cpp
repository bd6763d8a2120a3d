/*
 * Holds the quality level within the list of names and forwards the static calls to the current
 * world's QualityState. The world is looked up on each call, so a reference from State() or
 * names() belongs to the world that was current then.
 */
#include "platform/render/QualitySettings.h"

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/World.h"

namespace engine {

QualityState::QualityState(World&) {}

void QualityState::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  const int last = static_cast<int>(_names.size()) - 1;
  if (index < 0 || index > last) {
    Debug::LogWarningFormat("Quality level {} is out of range 0..{}; clamped", index, last);
    // With six names, 9 becomes 5 and -1 becomes 0.
    index = Clamp(index, 0, last);
  }
  _level = index;
  // Counts calls, so setting the same level again still adds one. The other settings are not
  // touched by a level change.
  ++levelChanges;
}

QualityState& QualitySettings::State() { return World::Current().Get<QualityState>(); }
int QualitySettings::GetQualityLevel() { return State().level(); }
void QualitySettings::SetQualityLevel(int index, bool expensive) { State().SetQualityLevel(index, expensive); }
const std::vector<std::string>& QualitySettings::names() { return State().names(); }
float QualitySettings::shadowDistance() { return State().shadowDistance; }
void QualitySettings::SetShadowDistance(float d) { State().shadowDistance = d; }
SkinWeights QualitySettings::skinWeights() { return State().skinWeights; }
void QualitySettings::SetSkinWeights(SkinWeights w) { State().skinWeights = w; }
int QualitySettings::vSyncCount() { return State().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { State().vSyncCount = count; }

}  // namespace engine
