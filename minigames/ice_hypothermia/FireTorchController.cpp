/*
 * Switches the torch between lit and out. Touch events and the arrival of the tool all lead to
 * Light or PutOut, which set the flag, flame, brush and collider together so that they agree. Both
 * can run with parts unassigned, because each reference is checked before use.
 */
#include "minigames/ice_hypothermia/FireTorchController.h"

#include "core/feedback/VibrationManager.h"
#include "core/input/GenericInputHandler.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

using MiniGameSystem::Managers::VibrationManager;

void FireTorchController::OnArrived() {
  // The touch is polled here because a press made before the arrival may have had no tool to
  // select.
  GenericInputHandler* input = _inputManager.Get();
  if (input && input->IsFingerTouching()) Light();
}

void FireTorchController::OnObjectSelected(engine::PointerEventData& /*data*/) { Light(); }

void FireTorchController::OnObjectRelease(engine::PointerEventData& /*data*/) { PutOut(); }

void FireTorchController::Light() {
  _lit = true;
  if (engine::ParticleSystem* fire = _fire.Get()) fire->Play();
  if (engine::paint::PaintBrush* painter = _painter.Get()) painter->SetEnabled(true);
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
  VibrationManager::TransientVibration(_litIntensity, _litSharpness);
}

void FireTorchController::PutOut() {
  _lit = false;
  if (engine::ParticleSystem* fire = _fire.Get()) fire->Stop();
  if (engine::paint::PaintBrush* painter = _painter.Get()) painter->SetEnabled(false);
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  VibrationManager::TransientVibration(_outIntensity, _outSharpness);
}

void FireTorchController::ReportWiring(Common::WiringReport& report) {
  // This override replaces the base report, so the drag tool's own references have to be added
  // explicitly.
  DragTool::ReportWiring(report);
  report.Need("_fire", static_cast<bool>(_fire));
  report.Need("_painter", static_cast<bool>(_painter));
  report.Need("_collider", static_cast<bool>(_collider));
}

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
