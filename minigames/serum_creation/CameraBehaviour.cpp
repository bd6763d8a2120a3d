/*
 * Tweens the camera object to a point's position and angles side by side, and returns at once with
 * the duration so that the caller can time its next step to the camera's arrival.
 */
#include "minigames/serum_creation/CameraBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

float CameraBehaviour::MoveTo(engine::Transform* point) {
  if (!point) return 0.0f;
  engine::Tween::Move(gameObject(), point->position(), _moveTime).SetEase(engine::EaseType::InOutQuad);
  engine::Tween::Rotate(gameObject(), point->eulerAngles(), _moveTime).SetEase(engine::EaseType::InOutQuad);
  return _moveTime;
}

void CameraBehaviour::ReportWiring(MiniGames::Common::WiringReport& report) {
  report.Need("_gameStagePoint", static_cast<bool>(_gameStagePoint));
  report.Need("_animStagePoint", static_cast<bool>(_animStagePoint));
}
