/*
 * Counts finds against the list size and passes the completion on as one event. Initialize must
 * run before Activate, because with a total still at 0 the first find would end the stage.
 */
#include "minigames/mri_machine/CollectableManager.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

void CollectableManager::Initialize() {
  _currentItemCount = 0.0f;
  _totalItemCount = static_cast<float>(_collectableList.size());
}

void CollectableManager::Activate() {
  for (const auto& weak : _collectableList) {
    if (CollectableBehaviour* item = weak.Get()) {
      item->OnItemFound.Add(this, &CollectableManager::OneMoreItemFound);
      item->Init();
    }
  }
}

void CollectableManager::Deactivate() {
  for (const auto& weak : _collectableList)
    if (CollectableBehaviour* item = weak.Get()) item->OnItemFound.Remove(this, &CollectableManager::OneMoreItemFound);
}

void CollectableManager::OneMoreItemFound() {
  _currentItemCount += 1.0f;
  // With five listed objects, the fifth find gives 5 >= 5.
  if (_currentItemCount >= _totalItemCount) OnCollectablesFound.Raise();
}

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
