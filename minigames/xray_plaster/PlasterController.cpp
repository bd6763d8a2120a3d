/*
 * Plays the bandage section between Control_Enabled and Control_Disabled, which add and remove the
 * same tap listener and frame update. The follower's percent drives both visuals: each update
 * passes it to the tube and to the roll's blend shape. The follower's speed also serves as the
 * state, where zero means waiting for a tap; SetFollowerSpeedZero enters that state and OnTap
 * leaves it. Reaching the path's end is passed on to the Controller, which closes the section.
 */
#include "minigames/xray_plaster/PlasterController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/xray_plaster/Controller.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

using engine::sdk::HapticTypes;
using MiniGameSystem::Managers::VibrationManager;

void PlasterController::Control_Enabled() {
  // The roll is built inactive with its speed already set, so activating it is what starts the
  // movement.
  if (engine::spline::SplineFollower* follower = _follower.Get()) follower->gameObject().SetActive(true);
  if (GenericInputHandler* input = _inputHandler.Get()) {
    input->gameObject().SetActive(true);
    input->OnSelect.Add(this, &PlasterController::OnTap);
  }
  OnUpdate.Add(this, &PlasterController::Control_Update);
}

void PlasterController::Control_Disabled() {
  if (GenericInputHandler* input = _inputHandler.Get()) input->OnSelect.Remove(this, &PlasterController::OnTap);
  OnUpdate.Remove(this, &PlasterController::Control_Update);
}

void PlasterController::Control_Update() {
  const engine::spline::SplineFollower* follower = _follower.Get();
  if (!follower) return;
  const double p = follower->Percent();
  // At percent 0.25 the tube shows the first quarter of the path, ending where the roll is, and
  // the roll's blend weight becomes 25.
  if (engine::spline::SplineTube* tube = _tubeGenerator.Get()) tube->SetClipRange(0.0, p);
  SetRollBlend(p);
}

void PlasterController::SetRollBlend(double percent) {
  if (engine::SkinnedMeshRenderer* roll = _rollRenderer.Get())
    roll->SetBlendShapeWeight(0, static_cast<float>(percent * 100.0));
}

void PlasterController::OnTap(engine::PointerEventData& /*data*/) {
  engine::spline::SplineFollower* follower = _follower.Get();
  // Taps count only while the roll waits, so tapping during a roll neither vibrates nor changes
  // the speed.
  if (!follower || follower->followSpeed != 0.0f) return;
  follower->followSpeed = _followerSpeed;
  if (engine::GameObject* prompt = _followerIndicatorObject.Get()) prompt->SetActive(false);
  VibrationManager::Vibrate(HapticTypes::HeavyImpact);
}

void PlasterController::SetFollowerSpeedZero() {
  VibrationManager::Vibrate(HapticTypes::Failure);
  if (engine::GameObject* prompt = _followerIndicatorObject.Get()) prompt->SetActive(true);
  if (engine::spline::SplineFollower* follower = _follower.Get()) follower->followSpeed = 0.0f;
}

void PlasterController::OnFollowerReachedFinish() {
  if (Controller* controller = Controller::Instance()) controller->OnPlasterSectionFinished();
}

void PlasterController::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputHandler", static_cast<bool>(_inputHandler));
  report.Need("_follower", static_cast<bool>(_follower));
  report.Need("_tubeGenerator", static_cast<bool>(_tubeGenerator));
  report.Need("_rollRenderer", static_cast<bool>(_rollRenderer));
  report.Need("_followerIndicatorObject", static_cast<bool>(_followerIndicatorObject));
}

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
