#pragma once
// The drag motion the three tools share: a drag moves a raw target by the
// pointer's pixel delta within world bounds, and the shown object follows the
// target with critically damped smoothing each frame.
#include "core/input/GenericInputHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

struct ToolDrag {
  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::GameObject> _movingObject;
  engine::Weak<engine::Transform> _targetPosWithoutLerp;
  float _sensitivity = 10.0f;
  float _stepSize = 0.1f;
  float _xMin = -1.0f;
  float _xMax = 1.0f;
  float _yMin = -1.0f;
  float _yMax = 1.0f;
  engine::Vector3 _objectPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _velocity{0.0f, 0.0f, 0.0f};

  // Seconds the shown object takes to catch up: about 0.109 s at sensitivity 10.
  float SmoothTime() const;
  // Moves the raw target by the delta (z kept), clamped to the bounds.
  void DragTarget(engine::Vector2 screenDelta);
  // One frame of following the target.
  void FollowTarget(float deltaTime);
  // The drag starts from where the shown object is.
  void ResetTargetToMovingObject();
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
