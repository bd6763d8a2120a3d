/*
 * Turns drags into a plunger push while it is connected to the input, between Initialize and
 * Dispose. Each accepted drag moves the plunger, lowers the liquid's shape weight and the bar, and
 * passes the weight on through Fill. The plunger's position, not the liquid's weight, decides when
 * the syringe counts as empty.
 */
#include "minigames/serum_creation/InjectionController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

using MiniGameSystem::Managers::VibrationManager;

void InjectionController::SetBarFill(float value) {
  if (engine::SpriteRenderer* bar = _progressBar.Get()) bar->material().SetFloat(Common::FillProperty, value);
}

// Call it once per injection and pair it with Dispose, which removes the listener added here. It
// rearms the empty signal but not the first-touch one.
void InjectionController::Initialize() {
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Add(this, &InjectionController::PushMovingPart);
  _isFinished = false;
  SetBarFill(1.0f);
  if (engine::SpriteRenderer* bar = _progressBar.Get())
    engine::Tween::Scale(bar->gameObject(), {_progressBarScale.x, _progressBarScale.y, 0.0f}, _progressBarTime)
        .SetEase(engine::EaseType::OutBack);
}

void InjectionController::PushMovingPart(engine::PointerEventData& data) {
  if (data.delta.y < 0.0f) return;  // only upward swipes push
  engine::GameObject* plunger = _movingPart.Get();
  if (plunger) {
    engine::Vector3 p = plunger->transform().localPosition();
    // Pushing in lowers the local y, so an upward delta is subtracted; _yMin is the fully pushed
    // end.
    p.y = engine::Clamp(p.y - data.delta.y * _stepSize, _yMin, _yMax);
    plunger->transform().SetLocalPosition(p);
  }
  if (engine::SkinnedMeshRenderer* liquid = _liquidMesh.Get()) {
    // The weight runs from 100, full, to 0: at 40 the bar shows 0.4 while Fill carries 40.
    const float w = engine::Clamp(liquid->GetBlendShapeWeight(0) - _blendShapeValue * data.delta.y, 0.0f, 100.0f);
    liquid->SetBlendShapeWeight(0, w);
    SetBarFill(w / 100.0f);
    Fill.Raise(w);
  }
  VibrationManager::TransientVibration(transientIntensity, transientSharpness);
  // Drags keep coming after the plunger reaches its end, so the flag limits the signal to one per
  // Initialize.
  if (plunger && plunger->transform().localPosition().y <= _yMin && !_isFinished) {
    if (engine::SpriteRenderer* bar = _progressBar.Get())
      engine::Tween::Scale(bar->gameObject(), engine::kZero, _progressBarTime);
    SyringeIsEmpty.Raise();
    // Set after the event, so a listener that called Initialize directly would have its reset
    // overwritten; the flow calls it later instead.
    _isFinished = true;
  }
  // Raised once in the component's life, as Initialize leaves this flag alone.
  if (_firstTimeTouched) {
    TouchedScreen.Raise();
    _firstTimeTouched = false;
  }
}

void InjectionController::Dispose() {
  if (GenericInputHandler* input = _inputManager.Get())
    input->OnDrag.Remove(this, &InjectionController::PushMovingPart);
}

void InjectionController::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputManager", static_cast<bool>(_inputManager));
  report.Need("_movingPart", static_cast<bool>(_movingPart));
  report.Need("_liquidMesh", static_cast<bool>(_liquidMesh));
  report.Need("_progressBar", static_cast<bool>(_progressBar));
}

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
