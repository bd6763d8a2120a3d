/*
 * Runs one level set-up from activation to the win by chaining the level's events. The first
 * pimple found shows the hand and starts listening for the swipe; the swipe hides the hand, starts
 * listening for completion and lets the squeezing begin; completion plays the outros and, after a
 * delay, finishes the game. Each of these steps subscribes the next, so dropping one leaves the
 * game without its end.
 */
#include "minigames/pimple_buster/PimpleBusterMiniGameManager.h"

#include "core/feedback/VibrationManager.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/common/LevelChoice.h"
#include "minigames/pimple_buster/PimpleBusterLevelManager.h"
#include "platform/engine/Log.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

using MiniGameSystem::Managers::VibrationManager;

void PimpleBusterMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  ShowTutorialHand(false);
  _currentLevel = Common::ShowLevelAt(_levels, minigameLevelIndex, "PimpleBusterMiniGameManager");
}

void PimpleBusterMiniGameManager::OnJustAfterMiniGameActivated() {
  ShowLook();
  PimpleBusterLevelManager* level = _currentLevel.Get();
  // Without a level nothing is subscribed or timed, so no stage starts.
  if (!level) return;
  level->Initialize();
  level->OnFirstAcneFound.Add(this, &PimpleBusterMiniGameManager::ActivateTutorialHand);
  level->OnStageComplete.Add(this, &PimpleBusterMiniGameManager::OnStageCompleted);
  StartCoroutine(WaitUntilCameraAnimated());
}

void PimpleBusterMiniGameManager::ShowLook() {
  const int selected = MiniGameSystem::Managers::GameDataManager::GetSelectedRewardedItem(
      MiniGameSystem::GameData::MiniGameTypes::PimpleBuster);
  // Any selection other than 1 falls back to the normal look: 0, 3 and -1 all give index 0.
  const std::size_t look = selected == 1 ? 1 : 0;
  if (look >= _rewardedObjects.size() || !_rewardedObjects[look]) {
    engine::Debug::LogErrorFormat("PimpleBusterMiniGameManager: the scene has no look {}; none is shown", look);
    return;
  }
  _rewardedObjects[look]->SetActive(true);
}

void PimpleBusterMiniGameManager::ShowTutorialHand(bool shown) {
  if (engine::Animator* hand = _tutorial.Get()) hand->gameObject().SetActive(shown);
}

engine::Routine PimpleBusterMiniGameManager::WaitUntilCameraAnimated() {
  // The wait is a plain timer, not tied to the clip: _camAnimTime and the template's
  // cameraIntroLength are both 2 seconds by default and have to change together, or the first
  // stage starts during the intro or well after it.
  co_await engine::WaitSeconds{_camAnimTime};
  // The level is held weakly, so it is looked up again after the wait instead of being kept across
  // it.
  if (PimpleBusterLevelManager* level = _currentLevel.Get()) level->StartFirstStage();
}

void PimpleBusterMiniGameManager::ActivateTutorialHand() {
  ShowTutorialHand(true);
  PimpleBusterLevelManager* level = _currentLevel.Get();
  if (!level) return;
  // Removed on first use, so a later pimple cannot bring the hand back.
  level->OnFirstAcneFound.Remove(this, &PimpleBusterMiniGameManager::ActivateTutorialHand);
  level->OnFirstSwipeDone.Add(this, &PimpleBusterMiniGameManager::DeactivateTutorialHand);
}

void PimpleBusterMiniGameManager::DeactivateTutorialHand() {
  ShowTutorialHand(false);
  PimpleBusterLevelManager* level = _currentLevel.Get();
  if (!level) return;
  level->OnFirstSwipeDone.Remove(this, &PimpleBusterMiniGameManager::DeactivateTutorialHand);
  level->OnCompleted.Add(this, &PimpleBusterMiniGameManager::OnFinished);
  // The first pimple is squeezed only now: the tutorial swipe adds nothing to it.
  level->ActivateSqueezing();
}

void PimpleBusterMiniGameManager::OnFinished() {
  for (const auto& [animator, state] : {std::pair{&_doctorAnim, DoctorOutro}, std::pair{&_patientAnim, PatientOutro},
                                        std::pair{&_environmentAnim, EnvironmentOutro}})
    if (engine::Animator* a = animator->Get()) a->Play(state);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  // By default the outro clips last 2 seconds, so they end half a second before this call at 2.5;
  // FinishMiniGame then receives the same 2.5 as a delay of its own.
  Common::After(*this, _endDelayTime, [](PimpleBusterMiniGameManager& manager) {
    if (PimpleBusterLevelManager* level = manager._currentLevel.Get()) {
      level->OnCompleted.Remove(&manager, &PimpleBusterMiniGameManager::OnFinished);
      level->OnStageComplete.Remove(&manager, &PimpleBusterMiniGameManager::OnStageCompleted);
    }
    manager.FinishMiniGame(true, manager._endDelayTime);
  });
}

void PimpleBusterMiniGameManager::ReportWiring(Common::WiringReport& report) {
  KitMiniGameManager::ReportWiring(report);
  report.Need("_environmentAnim", static_cast<bool>(_environmentAnim));
  report.Need("_tutorial", static_cast<bool>(_tutorial));
  report.Need("_patientAnim", static_cast<bool>(_patientAnim));
  report.Need("_doctorAnim", static_cast<bool>(_doctorAnim));
  report.NeedAll("_levels", _levels);
  report.NeedAll("_rewardedObjects", _rewardedObjects);
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
