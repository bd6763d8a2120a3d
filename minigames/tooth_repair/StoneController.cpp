/*
 * Listens to every stone that resolves and keeps the tally that IsAllStonesFound compares with the
 * total; Init must run before Activate because it disarms the stones.
 */
#include "minigames/tooth_repair/StoneController.h"

#include "minigames/tooth_repair/Controller.h"
#include "minigames/tooth_repair/StoneBehaviour.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

void StoneController::Init() {
  _currentStoneCount = 0.0f;
  _totalStoneCount = static_cast<float>(_stoneBehaviours.size());
  for (const auto& stone : _stoneBehaviours) {
    StoneBehaviour* s = stone.Get();
    if (!s) continue;
    s->Init();
    s->OnStoneFound.Add(this, &StoneController::OnToothStoneFound);
  }
}

void StoneController::Activate() {
  for (const auto& stone : _stoneBehaviours)
    if (StoneBehaviour* s = stone.Get()) s->Activate();
}

void StoneController::OnToothStoneFound() {
  // Counted before the controller is told, so IsAllStonesFound already includes this stone when
  // OnStoneRemoved runs.
  _currentStoneCount += 1.0f;
  if (Controller* controller = Controller::Instance()) controller->OnStoneRemoved();
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
