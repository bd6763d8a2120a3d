/*
 * Fans each stage out to a list of pimples and counts their reports with a completion counter.
 * Initialize must run before the second stage, because it builds the counter and ties it to each
 * pimple's event.
 */
#include "minigames/pimple_buster/AcneManager.h"

#include "minigames/pimple_buster/AcneBehaviour.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

int AcneManager::Initialize() {
  _totalAcneCount = static_cast<int>(_acneHintBehaviourList.size());
  // Built before the loop, which needs it for Watch. With three pimples the threshold is met at
  // the third report. Calling Initialize again replaces the counter, so counting starts afresh.
  _counter.emplace(Common::CompletionCounter::Threshold::EqualsTotal, _totalAcneCount);
  _counter->OnCompleted.Add(this, [this] { OnAcneCompleted.Raise(); });
  for (const auto& weak : _acneHintBehaviourList) {
    AcneBehaviour* acne = weak.Get();
    if (!acne) continue;
    acne->Initialize();
    _counter->Watch(acne->OnAcneHintFound);
  }
  // The level manager takes this as the number of squeezes to wait for.
  return _totalAcneCount;
}

void AcneManager::ActivateFirstStep() {
  for (const auto& acne : _acneHintBehaviourList)
    if (acne) acne->ActivateFirstStage();
}

void AcneManager::ActivateSecondStage() {
  for (const auto& acne : _acneHintBehaviourList)
    if (acne) acne->ActivateSecondStage();
}

void AcneManager::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_acneHintBehaviourList", _acneHintBehaviourList);
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
