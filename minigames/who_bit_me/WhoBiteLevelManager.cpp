/*
 * Runs the stages as a chain of events. Each stage object gets the touch input through its Init
 * and raises an event when it is done; the handler here reports the stage, enables the next mark,
 * moves the camera and starts the following stage. The patient in _wounded is shared by the whole
 * chain, which changes its pose along the way. LastStageCompleted closes the chain by telling the
 * manager to finish.
 */
#include "minigames/who_bit_me/WhoBiteLevelManager.h"

#include "minigames/who_bit_me/WhoBitMeMinigameManager.h"
#include "minigames/who_bit_me/WhoBiteCupBehaviour.h"
#include "minigames/who_bit_me/WhoBiteEpipenController.h"
#include "minigames/who_bit_me/WhoBiteSalveController.h"
#include "minigames/who_bit_me/WhoBiteWoundedBehaviour.h"
#include "platform/tween/Tween.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

using engine::Tween;

void WhoBiteLevelManager::Init(WhoBitMeMinigameManager& manager) { Init(manager._inputHandler.Get()); }

void WhoBiteLevelManager::Init(GenericInputHandler* inputHandler) {
  _inputHandler = inputHandler;
  Tween::DelayedCall(gameObject(), _enterAnimWait, [this] {
    WhoBiteWoundedBehaviour* wounded = _wounded.Get();
    if (wounded) wounded->PlayAnim(WoundedAnimState::Suction);
    WhoBiteCupBehaviour* cup = _cupBehaviour.Get();
    if (!cup) return;
    // The panel opens from the cup's own callback, not at the moment of this call.
    cup->Init(_inputHandler.Get(), wounded, [this] { SetActiveUI(true); });
    cup->OnCupStageComplete.Add(this, &WhoBiteLevelManager::OnCupStageCompleted);
  });
}

// The stage is reported in either case; the score is left out for the last stage. Without a
// manager instance neither happens.
void WhoBiteLevelManager::StageDone(bool withScore) {
  WhoBitMeMinigameManager* manager = WhoBitMeMinigameManager::Instance.Get();
  if (!manager) return;
  manager->StageCompleted(true);
  if (withScore) manager->GainScore(_stageScore, {});
}

void WhoBiteLevelManager::OnCupStageCompleted() {
  StageDone(true);
  PlayUIAnim();
  WhoBiteWoundedBehaviour* wounded = _wounded.Get();
  // Started before the bites are set up; its touches are subscribed only when its slide in has
  // ended.
  if (WhoBiteSalveController* salve = _salveController.Get()) salve->Init(_inputHandler.Get(), wounded, {});
  CameraTrigger(ArmToNeckTrigger);
  if (!wounded) return;
  wounded->InitBugStage();
  wounded->OnBugStageComplete.Add(this, &WhoBiteLevelManager::OnBugStageCompleted);
}

void WhoBiteLevelManager::OnBugStageCompleted() {
  StageDone(true);
  PlayUIAnim();
  if (WhoBiteWoundedBehaviour* wounded = _wounded.Get()) wounded->PlayAnim(WoundedAnimState::Idle);
  CameraTrigger(NeckToLegTrigger);
  WhoBiteSalveController* salve = _salveController.Get();
  if (!salve) return;
  // The epipen starts from the callback, once the salve has slid out and given up its touches, so
  // the two tools don't react to the same finger. Without a salve controller the last stage isn't
  // started.
  salve->Dispose([this] {
    WhoBiteEpipenController* epipen = _epipen.Get();
    if (!epipen) return;
    epipen->Init(_inputHandler.Get(), {});
    epipen->OnInjectionComplete.Add(this, &WhoBiteLevelManager::LastStageCompleted);
  });
}

void WhoBiteLevelManager::LastStageCompleted() {
  CameraTrigger(FinishTrigger);
  PlayUIAnim();
  SetActiveUI(false);
  if (WhoBiteWoundedBehaviour* wounded = _wounded.Get()) wounded->PlayAnim(WoundedAnimState::Happy);
  // The last stage is reported before Finish is called.
  StageDone(false);
  if (WhoBitMeMinigameManager* manager = WhoBitMeMinigameManager::Instance.Get()) manager->Finish();
}

void WhoBiteLevelManager::PlayUIAnim() {
  if (_uiAnims.empty()) return;
  if (engine::Animator* mark = _uiAnims.front().Get()) mark->SetEnabled(true);
  // Removing the front entry makes the next call reach the next mark. An entry with no animator is
  // removed too, so the later marks keep their stage.
  _uiAnims.erase(_uiAnims.begin());
}

void WhoBiteLevelManager::SetActiveUI(bool active) {
  if (engine::Animator* panel = _uiAnim.Get()) panel->SetTrigger(active ? OpenTrigger : CloseTrigger);
}

void WhoBiteLevelManager::CameraTrigger(std::string_view trigger) {
  if (engine::Animator* camera = _camAnim.Get()) camera->SetTrigger(trigger);
}

void WhoBiteLevelManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_cupBehaviour", static_cast<bool>(_cupBehaviour));
  report.Need("_salveController", static_cast<bool>(_salveController));
  report.Need("_epipen", static_cast<bool>(_epipen));
  report.Need("_wounded", static_cast<bool>(_wounded));
  report.Need("_camAnim", static_cast<bool>(_camAnim));
  report.Need("_uiAnim", static_cast<bool>(_uiAnim));
  report.NeedAll("_uiAnims", _uiAnims);
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
