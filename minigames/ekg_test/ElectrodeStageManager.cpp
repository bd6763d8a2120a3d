/*
 * Counts attachments and raises OnStageCompleted once the count reaches the number of listed
 * electrodes. Initialize must run once, after the list is filled and before the first contact, or
 * attachments would be missed or counted twice.
 */
#include "minigames/ekg_test/ElectrodeStageManager.h"

#include "platform/engine/Log.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

void ElectrodeStageManager::Initialize() {
  if (_electrodes.empty()) engine::Debug::LogError("EKGtest ElectrodeStageManager: the level has no electrodes");
  for (const auto& electrode : _electrodes)
    if (ElectrodeBehaviour* e = electrode.Get()) e->OnAttached.Add(this, &ElectrodeStageManager::OnElectrodeAttached);
}

void ElectrodeStageManager::OnElectrodeAttached() {
  ++_electrodeAttached;
  // With four electrodes listed, the fourth attachment completes the stage.
  if (_electrodeAttached >= static_cast<int>(_electrodes.size())) OnStageCompleted.Raise();
  // The attached electrode stops following the drag target.
  if (ElectrodeController* controller = _electrodeController.Get()) controller->SetDragEnabled(false);
}

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
