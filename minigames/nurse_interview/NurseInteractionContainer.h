#pragma once
// The interview's phases: each Interaction holds one answer line per button,
// and the container numbers them in play order (from 1) and finds them by that
// number.
#include <functional>
#include <map>
#include <vector>

#include "minigames/nurse_interview/NurseInterviewSettings.h"
#include "platform/engine/Component.h"

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

class Interaction {
 public:
  std::vector<ButtonInfo> buttonInfos;

  int PhaseOrder() const { return _phaseOrder; }
  void SetOrder(int order) { _phaseOrder = order; }

 private:
  int _phaseOrder = 0;
};

class NurseInteractionContainer : public engine::Component {
 public:
  NurseInteractionContainer() : Component(NoUpdates{}) {}

  std::vector<Interaction> _interactions;

  int InteractionCount() const { return static_cast<int>(_interactions.size()); }
  // Numbers the phases and enters them by number; then `onComplete`, when there is one.
  void Init(const std::function<void()>& onComplete);
  // None when no phase has that number.
  Interaction* GetInteraction(int order);

 private:
  std::map<int, Interaction*> _interactionsDict;
};

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
