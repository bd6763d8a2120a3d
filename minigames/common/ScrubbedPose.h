#pragma once
// A pose a scrubbed animation shows: each frame the object's local position,
// Euler angles and scale follow an animator float through keyed poses, linear
// between keys and held beyond the first and the last, so what the float says
// is where the object is.
#include <string>
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace MiniGames::Common {

struct PoseKey {
  float at = 0.0f;  // the float's value at this pose
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  engine::Vector3 angles{0.0f, 0.0f, 0.0f};
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

class ScrubbedPose : public engine::Component, public WiredComponent {
 public:
  engine::Weak<engine::Animator> _animator;
  std::string _parameter;
  std::vector<PoseKey> _keys;  // by rising `at`

  // The pose for a value; the rest pose (origin, unit scale) without keys.
  static PoseKey PoseAt(const std::vector<PoseKey>& keys, float value);

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
  void ReportWiring(WiringReport& report) override;

 private:
  void Apply();
};

}  // namespace MiniGames::Common
