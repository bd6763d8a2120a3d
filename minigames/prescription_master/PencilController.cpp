/*
 * Takes the pencil through each page: entrance, arrival, dragging with small haptic pulses, then
 * release and a move aside. OnArrived sets the baseline that OnMoved measures against, and
 * TakeControlFromUser ends the page. _stageCounter counts the pages ended and picks where the
 * pencil waits.
 */
#include "minigames/prescription_master/PencilController.h"

#include <cmath>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

using MiniGameSystem::Managers::VibrationManager;

PencilController::PencilController()
    : DragToolController(Common::DragAxes::Three(Common::DragSpace::Local, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f})) {
  _hasEntrance = true;
}

// The qualified call reaches the base entrance; a plain Initialize() would run the override below
// and skip it.
void PencilController::Starting() { DragToolController::Initialize(); }

void PencilController::Initialize() { TakeFinger(); }

void PencilController::OnArrived() {
  if (engine::GameObject* painter = _painter.Get()) painter->SetActive(true);
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
  if (const engine::Transform* target = _targetPosWithoutLerp.Get()) {
    _lastPositionX = target->localPosition().x;
    _lastPositionZ = target->localPosition().z;
  }
}

void PencilController::OnMoved(engine::PointerEventData& /*data*/) {
  const engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!target) return;
  const engine::Vector3 p = target->localPosition();
  // Each axis is tested alone: with a step of 0.01, moving 0.006 in x and 0.008 in z gives no
  // pulse. The stored position waits for a pulse, so slow drags still add up.
  if (std::fabs(p.z - _lastPositionZ) < _hapticStep && std::fabs(p.x - _lastPositionX) < _hapticStep) return;
  engine::Random& random = engine::Random::Shared();
  const float intensity = random.Range(_hapticIntensityMin, _hapticIntensityMax);
  const float sharpness = random.Range(_hapticSharpnessMin, _hapticSharpnessMax);
  VibrationManager::TransientVibration(intensity, sharpness);
  _lastPositionX = p.x;
  _lastPositionZ = p.z;
}

void PencilController::OnTriggerEnter(engine::Collider& /*other*/) { PenEdgeCollision.Raise(false); }

void PencilController::TakeControlFromUser() {
  ReleaseFinger();
  DragTool::_enabled = false;
  // By default the lift runs from 0 to 0.2 s, the sideways move from 0.25 to 0.75 s and the
  // descent from 5 to 5.5 s. The flow gives the pencil back for page two at 0.5 + 5 = 5.5 s, so
  // retime them together.
  if (_stageCounter == 0 || _stageCounter == 1) {
    engine::GameObject& pencil = gameObject();
    engine::Tween::MoveY(pencil, _liftY, _liftSeconds);
    engine::Tween::MoveLocal(pencil, _stageCounter == 0 ? _asideAfterFirst : _asideAfterSecond, _asideSeconds)
        .SetDelay(_asideDelay);
    engine::Tween::MoveLocalY(pencil, 0.0f, _downSeconds).SetDelay(_downDelay);
  }
  ++_stageCounter;
}

void PencilController::Dispose() {
  ReleaseFinger();
  DragTool::_enabled = false;
  engine::Tween::MoveLocalX(gameObject(), _disposeX, _disposeSeconds);
}

void PencilController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_collider", static_cast<bool>(_collider));
  report.Need("_painter", static_cast<bool>(_painter));
}

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
