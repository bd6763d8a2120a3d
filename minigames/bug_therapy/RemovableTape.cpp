/*
 * Turns horizontal drags into peel progress for two tapes. A drag adds to the tape on its side;
 * once a tape is far enough, a tween finishes it, and each finished tween checks whether both are
 * off. Both directions add positive amounts, so dragging back never sticks a tape down again.
 */
#include "minigames/bug_therapy/RemovableTape.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

void RemovableTape::Initialize() {
  if (GenericInputHandler* input = _genericInputHandler.Get()) input->OnDrag.Add(this, &RemovableTape::OnDrag);
  // Completion itself unhooks the drag handler.
  OnCompleted.Add(this, &RemovableTape::Dispose);
}

void RemovableTape::Dispose() {
  if (GenericInputHandler* input = _genericInputHandler.Get()) input->OnDrag.Remove(this, &RemovableTape::OnDrag);
}

void RemovableTape::OnDrag(engine::PointerEventData& data) {
  // Tape holds references, so the helpers take it by value and still change the members.
  const Tape left{_leftTapeValue, _leftTapeLastValue, _leftTapeRemoved, _leftTapeAnimator};
  const Tape right{_rightTapeValue, _rightTapeLastValue, _rightTapeRemoved, _rightTapeAnimator};
  const float dx = data.delta.x;
  if (dx < 0 && !_leftTapeRemoved) Peel(left, -dx * _stepSize);
  if (dx > 0 && !_rightTapeRemoved) Peel(right, dx * _stepSize);
  FinishIfFarEnough(left);
  FinishIfFarEnough(right);
}

void RemovableTape::Peel(Tape tape, float progress) {
  tape.value += progress;
  // At most one tick per drag event: a 50 px drag adds 0.2, twenty thresholds, but ticks once.
  if (tape.value - tape.lastValue > _threshold) {
    tape.lastValue = tape.value;
    VibrationManager::TransientVibration(0.3f, 0.3f);
  }
  if (engine::Animator* animator = tape.animator.Get())
    animator->SetFloat(MotionTimeParameter, engine::Clamp01(tape.value));
}

void RemovableTape::FinishIfFarEnough(Tape tape) {
  if (tape.value < SelfPeelFrom || tape.removed) return;
  // Set when the tween starts, not when it ends, so further drags neither peel this tape nor start
  // a second tween.
  tape.removed = true;
  float* value = &tape.value;
  engine::Weak<engine::Animator> animator = tape.animator;
  // The members outlive the tween: it is owned by this component's object.
  Tween::Value(gameObject(), tape.value, 1.0f, 0.5f)
      .SetOnUpdate([value, animator](float v) {
        *value = v;
        if (animator) animator->SetFloat(MotionTimeParameter, engine::Clamp01(v));
      })
      .SetOnComplete([this] { CheckTapesRemoved(); });
}

void RemovableTape::CheckTapesRemoved() {
  // A fast drag can push a tape past 1 before its tween ends, letting the other tape's tween
  // complete the pair first; _completed then stops a second raise.
  if (_completed || _leftTapeValue < 1.0f || _rightTapeValue < 1.0f) return;
  _completed = true;
  OnCompleted.Raise();
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
