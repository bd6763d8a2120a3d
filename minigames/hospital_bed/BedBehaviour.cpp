/*
 * Runs one bed from its targets to its exit. Initialize sets the targets, then subscribes to the
 * sections and enables them; their repeated reports reach OnAdjusted, which schedules Complete
 * once all of them fit. Complete pays the score and calls Dispose, which detaches the sections,
 * raises OnCompleted and starts the exit. _stageCompleted guards the wait before Complete,
 * _levelCompleted the time after Dispose.
 */
#include "minigames/hospital_bed/BedBehaviour.h"

#include <string>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/hospital_bed/AdjustableBedPart.h"
#include "minigames/hospital_bed/BedIndex.h"
#include "minigames/hospital_bed/HospitalBedMinigameManager.h"
#include "minigames/hospital_bed/MovablePart.h"
#include "minigames/hospital_bed/PatientBehaviour.h"
#include "minigames/hospital_bed/UIBedPosition.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

using MiniGameSystem::Managers::VibrationManager;

void BedBehaviour::Initialize(int levelIndex) {
  if (UIBedPosition* picture = _uiBedPosition.Get()) picture->Initialize(levelIndex);
  SetTargetPosition();
  for (const TargetPositionConfig& config : TargetPositionConfigs) {
    AdjustableBedPart* part = config.BedPart.Get();
    if (!part) continue;
    part->OnAdjusted.Add(this, &BedBehaviour::OnAdjusted);
    part->SetEnabled(true);
    // Without the middle, a movable section is disabled and so sends no reports; ForceAdjusted
    // makes OnAdjusted pass over it, or the bed could not complete.
    if (!_includeMiddle && engine::ComponentCast<MovablePart>(part)) {
      part->SetEnabled(false);
      part->ForceAdjusted = true;
    }
  }
}

void BedBehaviour::SetTargetPosition() {
  if (_levelCompleted) return;
  for (const TargetPositionConfig& config : TargetPositionConfigs) {
    AdjustableBedPart* part = config.BedPart.Get();
    if (!part) continue;
    // With an empty list the section keeps the TargetPoint it had.
    if (const auto index = BedIndex(_configIndex, config.TargetPoints.size(), "BedBehaviour target points"))
      part->TargetPoint = config.TargetPoints[*index];
    part->Adjusted = false;
  }
  _stageCompleted = false;
}

void BedBehaviour::OnAdjusted() {
  // Fitting sections go on reporting every frame during the delay, and this keeps a second
  // Complete from being scheduled.
  if (_stageCompleted) return;
  for (const TargetPositionConfig& config : TargetPositionConfigs) {
    const AdjustableBedPart* part = config.BedPart.Get();
    // One section that neither fits nor is forced ends the check; a later report tries again.
    if (part && !part->Adjusted && !part->ForceAdjusted) return;
  }
  // From here the result stands: moving a section out of its fit during the delay does not cancel
  // Complete.
  _stageCompleted = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  Common::After(*this, _completeDelay, [](BedBehaviour& bed) { bed.Complete(); });
}

void BedBehaviour::Complete() {
  if (!_includeMiddle) {
    for (const TargetPositionConfig& config : TargetPositionConfigs) {
      if (auto* middle = engine::ComponentCast<MovablePart>(config.BedPart.Get())) {
        // The disabled middle section had no updates to tint it, so its material is changed in one
        // go.
        middle->ChangeMaterialImmediate();
        break;
      }
    }
  }
  if (HospitalBedMinigameManager* manager = HospitalBedMinigameManager::Instance.Get()) manager->GainScore(_score, {});
  if (UIBedPosition* picture = _uiBedPosition.Get()) picture->Iterate();
  // _levelCompleted is still false, so this clears the sections' Adjusted flags and
  // _stageCompleted. Dispose must follow in the same call, as it removes the handlers that could
  // otherwise complete the stage again.
  SetTargetPosition();
  Dispose();
}

void BedBehaviour::Dispose() {
  if (PatientBehaviour* patient = _patientBehaviour.Get()) patient->DisableRigs();
  for (const TargetPositionConfig& config : TargetPositionConfigs) {
    AdjustableBedPart* part = config.BedPart.Get();
    if (!part) continue;
    part->OnAdjusted.Remove(this, &BedBehaviour::OnAdjusted);
    part->Dispose();
    part->SetEnabled(false);
  }
  _levelCompleted = true;
  // Raised before the exit starts, so listeners act while the remote and the bed are still in
  // place.
  OnCompleted.Raise();
  Leave();
}

void BedBehaviour::Leave() {
  // The bed may be destroyed while the remote is still sliding out, so the callback holds it
  // weakly and then does nothing.
  engine::Weak<BedBehaviour> self(this);
  auto slideBedOut = [self] {
    BedBehaviour* bed = self.Get();
    if (!bed) return;
    engine::Weak<engine::GameObject> object(&bed->gameObject());
    engine::Tween::MoveX(bed->gameObject(), bed->_bedExitX, bed->_bedExitSeconds)
        .SetEase(engine::EaseType::InBack)
        .SetOnComplete([object] {
          if (object) object->SetActive(false);
        });
  };
  engine::GameObject* remote = _remote.Get();
  if (!remote) {
    // With no remote there is no tween to wait for, so the bed leaves at once.
    slideBedOut();
    return;
  }
  engine::Tween::MoveLocal(*remote, _remoteExit, _remoteExitSeconds)
      .SetEase(engine::EaseType::InBack)
      .SetOnComplete(slideBedOut);
}

void BedBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("TargetPositionConfigs", !TargetPositionConfigs.empty());
  for (std::size_t i = 0; i < TargetPositionConfigs.size(); ++i)
    report.Need("TargetPositionConfigs[" + std::to_string(i) + "].BedPart",
                static_cast<bool>(TargetPositionConfigs[i].BedPart));
  report.Need("_uiBedPosition", static_cast<bool>(_uiBedPosition));
  report.Need("_patientBehaviour", static_cast<bool>(_patientBehaviour));
  report.Need("_remote", static_cast<bool>(_remote));
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
