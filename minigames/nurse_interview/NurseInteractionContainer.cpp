/*
 * Numbers the phases by their place in the list and looks them up by that number.
 */
#include "minigames/nurse_interview/NurseInteractionContainer.h"

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

void NurseInteractionContainer::Init(const std::function<void()>& onComplete) {
  _interactionsDict.clear();
  for (std::size_t i = 0; i < _interactions.size(); ++i) {
    Interaction& interaction = _interactions[i];
    interaction.SetOrder(static_cast<int>(i) + 1);
    // The map points into _interactions, so a change to that list needs another Init. Index 0 is
    // entered as phase 1.
    _interactionsDict[interaction.PhaseOrder()] = &interaction;
  }
  if (onComplete) onComplete();
}

Interaction* NurseInteractionContainer::GetInteraction(int order) {
  const auto it = _interactionsDict.find(order);
  return it == _interactionsDict.end() ? nullptr : it->second;
}

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
