/*
 * Turns an animator's normalized time into an arrow's local z angle along a sine wave, and works
 * out where the tip lies at a given angle.
 */
#include "minigames/stage_based/SwingingArrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::StageBased {

engine::Vector3 SwingingArrow::TipAt(float degrees, float length) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  // For length 2, 0 degrees gives (0, 2, 0) and 90 degrees gives (-2, 0, 0).
  return {-std::sin(radians) * length, std::cos(radians) * length, 0.0f};
}

void SwingingArrow::LateUpdate() {
  const engine::Animator* animator = _animator.Get();
  if (!animator) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  const bool swinging = std::any_of(_swingStates.begin(), _swingStates.end(),
                                    [&](const std::string& name) { return state.IsName(name); });
  if (!swinging) return;
  // With amplitude 60, time 0.25 gives 60 degrees, 0.5 gives 0 and 0.75 gives -60; sine repeats,
  // so 1.25 matches 0.25.
  const float phase = 2.0f * std::numbers::pi_v<float> * state.normalizedTime;
  transform().SetLocalEulerAngles({0.0f, 0.0f, amplitude * std::sin(phase)});
}

}  // namespace MiniGames::StageBased
