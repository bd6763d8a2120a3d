/*
 * Moves the saw from one cut area to the next and switches its running state with the touch.
 * StartSawOnStage sets the drag bounds and tweens the saw into place; for area 0 the input is
 * subscribed once that move completes, and from then on select and release lead to StartSaw and
 * StopSaw. The shared isSawOn tells the cut points whether contact counts. Dispose takes the
 * subscriptions back and sends the saw away.
 */
#include "minigames/plaster_removal/SawController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/plaster_removal/MasterController.h"
#include "minigames/plaster_removal/SawAreaCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

using Common::DragAxes;
using Common::DragSpace;
using MiniGameSystem::Managers::VibrationManager;

SawController::SawController()
    : DragToolController(DragAxes::Two(DragSpace::Local, DragAxes::Axis::X, 1.0f, DragAxes::Axis::Z, 1.0f)) {
  // Smoothing runs whenever the component is enabled.
  _smoothEveryFrame = true;
}

void SawController::StartSawOnStage(int index) {
  // The index is checked before anything is written, so a bad one leaves the current area and its
  // bounds as they were. With 3 entries, 0 to 2 pass.
  if (index < 0 || index >= static_cast<int>(SawStageInfos.size())) {
    engine::Debug::LogErrorFormat("SawController: no stage info for area {}", index);
    return;
  }
  currentSawIndex = index;
  const SawStageInfo& info = SawStageInfos[static_cast<std::size_t>(index)];
  _xMin = info.clampXMin;
  _xMax = info.clampXMax;
  _yMin = info.clampYMin;
  _yMax = info.clampYMax;
  SetEnabled(true);
  engine::GameObject* saw = _movingObject.Get();
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!saw || !target) return;
  engine::Tween::RotateLocal(*saw, info.startRot, _toStartSeconds);
  engine::Tween::MoveLocal(*saw, info.startPos, _toStartSeconds);
  engine::Weak<SawController> self(this);
  // The drag target travels to the same start position as the saw in the same time, so both arrive
  // together. The weak self covers a controller that is destroyed before the tween completes.
  engine::Tween::MoveLocal(target->gameObject(), info.startPos, _toStartSeconds).SetOnComplete([self, index] {
    SawController* controller = self.Get();
    if (!controller || index != 0) return;
    // The finger is taken once; later areas keep these subscriptions.
    controller->UseValues(controller->_freeStepsize, controller->_freeSensivity);
    if (GenericInputHandler* input = controller->_inputManager.Get()) {
      input->OnDrag.Add(static_cast<DragToolController*>(controller), &DragToolController::Move);
      input->OnSelect.Add(controller, &SawController::OnObjectSelected);
      input->OnRelease.Add(controller, &SawController::OnObjectRelease);
    }
  });
}

void SawController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  MasterController::isFingerDown = true;
  // A touch outside an area only records the finger; the saw stays off.
  if (SawAreaCollider::isSawInside) StartSaw();
}

void SawController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  MasterController::isFingerDown = false;
  StopSaw();
}

void SawController::StartSaw() {
  isSawOn = true;
  SetRunning(true);
  VibrationManager::ContinuousHaptic(_hapticIntensity, _hapticSharpness, _hapticSeconds, this, true);
  // Cutting has its own step size and sensitivity; StopSaw puts the free ones back.
  UseValues(_cuttingStepsize, _cuttingSensivity);
  if (engine::paint::PaintBrush* brush = painter.Get()) brush->SetEnabled(true);
  if (engine::ParticleSystem* spray = sprayParticle.Get()) spray->Play();
}

void SawController::StopSaw() {
  isSawOn = false;
  SetRunning(false);
  UseValues(_freeStepsize, _freeSensivity);
  VibrationManager::StopContinuousHaptic();
  if (engine::paint::PaintBrush* brush = painter.Get()) brush->SetEnabled(false);
  if (engine::ParticleSystem* spray = sprayParticle.Get()) spray->Stop();
}

void SawController::SetRunning(bool on) {
  // Either blade may be missing; the other is still switched.
  for (engine::Animator* blade : {sawAnimator.Get(), sawAnimator2.Get()})
    if (blade) blade->SetEnabled(on);
}

void SawController::UseValues(float stepSize, float sensitivity) {
  _stepSize = stepSize;
  _sensitivity = sensitivity;
}

// Each removal names the same object pointer and member as its subscription in StartSawOnStage,
// base cast included, so that the two match.
void SawController::Dispose() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Remove(static_cast<DragToolController*>(this), &DragToolController::Move);
    input->OnSelect.Remove(this, &SawController::OnObjectSelected);
    input->OnRelease.Remove(this, &SawController::OnObjectRelease);
  }
  // The last area can end with the finger still down, and the release no longer reaches StopSaw
  // once unsubscribed, so the haptic is stopped here.
  VibrationManager::StopContinuousHaptic();
  engine::GameObject* saw = _movingObject.Get();
  if (saw) {
    // The saw object may be destroyed during the exit tween, so the callback holds it weakly and
    // hides it only if it still exists.
    engine::Weak<engine::GameObject> gone(saw);
    engine::Tween::MoveX(*saw, _exitWorldX, _exitSeconds).SetOnComplete([gone] {
      if (engine::GameObject* object = gone.Get()) object->SetActive(false);
    });
  }
  SetEnabled(false);
}

void SawController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("sprayParticle", static_cast<bool>(sprayParticle));
  report.Need("sawAnimator", static_cast<bool>(sawAnimator));
  report.Need("sawAnimator2", static_cast<bool>(sawAnimator2));
  report.Need("painter", static_cast<bool>(painter));
  report.Need("SawStageInfos", !SawStageInfos.empty());
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
