/*
 * Keeps the list of bandages still on and lets only its last entry roll. After a delay Ready
 * subscribes to the bandages and opens input; a tap then arrives as a request that starts a roll
 * or warns, and the end of the roll arrives as a removal that shortens the list. InputEnabled is
 * off from the start of a roll to its removal report, so taps cannot start two rolls at once.
 */
#include "minigames/plaster_puzzle/PlasterPuzzle_GameController.h"

#include <algorithm>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/plaster_puzzle/PlasterPuzzleChain.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageController.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageMovement.h"

namespace MiniGames::PlasterPuzzle {

using MiniGameSystem::Managers::VibrationManager;

void PlasterPuzzle_GameController::InitController(PlasterPuzzle_Level& level) {
  _level = &level;
  Common::After(*this, readySeconds, [](PlasterPuzzle_GameController& self) { self.Ready(); });
}

void PlasterPuzzle_GameController::Ready() {
  for (auto& handle : _bandages) {
    PlasterPuzzle_BandageController* bandage = handle.Get();
    if (!bandage) continue;
    bandage->AskControllerForRolling.Add(this, &PlasterPuzzle_GameController::PlasterStartsAskControllerForRolling);
    bandage->PlasterRemovalCompleted.Add(this, &PlasterPuzzle_GameController::PlasterRemovalCompleted);
    bandage->InitPlaster(*this);
    bandage->ShowTapHereParticle();
  }
  InputEnabled = true;
}

void PlasterPuzzle_GameController::PlasterStartsAskControllerForRolling(PlasterPuzzle_BandageController& bandage) {
  // With an empty list the last index would be -1, the same as "not found", and an unlisted
  // bandage would pass as the top one.
  if (_bandages.empty()) return;
  const auto found =
      std::find_if(_bandages.begin(), _bandages.end(), [&](const auto& handle) { return handle.Get() == &bandage; });
  _currentBandageIndex = found == _bandages.end() ? -1 : static_cast<int>(found - _bandages.begin());
  // With three bandages only index 2 rolls; a tap on index 0 or 1 goes on to the warning.
  if (_currentBandageIndex == static_cast<int>(_bandages.size()) - 1) {
    InputEnabled = false;
    if (PlasterPuzzle_BandageMovement* movement = bandage._movement.Get()) movement->StartMovement();
    return;
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
  if (PlasterPuzzle_BandageController* top = _bandages.back().Get()) top->ShowTapHereParticle();
}

void PlasterPuzzle_GameController::PlasterRemovalCompleted(PlasterPuzzle_BandageController& bandage) {
  const auto removed =
      std::remove_if(_bandages.begin(), _bandages.end(), [&](const auto& handle) { return handle.Get() == &bandage; });
  // This has to be read before the erase, which makes the iterator invalid.
  const bool wasListed = removed != _bandages.end();
  _bandages.erase(removed, _bandages.end());
  // Only the removal that empties the list moves on: a repeated report must not schedule the T-shirt twice.
  if (wasListed && _bandages.empty())
    Common::After(*this, finishStageSeconds, [](PlasterPuzzle_GameController& self) {
      if (PlasterPuzzle_Level* level = self._level.Get()) level->FinishStage();
    });
  // Input opens even after the last bandage, where the empty check turns a late request away.
  InputEnabled = true;
}

}  // namespace MiniGames::PlasterPuzzle
