/*
 * Runs one interview as a loop over its phases. Init sends the nurse in, and when her greeting
 * ends SetCurrentInteraction steps to the next phase and InitButtons shows its lines. A press goes
 * to OnButtonClicked, which hides the buttons and lets the nurse reply; her callback leads back to
 * SetCurrentInteraction. When no phase has the next number, Dispose stops listening and finishes
 * the game.
 */
#include "minigames/nurse_interview/NurseLevelManager.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/nurse_interview/NurseBehaviour.h"
#include "minigames/nurse_interview/NurseButtonHandler.h"
#include "minigames/nurse_interview/NurseInteractionContainer.h"
#include "minigames/nurse_interview/NurseInterviewMinigameManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

namespace {
constexpr float ButtonsSeconds = 0.15f;
}

Interaction* NurseLevelManager::GetCurrentInteraction() const {
  NurseInteractionContainer* container = _interactionContainer.Get();
  return container ? container->GetInteraction(_currentOrder) : nullptr;
}

void NurseLevelManager::Init(NurseInterviewMinigameManager& manager) {
  _nurseManager = &manager;
  _nurseButtonHandlers = manager.ButtonHandlers();
  _buttonsParent = manager.buttonsParent;
  // Has to come before the nurse starts: the lookup by number finds nothing until the container
  // has numbered its phases.
  if (NurseInteractionContainer* container = _interactionContainer.Get()) container->Init({});
  NurseBehaviour* nurse = _nurseBehaviour.Get();
  if (!nurse) return;
  engine::Weak<NurseLevelManager> self(this);
  nurse->InitNurse([self] {
    NurseLevelManager* level = self.Get();
    if (!level) return;
    level->SetCurrentInteraction();
    level->HearButtons(true);
  });
}

// The buttons belong to the manager and not to this level, so the level removes its handlers again
// when the interview ends.
void NurseLevelManager::HearButtons(bool on) {
  for (auto& handler : _nurseButtonHandlers) {
    NurseButtonHandler* button = handler.Get();
    if (!button) continue;
    if (on)
      button->OnButtonClick.Add(this, &NurseLevelManager::OnButtonClicked);
    else
      button->OnButtonClick.Remove(this, &NurseLevelManager::OnButtonClicked);
  }
}

void NurseLevelManager::SetCurrentInteraction() {
  _currentOrder += 1;
  NurseInteractionContainer* container = _interactionContainer.Get();
  Interaction* interaction = container ? container->GetInteraction(_currentOrder) : nullptr;
  // Running past the last phase is the normal end: with three phases, the step to number 4 finds
  // none.
  if (!interaction) {
    Dispose();
    return;
  }
  _currentInteraction = interaction;
  // Numbers start at 1, so the last phase's number equals the count. OnInteraction then plays the
  // happy or sad ending instead of a reply.
  if (interaction->PhaseOrder() == container->InteractionCount()) _isLast = true;
  if (interaction->buttonInfos.empty()) {
    // Nothing could be answered: the interview goes on without it.
    engine::Debug::LogErrorFormat("{}: phase {} has no answers; it is skipped", gameObject().name(), _currentOrder);
    // Moves on to the next number, so several empty phases in a row are passed over, and an empty
    // last phase ends the interview.
    SetCurrentInteraction();
    return;
  }
  InitButtons();
}

void NurseLevelManager::InitButtons() {
  const Interaction* interaction = _currentInteraction;
  if (!interaction) return;
  const std::size_t lines = interaction->buttonInfos.size();
  if (lines < _nurseButtonHandlers.size())
    engine::Debug::LogErrorFormat("{}: phase {} has {} answers for {} buttons; the others are hidden",
                                  gameObject().name(), _currentOrder, lines, _nurseButtonHandlers.size());
  for (std::size_t i = 0; i < _nurseButtonHandlers.size(); ++i) {
    NurseButtonHandler* button = _nurseButtonHandlers[i].Get();
    if (!button) continue;
    // Sets both states each time, so a button hidden in a shorter phase comes back in a longer
    // one.
    button->gameObject().SetActive(i < lines);
    if (i < lines) button->SetCurrentInfo(interaction->buttonInfos[i]);
  }
  engine::GameObject* parent = _buttonsParent.Get();
  if (!parent) return;
  engine::Weak<NurseLevelManager> self(this);
  // Presses are accepted once the buttons have fully opened, and just on those that have a line in
  // this phase.
  engine::Tween::Scale(*parent, engine::Vector3{1.0f, 1.0f, 1.0f}, ButtonsSeconds)
      .SetEase(engine::EaseType::OutBack)
      .SetOnComplete([self] {
        NurseLevelManager* level = self.Get();
        if (!level) return;
        for (auto& handler : level->_nurseButtonHandlers)
          if (NurseButtonHandler* button = handler.Get(); button && button->gameObject().activeSelf())
            button->Activate();
        MiniGameSystem::Managers::VibrationManager::Vibrate(engine::sdk::HapticTypes::Selection);
      });
}

void NurseLevelManager::DisposeButtons() {
  // Disabling comes first and takes effect at once, so a second press during the 0.15 s of
  // shrinking raises nothing.
  for (auto& handler : _nurseButtonHandlers)
    if (NurseButtonHandler* button = handler.Get()) button->Dispose();
  if (engine::GameObject* parent = _buttonsParent.Get())
    engine::Tween::Scale(*parent, engine::Vector3{0.0f, 0.0f, 0.0f}, ButtonsSeconds).SetEase(engine::EaseType::InBack);
}

void NurseLevelManager::OnButtonClicked(ButtonInfo info) {
  NurseInterviewMinigameManager* manager = _nurseManager.Get();
  // Every answer counts as a successful stage, whatever its mood; isHappy affects just the nurse's
  // ending.
  if (manager) manager->StageCompleted(true);
  DisposeButtons();
  NurseBehaviour* nurse = _nurseBehaviour.Get();
  if (!nurse || !_currentInteraction) return;
  engine::Weak<NurseLevelManager> self(this);
  // For an ordinary phase the callback waits until the bubble has closed. For the last one it runs
  // inside this call, so the game may already be finished when OnInteraction returns.
  nurse->OnInteraction(
      info, _currentInteraction->PhaseOrder(),
      [self] {
        if (NurseLevelManager* level = self.Get()) level->SetCurrentInteraction();
      },
      _isLast);
}

void NurseLevelManager::Dispose() {
  HearButtons(false);
  if (NurseInterviewMinigameManager* manager = _nurseManager.Get()) manager->Finish();
}

void NurseLevelManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_nurseBehaviour", static_cast<bool>(_nurseBehaviour));
  report.Need("_interactionContainer", static_cast<bool>(_interactionContainer));
}

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
