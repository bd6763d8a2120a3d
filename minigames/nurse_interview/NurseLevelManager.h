#pragma once
// One interview, the root of a level template: after the nurse's greeting it
// shows each phase's lines on the answer buttons, reports a stage for each
// answer, lets the nurse reply, and when no phase is left ends the game.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

class Interaction;
class NurseBehaviour;
class NurseButtonHandler;
class NurseInteractionContainer;
class NurseInterviewMinigameManager;
struct ButtonInfo;

class NurseLevelManager : public engine::Component, public Common::WiredComponent {
 public:
  NurseLevelManager() : Component(NoUpdates{}) {}

  engine::Weak<NurseBehaviour> _nurseBehaviour;
  std::vector<engine::Weak<NurseButtonHandler>> _nurseButtonHandlers;
  engine::Weak<engine::GameObject> _buttonsParent;
  engine::Weak<NurseInteractionContainer> _interactionContainer;
  Interaction* _currentInteraction = nullptr;
  int _currentOrder = 0;
  engine::Weak<NurseInterviewMinigameManager> _nurseManager;
  bool _isLast = false;

  // The phase on screen; none before the first and after the last.
  Interaction* GetCurrentInteraction() const;

  void Init(NurseInterviewMinigameManager& manager);
  void SetCurrentInteraction();
  void InitButtons();
  void DisposeButtons();
  void OnButtonClicked(ButtonInfo info);
  void Dispose();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void HearButtons(bool on);
};

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
