#pragma once
// The rolled-up end of a bandage: it sits on the bandage's path at the roll's
// position, its roll shrinking as the bandage unwinds, and scales in when the
// roll starts and out when it ends.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {
class SkinnedMeshRenderer;
namespace spline {
class SplineFollower;
}
}  // namespace engine

struct PlasterPuzzle_HeadSettings {
  float scaleSeconds = 0.25f;  // in and out
  float fullRoll = 100.0f;     // blend shape 0 at the roll's start
  float rollShrink = 50.0f;    // what the roll loses over the whole path
};

class PlasterPuzzle_Head : public engine::Component,
                           public PlasterPuzzle_HeadSettings,
                           public MiniGames::Common::WiredComponent {
 public:
  engine::Weak<engine::SkinnedMeshRenderer> _skinnedMesh;
  engine::Weak<engine::spline::SplineFollower> _follower;
  engine::Weak<engine::Transform> _head;  // scaled in and out

  void StartMoving();
  void SetMovementValue(float value);
  // Scales out, then the soft haptic.
  void Dissappear();

  float RollSize() const;

  void ReportWiring(MiniGames::Common::WiringReport& report) override;
};
