/*
 * Drives the tutorial hand through a weak reference, so a missing hand turns a call into a no-op,
 * and adds that reference to the wiring the base class reports.
 */
#include "minigames/lab_color_sort/LabColorSortMinigameManager.h"

#include "minigames/lab_color_sort/ColorSortLevelManager.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts {

void LabColorSortMinigameManager::SetTutorialAnim(std::string_view trigger, bool setActive) {
  engine::Animator* hand = _tutorialHand.Get();
  if (!hand) return;
  hand->gameObject().SetActive(setActive);
  // Other triggers only change visibility; SecondTube is passed on even when the hand is being
  // hidden.
  if (trigger == SecondTubeTrigger) hand->SetTrigger(trigger);
}

void LabColorSortMinigameManager::ReportWiring(Common::WiringReport& report) {
  ShownLevelStyle::ReportWiring(report);
  report.Need("_tutorialHand", static_cast<bool>(_tutorialHand));
}

}  // namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts
