/*
 * Runs the scene as a chain of one-way steps. Init connects the drag and the device's trigger, the
 * trigger reports its ratio to OnXRayTriggerCounterRise, and a full ratio ends the scan and
 * schedules the bandage section. The end of the bandage path comes back through
 * OnPlasterSectionFinished. Two flags keep repeated reports from ending the scan or the game
 * twice. Init has to run first: it publishes the instance the other scripts look up and picks the
 * patient that the later steps act on.
 */
#include "minigames/xray_plaster/Controller.h"

#include "core/config/MiniGameTypes.h"
#include "core/feedback/VibrationManager.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/xray_plaster/CameraController.h"
#include "minigames/xray_plaster/PlasterController.h"
#include "minigames/xray_plaster/XRayController.h"
#include "minigames/xray_plaster/XRayDeviceTrigger.h"
#include "minigames/xray_plaster/XRayVisual.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

using engine::sdk::HapticTypes;
using MiniGameSystem::GameData::MiniGameTypes;
using MiniGameSystem::Managers::GameDataManager;
using MiniGameSystem::Managers::VibrationManager;

namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get(); o && o->activeSelf() != active) o->SetActive(active);
}

void Trigger(const engine::Weak<engine::Animator>& animator, std::string_view name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace

void Controller::Init(int /*levelIndex*/) {
  // Published before the trigger is enabled below, because TriggerStay_Enabled takes its
  // controller from Instance().
  statics->_instance = this;
  const bool rewarded = GameDataManager::GetSelectedRewardedItem(MiniGameTypes::XRayPlaster) == 1;
  SetActive(_standardCharacter, !rewarded);
  SetActive(_rewardedCharacter, rewarded);
  // The later steps use only these two picks, so they work the same for either patient.
  _patientAnimator = rewarded ? _rewardedAnimator : _standardAnimator;
  _plasterParentOnEnd = rewarded ? _rewardedPlasterParentOnEnd : _standardPlasterParentOnEnd;

  XRayController* device = _xRayController.Get();
  // Activated before drags are connected, so that the first drag adds to the device's starting
  // position and not to zero.
  if (device) device->Control_Activate();
  if (GenericInputHandler* input = _genericInputHandler.Get(); input && device)
    input->OnDrag.Add(device, &XRayController::Control_OnDrag);
  if (Triggers::XRayDeviceTrigger* trigger = _xRayDeviceTrigger.Get()) trigger->TriggerStay_Enabled();
}

void Controller::OnXRayTriggerCounterRise(float ratio) {
  if (_xRayCounterFull) return;
  XRayVisual* visual = _xRayVisual.Get();
  // With a target of 60 steps, step 59 reports about 0.98 and only moves the bar, while step 60
  // reports 1.0 and ends the scan. The flag is set before the section is closed, so a further
  // report returns at the top.
  if (ratio >= 1.0f) {
    _xRayCounterFull = true;
    if (visual) visual->BarSet(1.0f);
    OnXraySectionFinished();
    return;
  }
  if (visual) {
    visual->BarSet(ratio);
    visual->DeviceOnTargetAnim();
  }
}

void Controller::OnXraySectionFinished() {
  if (Triggers::XRayDeviceTrigger* trigger = _xRayDeviceTrigger.Get()) trigger->TriggerStay_Disabled();
  XRayController* device = _xRayController.Get();
  if (device) device->Control_DeActivate();
  if (GenericInputHandler* input = _genericInputHandler.Get()) {
    if (device) input->OnDrag.Remove(device, &XRayController::Control_OnDrag);
    // The scan's touch area goes off as a whole; the bandage section turns on its own area in
    // Control_Enabled.
    input->gameObject().SetActive(false);
  }
  if (Triggers::XRayTargetTrigger* target = _xRayTargetTrigger.Get()) target->gameObject().SetActive(false);
  Trigger(_patientAnimator, WalkTrigger);
  if (CameraController* camera = _cameraController.Get()) camera->Anim_XRayFinished();
  VibrationManager::Vibrate(HapticTypes::Success);
  // The delay, 1.4 by default, leaves time for the walk and the camera turn triggered above before
  // the roll appears.
  Common::After(*this, _plasterStartDelay, [](Controller& c) { c.OnPlasterSectionStarted(); });
}

void Controller::OnPlasterSectionStarted() {
  if (PlasterController* plaster = _plasterController.Get()) plaster->Control_Enabled();
  VibrationManager::Vibrate(HapticTypes::Success);
}

void Controller::OnPlasterSectionFinished() {
  // The follower says so once per arrival; the game ends once.
  if (_plasterFinished) return;
  _plasterFinished = true;
  if (PlasterController* plaster = _plasterController.Get()) {
    // Hides the roll and the laid bandage together, as both are children of this object; the
    // patient's finished plaster takes their place below. The tap listener sits on a touch area
    // outside this object, so Control_Disabled still has to remove it.
    plaster->gameObject().SetActive(false);
    plaster->Control_Disabled();
  }
  if (engine::Transform* finished = _plasterParentOnEnd.Get()) finished->gameObject().SetActive(true);
  if (CameraController* camera = _cameraController.Get()) camera->Anim_PlasterFinished();
  Trigger(_patientAnimator, FinishTrigger);
  // Only OnFinish waits for the delay, 1.5 by default; OnStageCompleted goes out at once, so the
  // stage is reported before the game finishes.
  Common::After(*this, _finishDelay, [](Controller& c) { c.OnFinish.Raise(); });
  OnStageCompleted.Raise();
  VibrationManager::Vibrate(HapticTypes::Success);
}

// Both patients' references are listed, not just those in use, because the choice between them is
// made only in Init.
void Controller::ReportWiring(Common::WiringReport& report) {
  report.Need("_gameCamera", static_cast<bool>(_gameCamera));
  report.Need("_genericInputHandler", static_cast<bool>(_genericInputHandler));
  report.Need("_xRayController", static_cast<bool>(_xRayController));
  report.Need("_xRayVisual", static_cast<bool>(_xRayVisual));
  report.Need("_xRayDeviceTrigger", static_cast<bool>(_xRayDeviceTrigger));
  report.Need("_xRayTargetTrigger", static_cast<bool>(_xRayTargetTrigger));
  report.Need("_plasterController", static_cast<bool>(_plasterController));
  report.Need("_cameraController", static_cast<bool>(_cameraController));
  report.Need("_standardCharacter", static_cast<bool>(_standardCharacter));
  report.Need("_standardAnimator", static_cast<bool>(_standardAnimator));
  report.Need("_standardPlasterParentOnEnd", static_cast<bool>(_standardPlasterParentOnEnd));
  report.Need("_rewardedCharacter", static_cast<bool>(_rewardedCharacter));
  report.Need("_rewardedAnimator", static_cast<bool>(_rewardedAnimator));
  report.Need("_rewardedPlasterParentOnEnd", static_cast<bool>(_rewardedPlasterParentOnEnd));
}

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
