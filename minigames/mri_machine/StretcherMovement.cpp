/*
 * Turns one long enough drag into the stretcher push: Activate subscribes to the swipe input, and
 * the first drag event over the threshold unsubscribes again, starts the rumble and raises
 * OnSwipeDone.
 */
#include "minigames/mri_machine/StretcherMovement.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

using MiniGameSystem::Managers::VibrationManager;

void StretcherMovement::Activate(engine::GameObject* tutorialHand, GenericInputHandler* inputHandler) {
  _tutorialHand = tutorialHand;
  _inputHandler = inputHandler;
  if (tutorialHand) tutorialHand->SetActive(true);
  if (inputHandler) inputHandler->OnDrag.Add(this, &StretcherMovement::OnDrag);
}

void StretcherMovement::OnDrag(engine::PointerEventData& data) {
  // Measured per event, not summed over the swipe: at the default 40, a delta of (30, 30) is about
  // 42 and passes, while two events of 25 do not.
  if (glm::length(data.delta) <= _threshold) return;
  if (engine::GameObject* hand = _tutorialHand.Get()) hand->SetActive(false);
  // Removed before OnSwipeDone goes out, so later events of the same swipe cannot report a second
  // push.
  if (GenericInputHandler* input = _inputHandler.Get()) input->OnDrag.Remove(this, &StretcherMovement::OnDrag);
  const auto pulse = [](StretcherMovement&) { VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure); };
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  Common::After(*this, _secondPulse, pulse);
  Common::After(*this, _thirdPulse, pulse);
  OnSwipeDone.Raise();
}

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
