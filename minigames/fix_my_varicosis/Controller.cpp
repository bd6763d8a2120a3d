/*
 * Drives the game through two sections, shaving and then the needle, and ends it after a closing
 * animation. Reports of shaved hairs and completed veins arrive through OnHairShaved and
 * OnVeinCompleted, which advance counters; reaching a target ends the section. Init must come
 * first, because it picks the shaver and derives both targets from the scene lists.
 * OnStageCompleted is raised at the end of each section, and OnFinish once the closing wait is
 * over.
 */
#include "minigames/fix_my_varicosis/Controller.h"

#include "core/config/MiniGameTypes.h"
#include "core/feedback/VibrationManager.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/fix_my_varicosis/Hair.h"
#include "minigames/fix_my_varicosis/NeedleController.h"
#include "minigames/fix_my_varicosis/ShaverController.h"
#include "minigames/fix_my_varicosis/Vein.h"
#include "platform/engine/Log.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

using MiniGameSystem::Managers::VibrationManager;
using Haptic = VibrationManager::HapticTypes;

namespace {
constexpr int RewardedShaverItem = 1;
}

void Controller::Init(int /*levelIndex*/) {
  statics->_instance = this;
  const int item = MiniGameSystem::Managers::GameDataManager::GetSelectedRewardedItem(
      MiniGameSystem::GameData::MiniGameTypes::FixMyVaricosis);
  _shaverController = item == RewardedShaverItem ? _rewardedShaverController : _standardShaverController;
  // The cast rounds down, so a ratio of 0.9 with 25 hairs gives 22, not 22.5 or 23.
  _targetHairCount = static_cast<int>(_shavedHairTargetRatio * static_cast<float>(_hairList.size()));
  _totalVeins = static_cast<int>(_veinList.size());
  if (_hairList.empty())
    engine::Debug::LogError(
        "FixMyVaricosis Controller: the scene has no hairs; the shaving ends when the shaver is in");
  if (_veinList.empty())
    engine::Debug::LogError("FixMyVaricosis Controller: the scene has no veins; the needle section ends at once");

  if (ShaverController* shaver = _shaverController.Get()) shaver->Anim_Start();
  // Control is withheld for _controlDelay after the shaver's start animation is triggered. The
  // hair check sits inside the delay so that an empty scene still shows the shaver coming in.
  Common::After(*this, _controlDelay, [](Controller& c) {
    // Nothing to cut: the target is met before the first stroke.
    if (c._hairList.empty()) {
      c.EndShavingSection();
      return;
    }
    if (ShaverController* shaver = c._shaverController.Get()) shaver->Control_Enabled();
  });
}

void Controller::OnHairShaved() {
  ++_shavedHairCount;
  if (ShaverController* shaver = _shaverController.Get()) shaver->Anim_Shave();
  // Uses >= because cuts may go on arriving after the target; EndShavingSection ignores the
  // repeats.
  if (_shavedHairCount >= _targetHairCount) EndShavingSection();
  VibrationManager::Vibrate(Haptic::MediumImpact);
}

void Controller::EndShavingSection() {
  // Cuts past the target must not start the needle, its vein and the stage again.
  if (_isShavingOver) return;
  // Set before any other object is called, so a call that leads back here returns at once.
  _isShavingOver = true;
  if (ShaverController* shaver = _shaverController.Get()) {
    shaver->Control_Disabled();
    shaver->Anim_End();
  }
  NeedleController* needle = _needleController.Get();
  if (needle) {
    needle->Anim_Start();
    needle->Control_Enabled();
  }
  // _completedVeinCounter is both the number of finished veins and the index of the active one.
  // The check keeps an empty list from being indexed.
  if (_completedVeinCounter < _totalVeins)
    if (Vein* vein = _veinList[static_cast<std::size_t>(_completedVeinCounter)].Get()) vein->Activate();
  // The target can be met with hairs still standing, so every live hair is asked to finish here.
  for (const auto& hair : _hairList)
    if (Hair* h = hair.Get()) h->AnimateShaveIfNotShaved();
  OnStageCompleted.Raise();
  VibrationManager::Vibrate(Haptic::Success);
  // With no veins, OnVeinCompleted would never get past its own check, so the needle section has
  // to be ended from here.
  if (_totalVeins == 0) EndNeedleSection();
}

void Controller::OnVeinCompleted() {
  // Reports after the last vein are dropped; the counter would otherwise index past the end of the
  // list.
  if (_completedVeinCounter >= _totalVeins) return;
  if (Vein* vein = _veinList[static_cast<std::size_t>(_completedVeinCounter)].Get()) vein->Complete();
  // Advanced between the two lookups: before it the counter names the vein just finished, after it
  // the next one. With three veins the third report makes it 3, and the section ends before index
  // 3 is read.
  ++_completedVeinCounter;
  if (_completedVeinCounter == _totalVeins) {
    EndNeedleSection();
    return;
  }
  if (NeedleController* needle = _needleController.Get()) needle->Anim_Off();
  if (Vein* next = _veinList[static_cast<std::size_t>(_completedVeinCounter)].Get()) next->Activate();
  VibrationManager::Vibrate(Haptic::Success);
}

void Controller::EndNeedleSection() {
  if (NeedleController* needle = _needleController.Get()) {
    needle->Anim_End();
    needle->Control_Disabled();
  }
  OnStageCompleted.Raise();
  FinishGame();
}

void Controller::FinishGame() {
  // Keeps the closing routine from being started twice, so OnFinish is raised once.
  if (_isFinished) return;
  _isFinished = true;
  StartCoroutine(FinishRoutine());
}

engine::Routine Controller::FinishRoutine() {
  if (engine::Animator* character = _characterAnimator.Get()) character->SetTrigger(FinishTrigger);
  if (engine::Animator* camera = _cameraAnimator.Get()) camera->SetTrigger(FinishTrigger);
  VibrationManager::Vibrate(Haptic::Success);
  // The routine is suspended here while the finish animations play; listeners of OnFinish hear
  // nothing until _finishSeconds have passed.
  co_await engine::WaitSeconds{_finishSeconds};
  OnFinish.Raise();
}

void Controller::Vibration_Selection() { VibrationManager::Vibrate(Haptic::Selection); }

void Controller::Vibration_Release() { VibrationManager::Vibrate(Haptic::MediumImpact); }

// Reports whether each scene reference is set, including both shavers, since Init may select
// either.
void Controller::ReportWiring(Common::WiringReport& report) {
  report.Need("_gameCamera", static_cast<bool>(_gameCamera));
  report.Need("_genericInputHandler", static_cast<bool>(_genericInputHandler));
  report.Need("_needleController", static_cast<bool>(_needleController));
  report.Need("_characterAnimator", static_cast<bool>(_characterAnimator));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
  report.Need("_rewardedShaverController", static_cast<bool>(_rewardedShaverController));
  report.Need("_standardShaverController", static_cast<bool>(_standardShaverController));
  report.NeedAll("_hairList", _hairList);
  report.NeedAll("_veinList", _veinList);
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
