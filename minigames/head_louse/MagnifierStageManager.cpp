/*
 * Joins the glass, the counter and the stage's count: each spotting event advances the bar and
 * then the count. Initialize subscribes and Dispose undoes it.
 */
#include "minigames/head_louse/MagnifierStageManager.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

void MagnifierStageManager::Initialize() {
  // Counting starts before the subscription, so the first event already has a counter to add to.
  StartCounting();
  if (MagnifierBehaviour* glass = _magnifierBehaviour.Get())
    glass->OnHeadLouseSpotted.Add(this, &MagnifierStageManager::OnHeadLouseSpotted);
  HeadLouseStageBase::Initialize();
}

void MagnifierStageManager::OnHeadLouseSpotted() {
  // The bar goes first, because CountOne may complete the stage, and its listeners should find the
  // last louse already shown.
  if (HeadLouseBar* bar = _headLouseBar.Get()) bar->OnCollected();
  CountOne();
}

void MagnifierStageManager::Dispose() {
  if (MagnifierBehaviour* glass = _magnifierBehaviour.Get()) {
    // Unsubscribing stops the count, and disposing the glass stops further spotting.
    glass->OnHeadLouseSpotted.Remove(this, &MagnifierStageManager::OnHeadLouseSpotted);
    glass->Dispose();
  }
  if (MagnifierController* magnifier = _magnifierController.Get()) magnifier->Dispose();
  if (HeadLouseBar* bar = _headLouseBar.Get()) bar->Dispose();
}

void MagnifierStageManager::ReportWiring(Common::WiringReport& report) {
  HeadLouseStageBase::ReportWiring(report);
  report.Need("_magnifierBehaviour", static_cast<bool>(_magnifierBehaviour));
  report.Need("_magnifierController", static_cast<bool>(_magnifierController));
  report.Need("_headLouseBar", static_cast<bool>(_headLouseBar));
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
