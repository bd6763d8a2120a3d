/*
 * Runs the game as a one-way chain: Init starts the cuff section, whose end starts the pump
 * section, whose end starts the finish coroutine, which raises OnFinish. The sections call back
 * here when they are done, and a flag per ending turns a repeated call into a no-op. Those flags
 * are not cleared here, so one instance plays one round.
 */
#include "minigames/hyper_tension/Controller.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/hyper_tension/BandController.h"
#include "minigames/hyper_tension/TensionController.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

void Trigger(const engine::Weak<engine::Animator>& animator, const char* trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

}  // namespace

void Controller::Init(int /*levelIndex*/) {
  // Has to come first, because the band's Control_Enabled reads Controller::Instance.
  StoreInstance(this);
  BandSwipeSection_Start();
}

void Controller::BandSwipeSection_Start() {
  if (BandController* band = _bandController.Get()) band->Control_Enabled();
}

void Controller::BandSwipeSection_End() {
  if (_bandSectionFinished) return;
  // Set before the calls below, so a repeated end can't start the pump section twice.
  _bandSectionFinished = true;
  if (BandController* band = _bandController.Get()) band->Control_Disabled();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  TensionSection_Start();
}

void Controller::TensionSection_Start() {
  Trigger(_cameraAnimator, "CameraPumpStage");
  if (TensionController* tension = _tensionController.Get()) tension->Control_Enabled();
}

void Controller::TensionSection_End() {
  if (_tensionSectionFinished) return;
  _tensionSectionFinished = true;
  if (TensionController* tension = _tensionController.Get()) tension->Control_Disabled();
  FinishGame();
}

void Controller::FinishGame() {
  if (_gameFinished) return;
  _gameFinished = true;
  StartCoroutine(Finish());
}

// With the default waits of 1 second each, the end triggers fire 1 second after the finish object
// shows, and OnFinish follows 1 second later.
engine::Routine Controller::Finish() {
  if (engine::GameObject* finish = _finishAnimObject.Get()) finish->SetActive(true);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  co_await engine::WaitSeconds{_finishShowWait};
  Trigger(_characterAnimator, "GameEnd");
  Trigger(_cameraAnimator, "CameraGameEnd");
  co_await engine::WaitSeconds{_finishEndWait};
  OnFinish.Raise();
}

// The first call vibrates at once and raises the flag until the delayed call clears it. With a
// wait of 0.2 seconds, a request 0.1 seconds later is lost and one after 0.3 seconds goes through.
void Controller::VibrateTransient(float intensity, float sharpness) {
  if (_vibrated) return;
  _vibrated = true;
  Common::After(*this, _vibrationWaitTime, [](Controller& c) { c._vibrated = false; });
  VibrationManager::TransientVibration(intensity, sharpness);
}

void Controller::ReportWiring(Common::WiringReport& report) {
  report.Need("_gameCamera", static_cast<bool>(_gameCamera));
  report.Need("_gameCanvas", static_cast<bool>(_gameCanvas));
  report.Need("_inputHandler", static_cast<bool>(_inputHandler));
  report.Need("_bandController", static_cast<bool>(_bandController));
  report.Need("_tensionController", static_cast<bool>(_tensionController));
  report.Need("_characterAnimator", static_cast<bool>(_characterAnimator));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
  report.Need("_finishAnimObject", static_cast<bool>(_finishAnimObject));
}

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
