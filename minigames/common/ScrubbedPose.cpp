/*
 * Reads one animator float and writes the matching interpolated pose to the object's own
 * transform. Without an animator the transform is left as it is, while an empty key list puts it
 * at the rest pose.
 */
#include "minigames/common/ScrubbedPose.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"

namespace MiniGames::Common {

PoseKey ScrubbedPose::PoseAt(const std::vector<PoseKey>& keys, float value) {
  if (keys.empty()) return {};
  if (value <= keys.front().at) return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const PoseKey& to = keys[i];
    // Past this test, with keys in rising order, from.at <= value < to.at, so the span is never
    // zero even with duplicate keys. For keys at 0 and 10, a value of 4 gives t = 0.4.
    if (value >= to.at) continue;
    const PoseKey& from = keys[i - 1];
    const float t = engine::InverseLerp(from.at, to.at, value);
    return {value, engine::Lerp(from.position, to.position, t), engine::Lerp(from.angles, to.angles, t),
            engine::Lerp(from.scale, to.scale, t)};
  }
  return keys.back();
}

void ScrubbedPose::Apply() {
  const engine::Animator* animator = _animator.Get();
  if (!animator) return;
  const PoseKey pose = PoseAt(_keys, animator->GetFloat(_parameter));
  engine::Transform& t = transform();
  t.SetLocalPosition(pose.position);
  t.SetLocalEulerAngles(pose.angles);
  t.SetLocalScale(pose.scale);
}

void ScrubbedPose::ReportWiring(WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_keys", !_keys.empty());
}

}  // namespace MiniGames::Common
