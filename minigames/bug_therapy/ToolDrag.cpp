/*
 * Splits dragging in two: pointer deltas move an invisible target at once, and a per-frame step
 * eases the shown object after it.
 */
#include "minigames/bug_therapy/ToolDrag.h"

#include <cmath>

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

// A higher sensitivity means a slower follow: 60 gives 0.5 s.
float ToolDrag::SmoothTime() const { return 1.0f - std::pow(0.5f, _sensitivity / 60.0f); }

void ToolDrag::DragTarget(engine::Vector2 screenDelta) {
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!target) return;
  engine::Vector3 position = target->position();
  // Clamping the target itself keeps overshoot from piling up: at 0.95, 20 px stops at 1, and 5 px
  // back gives 0.5 at once.
  position.x = engine::Clamp(position.x + screenDelta.x * _stepSize, _xMin, _xMax);
  position.y = engine::Clamp(position.y + screenDelta.y * _stepSize, _yMin, _yMax);
  _objectPosition = position;
  target->SetPosition(position);
}

void ToolDrag::FollowTarget(float deltaTime) {
  engine::GameObject* moving = _movingObject.Get();
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!moving || !target) return;
  // _velocity carries over between frames and keeps the motion smooth.
  moving->transform().SetPosition(
      engine::SmoothDamp(moving->transform().position(), target->position(), _velocity, SmoothTime(), deltaTime));
}

void ToolDrag::ResetTargetToMovingObject() {
  engine::GameObject* moving = _movingObject.Get();
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!moving || !target) return;
  target->SetPosition(moving->transform().position());
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
