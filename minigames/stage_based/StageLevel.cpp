/*
 * Chains the stages through their completion event: a stage raises it, EndStage closes that stage
 * and advances the index, and a delayed call starts the next one. After the last stage the picker
 * is told of success instead.
 */
#include "minigames/stage_based/StageLevel.h"

#include <fmt/format.h>

#include "core/feedback/VibrationManager.h"
#include "minigames/stage_based/StageBase.h"
#include "minigames/stage_based/StageGameplay.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StageBased {

using MiniGameSystem::Managers::VibrationManager;

// Subscribes to every stage before starting the first, so a stage that completes inside its own
// StartStage is still heard.
void StageLevel::InitLevel(StageGameplay& gameplay) {
  _gameplay = &gameplay;
  for (auto& stage : _stages)
    if (StageBase* s = stage.Get()) s->StageCompleted.Add(this, &StageLevel::EndStage);
  StartStageAt(stageIndex);
}

void StageLevel::SetCurrentStage(StageBase& stage) {
  // Stored before the stage runs, because EndStage closes whatever is current here.
  _currentStage = &stage;
  stage.InitStage(*this);
  stage.StartStage();
}

void StageLevel::StartStageAt(int index) {
  // Covers an empty list and an entry whose stage no longer exists; play then stays where it is.
  if (index < 0 || index >= static_cast<int>(_stages.size()) || !_stages[static_cast<std::size_t>(index)]) {
    engine::Debug::LogErrorFormat("{}: stage {} is not in its list of {} stages", gameObject().name(), index,
                                  _stages.size());
    return;
  }
  SetCurrentStage(*_stages[static_cast<std::size_t>(index)].Get());
}

void StageLevel::EndStage() {
  if (StageBase* current = _currentStage.Get()) current->EndStage();
  // Advanced before the comparison: with 3 stages, ending the first two gives 1 and 2, which
  // continue, and ending the third gives 3, which ends the level.
  ++stageIndex;
  if (stageIndex < static_cast<int>(_stages.size())) {
    switch (_rules.afterStage) {
      case StageReport::StageThenScore:
        Completestage(true);
        ScoreGain(_rules.stageScore);
        break;
      case StageReport::ScoreThenStage:
        ScoreGain(_rules.stageScore);
        Completestage(true);
        break;
      case StageReport::StageOnly:
        Completestage(true);
        break;
      case StageReport::Nothing:
        break;
    }
    // The index is read when the delay fires, not when it is scheduled.
    engine::Tween::DelayedCall(gameObject(), NextStageDelay, [this] { StartStageAt(stageIndex); });
    // The index counts from zero and the trigger names from one, so moving on to index 1 fires
    // "Stage2".
    if (_rules.cameraStageTrigger)
      if (engine::Animator* camera = _camAnimator.Get()) camera->SetTrigger(fmt::format("Stage{}", stageIndex + 1));
    return;
  }
  OnLastStageEnded();
}

void StageLevel::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_stages", _stages);
  if (_rules.cameraStageTrigger) report.Need("_camAnimator", static_cast<bool>(_camAnimator));
}

void StageLevel::OnLastStageEnded() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  if (StageGameplay* gameplay = _gameplay.Get()) gameplay->FinishLevel(true);
}

}  // namespace MiniGames::StageBased
