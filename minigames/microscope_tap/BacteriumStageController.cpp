/*
 * Tracks a stage with two counters and completes it when they meet. InitializeScene subscribes to
 * each live bacterium, starts its appearance and sets the counts; each harmless event then reaches
 * CheckStageComplete, and CompleteAfterDelay raises OnStageCompleted once the delay has passed.
 */
#include "minigames/microscope_tap/BacteriumStageController.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

// The counters are added to, not reset, so this is meant to run once per stage. Entries that are
// gone count in neither total and cannot hold the stage up.
void BacteriumStageController::InitializeScene() {
  for (const auto& weak : stageBacteriums) {
    Bacterium* bacterium = weak.Get();
    if (!bacterium) continue;
    bacterium->OnBacteriaHarmless.Add(this, &BacteriumStageController::CheckStageComplete);
    ++_totalBacteriumCount;
    if (bacterium->IsAdditional())
      bacterium->AdditionalSpawn();
    else
      bacterium->DoScaleUp();
    // Healthy ones count from the start, since a press on them raises no event. Five infected and
    // one healthy begin at 1 of 6, and the fifth successful tap makes 6 of 6.
    if (!bacterium->IsInfected()) ++_healthyBacteriumCount;
  }
  // Nothing left to tap would wait for ever: such a stage is done at once.
  if (_healthyBacteriumCount == _totalBacteriumCount) {
    engine::Debug::LogWarningFormat("MicroscopeTap: stage {} has no infected bacterium; it completes by itself",
                                    gameObject().name());
    CompleteAfterDelay();
  }
}

void BacteriumStageController::CheckStageComplete() {
  ++_healthyBacteriumCount;
  if (_healthyBacteriumCount == _totalBacteriumCount) CompleteAfterDelay();
}

void BacteriumStageController::CompleteAfterDelay() {
  Common::After(*this, _finishStageDelay, [](BacteriumStageController& stage) { stage.OnStageCompleted.Raise(); });
}

void BacteriumStageController::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("stageBacteriums", stageBacteriums);
}

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
