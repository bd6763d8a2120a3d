/*
 * Runs the game as a chain of steps joined by events and delayed calls. Init prepares the scanner
 * and the teeth, a snapped device ends the first stage, finished tapping ends the second, and the
 * outro leads to OnFinish. A stage's subscription is made when it is activated and removed when it
 * completes, so a repeated signal cannot advance the flow twice.
 */
#include "minigames/dental_tomography/Controller.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/Log.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

using Common::After;
using MiniGameSystem::Managers::VibrationManager;

void Controller::Init(int /*levelIndex*/) {
  // Set ahead of the checks below, so Instance() finds the controller even when the start fails.
  statics->_instance = this;
  if (_levels.empty()) {
    engine::Debug::LogError("DentalTomography Controller: the scene has no level entry; the game cannot start");
    return;
  }
  _currentLevel = _levels.front();
  TomographyController* head = _tomographyController.Get();
  GenericInputHandler* input = _inputHandler.Get();
  ToothManager* teeth = _toothManager.Get();
  DentalTomographyLevelManager* level = _currentLevel.Get();
  if (!head || !input || !teeth || !level) {
    engine::Debug::LogError("DentalTomography Controller: the scene lacks its scanner, drag area, teeth or level");
    return;
  }
  head->Init(*input);
  teeth->Init(level->ToothControllers());
  StartFirstStage();
}

void Controller::StartFirstStage() {
  After(*this, _firstStageAnimDelay, [](Controller& c) {
    if (TomographyController* head = c._tomographyController.Get()) {
      // Subscribed before Activate, so a snap raised during activation is still heard.
      head->OnDeviceSnapped.Add(&c, &Controller::OnFirstStageCompleted);
      head->Activate();
    }
  });
}

void Controller::OnFirstStageCompleted() {
  // Raised for the scanner stage alone; the tooth stage ends in OnFinish instead.
  OnStageCompleted.Raise();
  if (TomographyController* head = _tomographyController.Get())
    head->OnDeviceSnapped.Remove(this, &Controller::OnFirstStageCompleted);
  StartSecondStage();
}

void Controller::StartSecondStage() {
  if (TomographyController* head = _tomographyController.Get()) head->Deactivate();
  if (GenericInputHandler* input = _inputHandler.Get()) input->gameObject().SetActive(false);
  if (engine::Animator* cam = _camAnim.Get()) cam->Play("CameraStage2");
  // The scanner is shut down at once, but the teeth wait: the default delay of 1.5 outlasts the
  // template's camera clip of 1.0.
  After(*this, _secondStageAnimDelay, [](Controller& c) {
    if (ToothManager* teeth = c._toothManager.Get()) {
      teeth->OnTapFinished.Add(&c, &Controller::OnSecondStageCompleted);
      teeth->Activate();
    }
  });
}

void Controller::OnSecondStageCompleted() {
  if (ToothManager* teeth = _toothManager.Get()) teeth->OnTapFinished.Remove(this, &Controller::OnSecondStageCompleted);
  After(*this, _toothAnim, [](Controller& c) { c.FinishGame(); });
}

void Controller::FinishGame() {
  if (engine::GameObject* device = _tomographyDevice.Get()) device->SetActive(false);
  if (ToothManager* teeth = _toothManager.Get()) teeth->Deactivate();
  if (engine::Animator* cam = _camAnim.Get()) cam->Play("CameraOutro");
  if (engine::Animator* woman = _womanAnim.Get()) woman->Play("WomanOutro");
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  // The default 2.5 leaves room for both outro clips of the template, 1.0 for the camera and 1.5
  // for the patient.
  After(*this, _finishAnimDelay, [](Controller& c) { c.OnFinish.Raise(); });
}

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
