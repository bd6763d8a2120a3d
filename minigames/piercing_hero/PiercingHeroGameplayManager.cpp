/*
 * Drives the level as a chain of events: each stage subscribes to its tool's completion event,
 * initializes the tool, and the handler gains the stage score and starts the next stage. Pieces
 * come first, counted down by RemovalCounter, then the roll-on, then the band-aid, then the timed
 * ending. _rewardedGameplay decides which patient's pieces, band-aid and animator are used; the
 * roll-on and the camera animator are shared by both.
 */
#include "minigames/piercing_hero/PiercingHeroGameplayManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/piercing_hero/BandAidBehaviour.h"
#include "minigames/piercing_hero/PiercingHeroMinigameManager.h"
#include "minigames/piercing_hero/RingPiercingBehaviour.h"
#include "minigames/piercing_hero/RollOnController.h"
#include "minigames/piercing_hero/StickPiercingBehaviour.h"
#include "platform/anim/Animator.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

using Self = PiercingHeroGameplayManager;

void Self::Start() {
  Count(_ringPiercingBehaviour, _stickPiercingBehaviour.Get(), true);
  Common::After(*this, _enterWaitTime, [](Self& flow) { flow.OnRemovingLevelStarted(); });
}

void Self::OnRemovingLevelStarted() {
  if (StickPiercingBehaviour* stick = _stickPiercingBehaviour.Get()) stick->Initialize();
}

// Subscribes or unsubscribes RemovalCounter on one patient's whole set. Each Add needs a matching
// Remove on the same set, or a piece would be counted twice or for the wrong patient. Empty
// references are skipped.
void Self::Count(const Rings& rings, StickPiercingBehaviour* stick, bool on) {
  for (const auto& ring : rings) {
    RingPiercingBehaviour* r = ring.Get();
    if (!r) continue;
    if (on)
      r->OnCircleRemoved.Add(this, &Self::RemovalCounter);
    else
      r->OnCircleRemoved.Remove(this, &Self::RemovalCounter);
  }
  if (!stick) return;
  if (on)
    stick->OnStickRemoved.Add(this, &Self::RemovalCounter);
  else
    stick->OnStickRemoved.Remove(this, &Self::RemovalCounter);
}

// Moves the counting from the default set to the rewarded one and prepares the rewarded stick at
// once, without the wait Start uses. _totalPieces carries over unchanged, so the swap has to come
// before any piece is out.
void Self::SwitchToRewarded() {
  _rewardedGameplay = true;
  if (engine::GameObject* rewarded = _rewardedChar.Get()) rewarded->SetActive(true);
  if (engine::GameObject* standard = _defaultChar.Get()) standard->SetActive(false);
  Count(_ringPiercingBehaviour, _stickPiercingBehaviour.Get(), false);
  Count(_ringPiercingBehaviourRewarded, _stickPiercingBehaviourRewarded.Get(), true);
  if (StickPiercingBehaviour* stick = _stickPiercingBehaviourRewarded.Get()) stick->Initialize();
}

void Self::RemovalCounter() {
  // Starts at 4 for three rings and one stick: the counts run 3, 2, 1, 0, and the last one ends
  // the stage. The order in which pieces come out does not matter here.
  _totalPieces -= 1;
  if (_totalPieces <= 0) OnRemovingLevelCompleted();
}

void Self::GainStageScore() {
  if (PiercingHeroMinigameManager* manager = PiercingHeroMinigameManager::Instance.Get())
    manager->GainScore(_stageScore, {});
}

void Self::OnRemovingLevelCompleted() {
  GainStageScore();
  // Stops counting on the set that was in play, so a late removal event cannot score and start the
  // cleaning again.
  if (_rewardedGameplay)
    Count(_ringPiercingBehaviourRewarded, _stickPiercingBehaviourRewarded.Get(), false);
  else
    Count(_ringPiercingBehaviour, _stickPiercingBehaviour.Get(), false);
  OnCleaningLevelStarted();
}

void Self::Trigger(engine::Weak<engine::Animator>& animator, std::string_view name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

void Self::OnCleaningLevelStarted() {
  Trigger(_cameraAnimator, CameraRollonTrigger);
  RollOnController* rollOn = _rollOnController.Get();
  if (!rollOn) return;
  // Subscribed before Initialize, so a completion cannot be raised unheard.
  rollOn->RollOnCompleted.Add(this, &Self::OnCleaningLevelEnded);
  rollOn->Initialize();
}

void Self::OnCleaningLevelEnded() {
  GainStageScore();
  if (RollOnController* rollOn = _rollOnController.Get())
    rollOn->RollOnCompleted.Remove(this, &Self::OnCleaningLevelEnded);
  OnBandageLevelStarted();
}

void Self::OnBandageLevelStarted() {
  BandAidBehaviour* bandAid = _rewardedGameplay ? _bandAidBehaviourRewarded.Get() : _bandAidBehaviour.Get();
  if (!bandAid) return;
  bandAid->BandageLevelEnded.Add(this, &Self::OnBandageLevelEnded);
  bandAid->Initialize();
}

// Needs no unsubscribing to run once: the band-aid drops its drag handler before it raises the
// event. This is the third stage score, 3 x 50 = 150 with the default settings.
void Self::OnBandageLevelEnded() {
  GainStageScore();
  StartCoroutine(FinishGameFlow());
}

engine::Routine Self::FinishGameFlow() {
  // With the defaults the end animations start 0.5 s after the band-aid is done and the finish
  // call follows 2.4 s later, 2.9 s in all.
  co_await engine::WaitSeconds{_endAnimationsDelay};
  Trigger(_rewardedGameplay ? _patientAnimatorRewarded : _patientAnimator, PatientGameEndTrigger);
  Trigger(_cameraAnimator, CameraGameEndTrigger);
  co_await engine::WaitSeconds{_finishCallDelay};
  if (PiercingHeroMinigameManager* manager = PiercingHeroMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _finishDelay);
}

void Self::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_ringPiercingBehaviour", _ringPiercingBehaviour);
  report.Need("_stickPiercingBehaviour", static_cast<bool>(_stickPiercingBehaviour));
  report.Need("_bandAidBehaviour", static_cast<bool>(_bandAidBehaviour));
  report.NeedAll("_ringPiercingBehaviourRewarded", _ringPiercingBehaviourRewarded);
  report.Need("_stickPiercingBehaviourRewarded", static_cast<bool>(_stickPiercingBehaviourRewarded));
  report.Need("_bandAidBehaviourRewarded", static_cast<bool>(_bandAidBehaviourRewarded));
  report.Need("_rewardedChar", static_cast<bool>(_rewardedChar));
  report.Need("_defaultChar", static_cast<bool>(_defaultChar));
  report.Need("_rollOnController", static_cast<bool>(_rollOnController));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
  report.Need("_patientAnimator", static_cast<bool>(_patientAnimator));
  report.Need("_patientAnimatorRewarded", static_cast<bool>(_patientAnimatorRewarded));
}

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
