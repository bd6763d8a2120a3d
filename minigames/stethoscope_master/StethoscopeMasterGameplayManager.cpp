/*
 * Steers the level through two events: the shirt's completion starts the stethoscope and slides
 * the table in, and each finished listen writes a score and then either reports a stage or ends
 * the game. _totalBeatCompleted serves both as the index of the label to write and as the count
 * compared with _beatsToFinish, so the order in OnBeatCompleted matters.
 */
#include "minigames/stethoscope_master/StethoscopeMasterGameplayManager.h"

#include <fmt/format.h>

#include "minigames/stethoscope_master/StethoscopeBehaviour.h"
#include "minigames/stethoscope_master/StethoscopeController.h"
#include "minigames/stethoscope_master/StethoscopeMinigameManager.h"
#include "minigames/stethoscope_master/TshirtBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

void StethoscopeMasterGameplayManager::Start() {
  if (TshirtBehaviour* shirt = _tshirtBehaviour.Get())
    shirt->OnCompleted.Add(this, &StethoscopeMasterGameplayManager::OnTshirtCompleted);
  if (StethoscopeBehaviour* listening = _stethoscopeBehaviour.Get())
    listening->OnBeatCompleted.Add(this, &StethoscopeMasterGameplayManager::OnBeatCompleted);
}

void StethoscopeMasterGameplayManager::OnTshirtCompleted() {
  if (StethoscopeController* stethoscope = _stethoscopeController.Get()) stethoscope->Initialize();
  SlideTable(_tableInX, engine::EaseType::OutBack);
}

void StethoscopeMasterGameplayManager::SlideTable(float toX, engine::EaseType ease) {
  engine::RectTransform* table = _stethoscopeResult.Get();
  if (!table) return;
  // The getter and setter run while the tween plays, so they hold the table weakly; once it is
  // gone the getter gives 0 and the setter does nothing.
  engine::Weak<engine::RectTransform> rect(table);
  engine::Tween::FloatOf(
      table->gameObject(), [rect] { return rect ? rect->anchoredPosition().x : 0.0f; },
      [rect](float x) {
        // Only x is tweened; y is read afresh at each step, so a change made to it meanwhile is
        // kept.
        if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition({x, r->anchoredPosition().y});
      },
      toX, _tableSeconds)
      .SetEase(ease);
}

void StethoscopeMasterGameplayManager::OnBeatCompleted() {
  // The score is written before the count goes up, while the count is still the zero-based index
  // of this point: the first listen writes label 0.
  WriteScore();
  ++_totalBeatCompleted;
  StethoscopeMinigameManager* manager = StethoscopeMinigameManager::Instance.Get();
  // With the default of 4, the first three listens each pay 50 and report a stage; the fourth
  // skips both and goes to EndGame.
  if (_totalBeatCompleted < _beatsToFinish) {
    if (manager) {
      manager->GainScore(_beatScore, {});
      manager->StageCompleted(true);
    }
    return;
  }
  // Testing for equality means a completion beyond the last one cannot run the ending again.
  if (_totalBeatCompleted == _beatsToFinish) EndGame();
}

void StethoscopeMasterGameplayManager::WriteScore() {
  // A scene with fewer labels than points still plays on: the missing score is logged, not written.
  if (_totalBeatCompleted < 0 || _totalBeatCompleted >= static_cast<int>(_organScores.size())) {
    // The index is raised by one so the log counts points from 1.
    engine::Debug::LogErrorFormat("StethoscopeMasterGameplayManager: no score label for point {} of {}",
                                  _totalBeatCompleted + 1, _organScores.size());
    return;
  }
  engine::Text* label = _organScores[static_cast<std::size_t>(_totalBeatCompleted)].Get();
  if (!label) return;
  // The upper bound is exclusive, hence the added one: 8 and 10 become Range(8, 11), which yields
  // 8, 9 or 10.
  label->text = fmt::format("{}/10", engine::Random::Shared().Range(_minRate, _maxRate + 1));
  label->color = _rateColor;
}

void StethoscopeMasterGameplayManager::EndGame() {
  // The table leaves on the far side: it starts at x 1500, rests at 0 and now goes to -1500.
  SlideTable(_tableOutX, engine::EaseType::InBack);
  if (StethoscopeController* stethoscope = _stethoscopeController.Get()) stethoscope->Dispose();
  if (TshirtBehaviour* shirt = _tshirtBehaviour.Get()) shirt->PullDown();
  // Each character is looked up and checked separately, so a missing one does not keep the other
  // from clapping.
  for (engine::Animator* character : {_doctorAnimator.Get(), _patientAnimator.Get()})
    if (character) character->SetTrigger(ClapTrigger);
  if (engine::Animator* camera = _cameraAnimator.Get()) camera->SetTrigger(CloseTrigger);
  // The default delay of 2 seconds is longer than the table's 0.6 second slide and the
  // stethoscope's 1 second exit started above.
  if (StethoscopeMinigameManager* manager = StethoscopeMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _finishDelay);
}

void StethoscopeMasterGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_tshirtBehaviour", static_cast<bool>(_tshirtBehaviour));
  report.Need("_stethoscopeController", static_cast<bool>(_stethoscopeController));
  report.Need("_stethoscopeBehaviour", static_cast<bool>(_stethoscopeBehaviour));
  report.Need("_stethoscopeResult", static_cast<bool>(_stethoscopeResult));
  report.Need("_patientAnimator", static_cast<bool>(_patientAnimator));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
  report.Need("_doctorAnimator", static_cast<bool>(_doctorAnimator));
  report.NeedAll("_organScores", _organScores);
}

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
