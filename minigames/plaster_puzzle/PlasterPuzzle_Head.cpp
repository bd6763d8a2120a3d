/*
 * Shows the roll through three parts: blend shape 0 for its size, a spline follower for its place
 * and a scale tween for its entrance and exit. StartMoving comes first, SetMovementValue follows
 * at each step of the roll, and Dissappear ends it.
 */
#include "minigames/plaster_puzzle/PlasterPuzzle_Head.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/Tween.h"

using MiniGameSystem::Managers::VibrationManager;

namespace {
void SetRoll(const engine::Weak<engine::SkinnedMeshRenderer>& mesh, float size) {
  if (engine::SkinnedMeshRenderer* m = mesh.Get()) m->SetBlendShapeWeight(0, size);
}
}  // namespace

void PlasterPuzzle_Head::StartMoving() {
  // The roll is made full here because the first movement value comes only after the roll's delay.
  SetRoll(_skinnedMesh, fullRoll);
  if (engine::Transform* head = _head.Get())
    engine::Tween::Scale(head->gameObject(), engine::Vector3(1.0f), scaleSeconds).SetEase(engine::EaseType::OutBack);
}

void PlasterPuzzle_Head::SetMovementValue(float value) {
  // With the default settings the size is 100 at value 0, 75 at 0.5 and 50 at 1.
  SetRoll(_skinnedMesh, fullRoll - engine::Lerp(0.0f, rollShrink, value));
  // Equal ends narrow the clip range to the single point where the head sits.
  if (engine::spline::SplineFollower* follower = _follower.Get()) follower->SetClipRange(value, value);
}

void PlasterPuzzle_Head::Dissappear() {
  engine::Transform* head = _head.Get();
  // Without a head there is no tween, and so no haptic at its end.
  if (!head) return;
  engine::Tween::Scale(head->gameObject(), engine::Vector3(0.0f), scaleSeconds)
      .SetEase(engine::EaseType::InBack)
      .SetOnComplete([] { VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact); });
}

float PlasterPuzzle_Head::RollSize() const {
  const engine::SkinnedMeshRenderer* mesh = _skinnedMesh.Get();
  return mesh ? mesh->GetBlendShapeWeight(0) : 0.0f;
}

void PlasterPuzzle_Head::ReportWiring(MiniGames::Common::WiringReport& report) {
  report.Need("_skinnedMesh", static_cast<bool>(_skinnedMesh));
  report.Need("_follower", static_cast<bool>(_follower));
  report.Need("_head", static_cast<bool>(_head));
}
