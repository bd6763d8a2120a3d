/*
 * Adds up drag products into a motion time that drives the band's animation, its ticks and its
 * completion. Initialize must run first, as it subscribes OnDrag once the entrance has ended;
 * Dispose undoes that subscription.
 */
#include "minigames/nail_remove/PlasterBandBehaviour.h"

#include <cmath>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/ToolSlide.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

using MiniGameSystem::Managers::VibrationManager;

void PlasterBandBehaviour::Initialize() {
  engine::Weak<PlasterBandBehaviour> self(this);
  Common::SlideIn(gameObject(), _slideIn, [self] {
    if (!self) return;
    if (GenericInputHandler* input = self->_genericInputHandler.Get())
      input->OnDrag.Add(self.Get(), &PlasterBandBehaviour::OnDrag);
  });
}

void PlasterBandBehaviour::OnDrag(engine::PointerEventData& data) {
  const engine::Vector2 delta = data.delta;
  const bool sideways = _direction == PlasterDirection::Left ? delta.x > 0.0f : delta.x < 0.0f;
  // For Left, a delta of (4, -5) with a step of 0.001 adds 0.02. A drag in another direction adds
  // nothing and takes nothing back.
  if (delta.y < 0.0f && sideways) _motionTime += _stepSize * std::fabs(delta.x * delta.y);
  SetPlasterMotionTime();
}

void PlasterBandBehaviour::SetPlasterMotionTime() {
  if (engine::Animator* animator = _animator.Get())
    animator->SetFloat(MotionTimeParameter, engine::Clamp01(_motionTime));
  // Progress since the last tick is compared, so small drags combine into one tick.
  if (_motionTime - _lastMotionTime > _tickStep) {
    _lastMotionTime = _motionTime;
    VibrationManager::TransientVibration(_tickIntensity, _tickSharpness);
  }
  if (_motionTime >= _doneAt) {
    VibrationManager::Vibrate(engine::sdk::HapticTypes::LightImpact);
    // The animator keeps the last value written.
    _motionTime = 1.0f;
    // Listeners already read a MotionTime of 1 here.
    OnPlasterCompleted.Raise();
    // No flag marks the band as done: ending the subscription is what stops later drags from
    // completing it again.
    Dispose();
  }
}

void PlasterBandBehaviour::Dispose() {
  if (GenericInputHandler* input = _genericInputHandler.Get())
    input->OnDrag.Remove(this, &PlasterBandBehaviour::OnDrag);
}

void PlasterBandBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_genericInputHandler", static_cast<bool>(_genericInputHandler));
  report.Need("_animator", static_cast<bool>(_animator));
}

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
