/*
 * Listens to the events of its tubes, locks their input during a pour and counts completed tubes
 * until the level is won. Init makes the subscriptions and Dispose removes the same three, so a
 * handler added to one belongs in the other. Tubes that no longer exist are skipped throughout.
 */
#include "minigames/lab_color_sort/ColorSortLevelManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/lab_color_sort/ColorSortTubeController.h"
#include "minigames/lab_color_sort/LabColorSortMinigameManager.h"

namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts {

namespace {
LabColorSortMinigameManager* Manager() { return LabColorSortMinigameManager::Instance.Get(); }
}  // namespace

void ColorSortLevelManager::Init() {
  if (_isTutorialLevel)
    if (LabColorSortMinigameManager* manager = Manager()) manager->SetTutorialAnim("", true);
  for (const auto& weak : _tubeControllers) {
    ColorSortTubeController* tube = weak.Get();
    if (!tube) continue;
    // Records the tube's rest position, so the level must be initialised while its tubes stand in
    // their places.
    tube->Init();
    tube->OnFillStarted.Add(this, &ColorSortLevelManager::OnFillStart);
    tube->OnFillEnd.Add(this, &ColorSortLevelManager::OnFillEnded);
    tube->OnTubeFilled.Add(this, &ColorSortLevelManager::OnTubeFill);
  }
}

void ColorSortLevelManager::SetActiveTubes(bool active) {
  for (const auto& weak : _tubeControllers)
    if (ColorSortTubeController* tube = weak.Get()) tube->SetActiveInputs(active);
}

void ColorSortLevelManager::Dispose() {
  for (const auto& weak : _tubeControllers) {
    ColorSortTubeController* tube = weak.Get();
    if (!tube) continue;
    tube->OnFillStarted.Remove(this, &ColorSortLevelManager::OnFillStart);
    tube->OnFillEnd.Remove(this, &ColorSortLevelManager::OnFillEnded);
    tube->OnTubeFilled.Remove(this, &ColorSortLevelManager::OnTubeFill);
  }
}

void ColorSortLevelManager::OnTubeFill() {
  ++_filledTubeCounter;
  if (_filledTubeCounter >= _colorCount) {
    if (_isTutorialLevel)
      if (LabColorSortMinigameManager* manager = Manager()) manager->SetTutorialAnim("", false);
    // Unsubscribing comes first because the winning pour is still running: the poured tube raises
    // OnFillEnd later, and OnFillEnded would switch the tubes on again after the next line turned
    // them off.
    Dispose();
    SetActiveTubes(false);
    Common::After(*this, finishDelay, [](ColorSortLevelManager&) {
      if (LabColorSortMinigameManager* manager = Manager()) manager->Finish();
    });
    return;
  }
  if (_isTutorialLevel)
    if (LabColorSortMinigameManager* manager = Manager())
      manager->SetTutorialAnim(LabColorSortMinigameManager::SecondTubeTrigger, true);
}

}  // namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts
