/*
 * Chains the three stages through completion events and delayed calls. A start method activates
 * its tool and subscribes to the tool's event; the matching completion method reports,
 * unsubscribes and schedules the next start, or after the brush runs FinishGameFlow. The flow
 * moves on only when an event arrives.
 */
#include "minigames/nail_repair/NailRepairGameplayManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/nail_repair/BrushBehaviour.h"
#include "minigames/nail_repair/ClipperBehaviour.h"
#include "minigames/nail_repair/DrillBehaviour.h"
#include "minigames/nail_repair/DrillController.h"
#include "minigames/nail_repair/NailRepairMinigameManager.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

void NailRepairGameplayManager::Start() {
  Common::After(*this, _firstStageDelay, [](NailRepairGameplayManager& flow) { flow.OnCutLevelStarted(); });
}

void NailRepairGameplayManager::StageDone() {
  // Without a running manager nothing is scored or reported, but the callers still go on to the
  // next stage. With the default _stageScore of 50, the two stages that come through here add 100.
  NailRepairMinigameManager* manager = NailRepairMinigameManager::Instance.Get();
  if (!manager) return;
  manager->GainScore(_stageScore, {});
  manager->StageCompleted(true);
}

void NailRepairGameplayManager::OnCutLevelStarted() {
  // The template leaves the tool inactive, so it is switched on first; subscribing comes before
  // Initilize so that no completion is missed.
  if (engine::GameObject* clipper = _clipper.Get()) clipper->SetActive(true);
  if (ClipperBehaviour* behaviour = _clipperBehaviour.Get()) {
    behaviour->OnClipperCompleted.Add(this, &NailRepairGameplayManager::OnCutLevelCompleted);
    behaviour->Initilize();
  }
}

void NailRepairGameplayManager::OnCutLevelCompleted() {
  StageDone();
  if (ClipperBehaviour* behaviour = _clipperBehaviour.Get())
    behaviour->OnClipperCompleted.Remove(this, &NailRepairGameplayManager::OnCutLevelCompleted);
  Common::After(*this, _drillStageDelay, [](NailRepairGameplayManager& flow) { flow.OnDirtLevelStarted(); });
}

void NailRepairGameplayManager::OnDirtLevelStarted() {
  if (engine::GameObject* drill = _drill.Get()) drill->SetActive(true);
  if (DrillController* controller = _drillController.Get()) controller->Initialize();
  if (DrillBehaviour* behaviour = _drillBehaviour.Get())
    behaviour->OnDirtCompleted.Add(this, &NailRepairGameplayManager::OnDirtLevelCompleted);
}

void NailRepairGameplayManager::OnDirtLevelCompleted() {
  StageDone();
  // The drill raises its event again for each piece beyond DirtCount, so staying subscribed would
  // score this stage twice and schedule the brush twice.
  if (DrillBehaviour* behaviour = _drillBehaviour.Get())
    behaviour->OnDirtCompleted.Remove(this, &NailRepairGameplayManager::OnDirtLevelCompleted);
  if (DrillController* controller = _drillController.Get()) controller->Dispose();
  // With the defaults the brush appears after 0.6 s, while the drill waits 1 s before it leaves,
  // so the two overlap on screen for a while.
  Common::After(*this, _brushStageDelay, [](NailRepairGameplayManager& flow) { flow.OnBrushLevelStarted(); });
}

void NailRepairGameplayManager::OnBrushLevelStarted() {
  if (engine::GameObject* brush = _brush.Get()) brush->SetActive(true);
  if (BrushBehaviour* behaviour = _brushBehaviour.Get()) {
    behaviour->OnBrushCompleted.Add(this, &NailRepairGameplayManager::OnBrushLevelCompleted);
    behaviour->Initilize();
  }
}

void NailRepairGameplayManager::OnBrushLevelCompleted() {
  if (NailRepairMinigameManager* manager = NailRepairMinigameManager::Instance.Get()) {
    // The default _finishDelay of 2.9 equals the two waits in FinishGameFlow, 0.5 + 2.4; keep them
    // in step when tuning.
    manager->FinishMiniGame(true, _finishDelay);
    manager->StageCompleted(true);
  }
  if (BrushBehaviour* behaviour = _brushBehaviour.Get())
    behaviour->OnBrushCompleted.Remove(this, &NailRepairGameplayManager::OnBrushLevelCompleted);
  StartCoroutine(FinishGameFlow());
}

engine::Routine NailRepairGameplayManager::FinishGameFlow() {
  co_await engine::WaitSeconds{_finishAnimationDelay};
  if (engine::GameObject* brush = _brush.Get()) brush->SetActive(false);
  if (engine::Animator* patient = _patientAnimator.Get()) patient->SetTrigger(FinishTrigger);
  if (engine::Animator* camera = _cameraAnimator.Get()) camera->SetTrigger(FinishTrigger);
  co_await engine::WaitSeconds{_finishRestSeconds};
}

// A stage whose behaviour is not wired raises no event and so does not end, which is why these
// references are reported as needed.
void NailRepairGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_drillBehaviour", static_cast<bool>(_drillBehaviour));
  report.Need("_drillController", static_cast<bool>(_drillController));
  report.Need("_brushBehaviour", static_cast<bool>(_brushBehaviour));
  report.Need("_clipperBehaviour", static_cast<bool>(_clipperBehaviour));
  report.Need("_drill", static_cast<bool>(_drill));
  report.Need("_brush", static_cast<bool>(_brush));
  report.Need("_clipper", static_cast<bool>(_clipper));
  report.Need("_patientAnimator", static_cast<bool>(_patientAnimator));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
}

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
