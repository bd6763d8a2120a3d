/*
 * Drives a peel animation from one number, _motionTime, which a tween feeds first and drags feed
 * after it. Initialize must run before any input counts. The first select starts the tween and
 * lets drags through; each drag then goes to SetPlasterMotionTime, which updates the animator,
 * gives haptic ticks and, at _offAt, raises the event and calls Dispose.
 */
#include "minigames/hair_implant/PlasterController.h"

#include <cmath>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

using MiniGameSystem::Managers::VibrationManager;

void PlasterController::Initialize() {
  if (GenericInputHandler* input = _genericInputHandler.Get()) {
    input->OnDrag.Add(this, &PlasterController::OnDrag);
    input->OnSelect.Add(this, &PlasterController::Indicate);
  }
}

// Unsubscribes first, so a later press can't start the tween again and drop the peel back to 0.
void PlasterController::Indicate(engine::PointerEventData& /*data*/) {
  if (GenericInputHandler* input = _genericInputHandler.Get())
    input->OnSelect.Remove(this, &PlasterController::Indicate);
  _touched = true;
  engine::Weak<PlasterController> self(this);
  engine::Tween::Value(gameObject(), 0.0f, _indicateTo, _indicateSeconds).SetOnUpdate([self](float value) {
    if (PlasterController* plaster = self.Get()) plaster->WriteMotionTime(value);
  });
}

// Leaves _lastMotionTime alone, so the tween itself gives no ticks; the first drag after it is
// measured against the old mark.
void PlasterController::WriteMotionTime(float value) {
  _motionTime = value;
  if (engine::Animator* animator = _animator.Get()) animator->SetFloat(MotionTimeParameter, value);
}

// Movement the wrong way adds nothing, so a drag never sticks the plaster back down. For Left, a
// delta of (50, 4) adds 50 / 100 + 4 = 4.5 times _stepSize, while (50, -4) adds nothing.
void PlasterController::OnDrag(engine::PointerEventData& data) {
  if (!_touched) return;
  const engine::Vector2 delta = data.delta;
  if (_direction == PlasterDirection::Right) {
    if (delta.x > 0.0f) _motionTime += _stepSize * std::fabs(delta.x);
  } else if (_direction == PlasterDirection::Left) {
    // Right and up at once; mostly the vertical part counts.
    if (delta.x > 0.0f && delta.y > 0.0f) _motionTime += _stepSize * std::fabs(delta.x / 100.0f + delta.y);
  }
  SetPlasterMotionTime();
}

void PlasterController::SetPlasterMotionTime() {
  if (engine::Animator* animator = _animator.Get())
    animator->SetFloat(MotionTimeParameter, engine::Clamp01(_motionTime));
  // The mark jumps to the current value, so one big drag gives one tick: with a _tickStep of 0.1,
  // going from 0.5 to 0.8 ticks once, not three times.
  if (_motionTime - _lastMotionTime > _tickStep) {
    _lastMotionTime = _motionTime;
    VibrationManager::TransientVibration(_tickIntensity, _tickSharpness);
  }
  if (_motionTime >= _offAt) {
    VibrationManager::Vibrate(engine::sdk::HapticTypes::LightImpact);
    // Set before the event is raised, so a listener that asks MotionTime() already reads 1.
    _motionTime = 1.0f;
    OnPlasterCompleted.Raise();
    Dispose();
  }
}

void PlasterController::Dispose() {
  // Without this, the next drag would find _motionTime still at 1, pass _offAt again and report
  // completion twice.
  if (GenericInputHandler* input = _genericInputHandler.Get()) input->OnDrag.Remove(this, &PlasterController::OnDrag);
  // The sideways move starts only when the lift completes. Both callbacks hold weak references,
  // because the plaster may be destroyed while a tween is running.
  engine::Weak<PlasterController> self(this);
  engine::Tween::MoveLocalZ(gameObject(), _liftZ, _liftSeconds)
      .SetEase(engine::EaseType::OutExpo)
      .SetOnComplete([self] {
        PlasterController* plaster = self.Get();
        if (!plaster) return;
        engine::Weak<engine::GameObject> object(&plaster->gameObject());
        engine::Tween::MoveLocalX(plaster->gameObject(), plaster->_exitX, plaster->_exitSeconds)
            .SetEase(engine::EaseType::InBack)
            .SetOnComplete([object] {
              if (engine::GameObject* o = object.Get()) o->SetActive(false);
            });
      });
}

void PlasterController::ReportWiring(Common::WiringReport& report) {
  report.Need("_genericInputHandler", static_cast<bool>(_genericInputHandler));
  report.Need("_animator", static_cast<bool>(_animator));
}

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
