/*
 * Sets the arrow's angle from its animator's progress, so stopping the animator stops the arrow.
 */
#include "minigames/syringe/Syringe_ArrowSwing.h"

#include <cmath>
#include <numbers>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::Syringe {

void Syringe_ArrowSwing::LateUpdate() {
  const engine::Animator* animator = _animator.Get();
  if (!animator) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  if (!state.IsName("Swing")) return;
  // Whole loops drop out of the sine: a normalized time of 1.25 gives the full amplitude, just as
  // 0.25 does.
  const float phase = 2.0f * std::numbers::pi_v<float> * state.normalizedTime;
  transform().SetLocalEulerAngles({0.0f, 0.0f, amplitude * std::sin(phase)});
}

}  // namespace MiniGames::Syringe
