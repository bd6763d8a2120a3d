/*
 * Drives the patient's walk-to-run blend and draws the monitor's heartbeat. The blend eases
 * towards the requested value on each call, so its speed depends on how often it is called. The
 * monitor spawns a trace, schedules the next spawn and lets every trace move and expire by itself,
 * so several can overlap.
 */
#include "minigames/ekg_test/RunnerHumanBehaviour.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

void RunnerHumanBehaviour::Animate(const char* trigger) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

void RunnerHumanBehaviour::BlendWalkRun(float value) {
  // Approaches the value without jumping: from 0 towards 1, the first two calls give 0.05 and
  // 0.0975.
  _currentBlendValue = engine::Lerp(_currentBlendValue, value, BlendStep);
  if (engine::Animator* animator = _animator.Get()) animator->SetFloat("Blend", _currentBlendValue);
}

void EkgBehaviour::InvokeRecursive() {
  Create();
  Common::After(*this, _frequency, [](EkgBehaviour& ekg) { ekg.InvokeRecursive(); });
}

void EkgBehaviour::Create() {
  engine::Transform* parent = _parent.Get();
  if (!parent) return;
  engine::GameObject& trace = world().Instantiate(_trail, parent);
  trace.transform().SetPosition(parent->position());
  trace.transform().SetRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
  const float y0 = trace.transform().position().y;
  const float peak = y0 + _beatPower;
  engine::Tween::MoveLocalX(trace, TraceEndX, TraceRunTime).SetEase(engine::EaseType::Linear);
  // Both beats aim at the same fixed peak, y0 plus the beat power, read when the trace spawns; a
  // later SetBeatPower affects only new traces. They start at 0.5 and 1.5, within the 2.0 the
  // trace takes to cross.
  engine::Tween::MoveY(trace, peak, BeatTime).SetDelay(FirstBeatDelay).SetEase(_curve);
  engine::Tween::MoveY(trace, peak, BeatTime).SetDelay(SecondBeatDelay).SetEase(_curve);
  engine::Weak<engine::GameObject> gone(&trace);
  engine::Tween::DelayedCall(trace, TraceLifetime, [gone] {
    if (engine::GameObject* t = gone.Get()) t->world().Destroy(t);
  });
}

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
