/*
 * Runs an endless loop of delayed calls and tweens: go back to the start, switch the trail on,
 * sweep across, switch it off, begin again.
 */
#include "minigames/bug_therapy/CurveBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScenes {

using engine::Tween;

void CurveBehaviour::Start() {
  _initialPosition = transform().position();
  Beat();
}

void CurveBehaviour::Beat() {
  // The return happens 0.2 s before the trail is switched on again, so after a sweep the jump back
  // leaves no line.
  Tween::DelayedCall(gameObject(), 0.2f, [this] {
    const engine::Vector3 p = transform().position();
    transform().SetPosition({_initialPosition.x, _initialPosition.y, p.z});
  });
  Tween::DelayedCall(gameObject(), 0.4f, [this] {
    if (engine::TrailRenderer* trail = _trail.Get()) trail->emitting = true;
    Tween::MoveX(gameObject(), SweepEndX, static_cast<float>(_speed)).SetOnComplete([this] {
      if (engine::TrailRenderer* trail = _trail.Get()) trail->emitting = false;
      Beat();
    });
    // A line without beats stays flat rather than dividing by zero.
    if (_frequency <= 0) return;
    // By default 1 * 2 = 2 loops of 1 s each fill the 2 s sweep.
    Tween::MoveY(gameObject(), _beatStrength, 1.0f / static_cast<float>(_frequency))
        .SetEase(engine::EaseType::OutElastic)
        .SetLoopClamp(_frequency * _speed);
  });
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScenes
