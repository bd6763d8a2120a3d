/*
 * Heals one bite by tweening its animator's motion parameter in two steps: up to _healedMotion
 * while salve is applied, then on to 1 as it fades. Two flags keep repeated calls from triggering
 * the animation again or restarting a finished bite.
 */
#include "minigames/who_bit_me/WhoBiteBugWound.h"

#include "platform/tween/Tween.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

using engine::Tween;

float WhoBiteBugWound::GetBugBiteMotionTime() const {
  const engine::Animator* animator = _bugBiteAnimator.Get();
  return animator ? animator->GetFloat(MotionTimeParameter) : 0.0f;
}

void WhoBiteBugWound::HealAnim() {
  if (_isHealAnimCalled) return;
  _isHealAnimCalled = true;
  if (engine::Animator* animator = _bugBiteAnimator.Get()) animator->SetTrigger(HealTrigger);
}

void WhoBiteBugWound::SetBugBiteMotion(float value, const std::function<void()>& /*onComplete*/) {
  if (_isCleaned) return;
  _isStarted = true;
  HealAnim();
  const float from = GetBugBiteMotionTime();
  engine::Weak<engine::Animator> animator = _bugBiteAnimator;
  const auto tween = Tween::Value(gameObject(), from, _healedMotion, value * (1.0f - from))
                         .SetOnUpdate([animator](float motion) {
                           if (animator) animator->SetFloat(MotionTimeParameter, motion);
                         })
                         .SetOnComplete([this] { Healed(); });
  _motionTween = MiniGameSystem::Utilities::TweenWrapper(tween, &gameObject());
}

// Listeners run before _isCleaned is set, so IsCleaned is still false inside the event.
void WhoBiteBugWound::Healed() {
  OnWoundClean.Raise();
  _isCleaned = true;
  if (engine::GameObject* particle = _particle.Get()) particle->SetActive(false);
  engine::Weak<engine::Animator> animator = _bugBiteAnimator;
  Tween::Value(gameObject(), GetBugBiteMotionTime(), 1.0f, _fadeSeconds).SetOnUpdate([animator](float motion) {
    if (animator) animator->SetFloat(MotionTimeParameter, motion);
  });
}

// The heal tween's completion captures this object and must not outlive it.
void WhoBiteBugWound::OnDestroy() { Tween::Cancel(gameObject()); }

void WhoBiteBugWound::ReportWiring(Common::WiringReport& report) {
  report.Need("_bugBiteAnimator", static_cast<bool>(_bugBiteAnimator));
  report.Need("_particle", static_cast<bool>(_particle));
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
