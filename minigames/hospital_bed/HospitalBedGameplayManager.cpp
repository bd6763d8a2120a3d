/*
 * Picks the level's bed, slides it in and ends the game when that bed reports completion. The bed
 * is initialized only when its entry tween has finished, so its sections are not enabled by it
 * during the slide.
 */
#include "minigames/hospital_bed/HospitalBedGameplayManager.h"

#include "minigames/hospital_bed/BedBehaviour.h"
#include "minigames/hospital_bed/BedIndex.h"
#include "minigames/hospital_bed/HospitalBedMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

void HospitalBedGameplayManager::Initialize(int levelIndex) {
  const auto index = BedIndex(levelIndex, _bedBehaviours.size(), "HospitalBedGameplayManager bed");
  BedBehaviour* bed = index ? _bedBehaviours[*index].Get() : nullptr;
  // With an empty list or an empty entry no bed comes in, and no completion is subscribed to.
  if (!bed) return;
  _currentBed = bed;
  bed->OnCompleted.Add(this, &HospitalBedGameplayManager::OnBedBehaviourCompleted);
  bed->gameObject().SetActive(true);
  const engine::Weak<BedBehaviour> weak(bed);
  // The bed gets the index actually used, not levelIndex, so when an out-of-range level is
  // wrapped, the bed and its picture work from the same number.
  const int chosen = static_cast<int>(*index);
  engine::Tween::MoveX(bed->gameObject(), _bedEnterX, _bedEnterSeconds)
      .SetEase(engine::EaseType::OutBack)
      .SetOnComplete([weak, chosen] {
        if (BedBehaviour* b = weak.Get()) b->Initialize(chosen);
      });
}

void HospitalBedGameplayManager::OnBedBehaviourCompleted() {
  // Called from the bed's Dispose, after the score has been paid; _finishDelay is passed on while
  // the exit tweens start.
  if (HospitalBedMinigameManager* manager = HospitalBedMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _finishDelay);
}

void HospitalBedGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_bedBehaviours", _bedBehaviours);
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
