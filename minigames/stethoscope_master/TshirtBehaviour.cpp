/*
 * Turns vertical drags into the shirt's lift and runs the hint hand beside it. Start subscribes
 * two handlers to the same drag event: OnDrag stays until the shirt is fully up, DisableTutorial
 * only until the first drag. Delayed calls and tweens hold weak handles, so one that fires after
 * the component is gone does nothing.
 */
#include "minigames/stethoscope_master/TshirtBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

using MiniGameSystem::Managers::VibrationManager;

void TshirtBehaviour::Start() {
  if (GenericInputHandler* input = _genericInputHandler.Get()) {
    input->OnDrag.Add(this, &TshirtBehaviour::OnDrag);
    input->OnDrag.Add(this, &TshirtBehaviour::DisableTutorial);
  }
  engine::Weak<TshirtBehaviour> self(this);
  // The id is kept so that an early drag can cancel the call.
  _showHand = engine::Tween::DelayedCall(gameObject(), _hintDelay, [self] {
                if (TshirtBehaviour* shirt = self.Get()) shirt->ShowHand(true);
              }).Id();
}

// Unsubscribes itself first, so it runs for one drag only. The hand is hidden after a delay, not
// at once.
void TshirtBehaviour::DisableTutorial(engine::PointerEventData& /*data*/) {
  if (GenericInputHandler* input = _genericInputHandler.Get())
    input->OnDrag.Remove(this, &TshirtBehaviour::DisableTutorial);
  // A drag before the hand has shown keeps it from showing: else it would stay up for good.
  engine::Tween::Cancel(gameObject(), _showHand);
  engine::Weak<TshirtBehaviour> self(this);
  engine::Tween::DelayedCall(gameObject(), _hintHideDelay, [self] {
    if (TshirtBehaviour* shirt = self.Get()) shirt->ShowHand(false);
  });
}

void TshirtBehaviour::OnDrag(engine::PointerEventData& data) {
  // With a step size of 0.5, a drag of 40 upwards adds 20; dragging down lowers the shirt again,
  // never below 0.
  _blendValue = engine::Clamp(_blendValue + data.delta.y * _stepSize, 0.0f, Up);
  Apply(_blendValue);
  // The mark only moves up. With a threshold of 10 and a pulse at 12, sinking to 5 and rising
  // again stays silent until the value passes 22.
  if (_blendValue > 0.0f && _blendValue - _lastBlendValue > _threshold) {
    _lastBlendValue = _blendValue;
    VibrationManager::TransientVibration(_hapticIntensity, _hapticSharpness);
  }
  // The clamp makes the value exactly Up at the top, so this comparison is reliable.
  if (_blendValue < Up) return;
  OnCompleted.Raise();
  if (GenericInputHandler* input = _genericInputHandler.Get()) input->OnDrag.Remove(this, &TshirtBehaviour::OnDrag);
}

// Animates only the blend shape; _blendValue keeps its last value.
void TshirtBehaviour::PullDown() {
  engine::Weak<TshirtBehaviour> self(this);
  engine::Tween::Value(gameObject(), Up, 0.0f, _pullDownSeconds).SetOnUpdate([self](float value) {
    if (TshirtBehaviour* shirt = self.Get()) shirt->Apply(value);
  });
}

void TshirtBehaviour::Apply(float value) {
  if (engine::SkinnedMeshRenderer* shirt = _tshirt.Get()) shirt->SetBlendShapeWeight(LiftShape, value);
}

void TshirtBehaviour::ShowHand(bool shown) {
  if (engine::Animator* hand = _tutorialHand.Get()) hand->gameObject().SetActive(shown);
}

void TshirtBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_tshirt", static_cast<bool>(_tshirt));
  report.Need("_genericInputHandler", static_cast<bool>(_genericInputHandler));
  report.Need("_tutorialHand", static_cast<bool>(_tutorialHand));
}

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
