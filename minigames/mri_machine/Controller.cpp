/*
 * Runs the game as a chain of delayed steps, each stage subscribing to its part's completion event
 * and unsubscribing when that event arrives. Initialize picks the level first, then
 * StartFirstStage sets the chain going. From there the events of the collectables, the taps and
 * the stretcher drive it through to OnFinish.
 */
#include "minigames/mri_machine/Controller.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/Log.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

using Common::After;

namespace {
void Play(const engine::Weak<engine::Animator>& animator, std::string_view state) {
  if (engine::Animator* a = animator.Get()) a->Play(state);
}
}  // namespace

// Null until Initialize has chosen a level, so callers test the result, as they do for Taps.
CollectableManager* Controller::Collectables() const {
  Level* level = _currentLevel.Get();
  return level ? level->GetCollectableManager() : nullptr;
}

TapManager* Controller::Taps() const {
  Level* level = _currentLevel.Get();
  return level ? level->GetTapManager() : nullptr;
}

void Controller::Initialize(int /*levelIndex*/) {
  if (_levels.empty()) {
    engine::Debug::LogError("MRIMachine Controller: the scene has no level entry; the game cannot start");
    return;
  }
  _currentLevel = _levels.front();
  // The patient's animator belongs to the scene rather than the level, so it is handed to the tap
  // manager here.
  if (TapManager* taps = Taps()) taps->Initialize(_patientAnim.Get());
  if (CollectableManager* collectables = Collectables()) collectables->Initialize();
}

void Controller::StartFirstStage() {
  After(*this, _camAnimTime, [](Controller& c) {
    if (CollectableManager* collectables = c.Collectables()) {
      // Subscribes before the objects become tappable, so that the last find cannot go unheard.
      collectables->OnCollectablesFound.Add(&c, &Controller::OnCollectableItemFound);
      collectables->Activate();
    }
  });
}

void Controller::OnCollectableItemFound() {
  if (CollectableManager* collectables = Collectables()) {
    collectables->Deactivate();
    // Ends this stage's subscription, so a later raise cannot start the second stage again.
    collectables->OnCollectablesFound.Remove(this, &Controller::OnCollectableItemFound);
  }
  After(*this, _firstStageDelay, [](Controller& c) {
    c.PlayFirstStageAnim();
    c.StartSecondStage();
  });
}

void Controller::PlayFirstStageAnim() {
  Play(_camAnim, CameraStage2);
  Play(_patientAnim, PatientStage2Start);
}

void Controller::StartSecondStage() {
  // Raised on entering the second stage, this reports the first one as done. With the default
  // delays it comes 0.5 s after the last find, and taps open 1 s later, at 1.5 s.
  OnStageCompleted.Raise();
  After(*this, _secondStageDelay, [](Controller& c) {
    Play(c._patientAnim, PatientBreathe);
    if (TapManager* taps = c.Taps()) {
      // The tap manager's object starts out inactive, so it is shown before its taps are
      // activated.
      taps->gameObject().SetActive(true);
      taps->OnTapFinished.Add(&c, &Controller::OnTapped);
      taps->Activate();
    }
  });
}

void Controller::OnTapped() {
  if (TapManager* taps = Taps()) {
    taps->Deactivate();
    taps->OnTapFinished.Remove(this, &Controller::OnTapped);
  }
  StartThirdStage();
}

void Controller::StartThirdStage() {
  // Reports the tap stage. The swipe that follows ends in OnFinish instead and raises no stage
  // event.
  OnStageCompleted.Raise();
  After(*this, _thirdStageDelay, [](Controller& c) {
    // The swipe area starts out inactive and is switched on before the stretcher receives its
    // handler.
    if (engine::GameObject* input = c._input.Get()) input->SetActive(true);
    if (StretcherMovement* stretcher = c._stretcher.Get()) {
      stretcher->OnSwipeDone.Add(&c, &Controller::OnStretcherPushed);
      stretcher->Activate(c._tutorialHand.Get(), c._inputHandler.Get());
    }
  });
}

void Controller::OnStretcherPushed() {
  if (StretcherMovement* stretcher = _stretcher.Get())
    stretcher->OnSwipeDone.Remove(this, &Controller::OnStretcherPushed);
  FinishGame();
}

void Controller::FinishGame() {
  PlayFinishGameAnim();
  // The default wait of 2.5 s outlasts the 2 s doctor clip, so the outro can play out before
  // OnFinish.
  After(*this, _endDelayTime, [](Controller& c) { c.OnFinish.Raise(); });
}

void Controller::PlayFinishGameAnim() {
  Play(_patientAnim, PatientFinalStage);
  Play(_doctorAnim, DoctorOutro);
  // Fired as a trigger, unlike the states played directly above, so the name must match one in the
  // camera's animator controller.
  if (engine::Animator* cam = _camAnim.Get()) cam->SetTrigger(CameraStage3);
}

void Controller::ReportWiring(Common::WiringReport& report) {
  report.Need("_gameCamera", static_cast<bool>(_gameCamera));
  report.Need("_gameCanvas", static_cast<bool>(_gameCanvas));
  report.Need("_stretcher", static_cast<bool>(_stretcher));
  report.Need("_camAnim", static_cast<bool>(_camAnim));
  report.Need("_patientAnim", static_cast<bool>(_patientAnim));
  report.Need("_doctorAnim", static_cast<bool>(_doctorAnim));
  report.Need("_tutorialHand", static_cast<bool>(_tutorialHand));
  report.Need("_input", static_cast<bool>(_input));
  report.Need("_inputHandler", static_cast<bool>(_inputHandler));
  report.NeedAll("_levels", _levels);
}

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
