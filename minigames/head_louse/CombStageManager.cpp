/*
 * Connects the comb's two halves, dragging and collecting, to the stage's count. Each louse
 * reported by the teeth thins the particles and is then counted; the last count completes the
 * stage.
 */
#include "minigames/head_louse/CombStageManager.h"

#include "minigames/common/DelayedCall.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

void CombStageManager::Initialize() {
  StartCounting();
  if (CombController* comb = _combController.Get()) comb->Initialize();
  if (CombBehaviour* teeth = _combBehaviour.Get())
    teeth->OnHeadLouseCollected.Add(this, &CombStageManager::OnHeadLouseCollected);
  // The default 1.5 s matches the settings' comb entrance, a 0.5 s delay plus a 1 s slide.
  Common::After(*this, _cameraDelay, [](CombStageManager& stage) {
    stage.HeadLouseStageBase::Initialize();
    if (CombBehaviour* teeth = stage._combBehaviour.Get()) teeth->Initialize();
  });
}

void CombStageManager::OnHeadLouseCollected() {
  // The + 1 includes the current louse, which is counted only below: for the third of six the rate
  // is 2 * (6 - 3) = 6, and for the last it is 0.
  if (engine::ParticleSystem* particles = _louseParticle.Get())
    particles->emission.rateOverTime =
        engine::MinMaxCurve(_particlesPerLouse * static_cast<float>(_totalHeadLouses - (Counted() + 1)));
  CountOne();
}

void CombStageManager::Dispose() {
  if (CombBehaviour* teeth = _combBehaviour.Get()) {
    teeth->OnHeadLouseCollected.Remove(this, &CombStageManager::OnHeadLouseCollected);
    teeth->Dispose();
  }
  if (CombController* comb = _combController.Get()) comb->Dispose();
}

void CombStageManager::ReportWiring(Common::WiringReport& report) {
  HeadLouseStageBase::ReportWiring(report);
  report.Need("_combController", static_cast<bool>(_combController));
  report.Need("_combBehaviour", static_cast<bool>(_combBehaviour));
  report.Need("_louseParticle", static_cast<bool>(_louseParticle));
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
