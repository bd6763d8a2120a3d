/*
 * Runs the level as a chain of delayed steps: page one, its verdict, page two, its verdict, then a
 * closing coroutine. Verdicts arrive through the checker's event, and each page's handler is
 * subscribed only for its own page. Both handlers share LevelEnd, which stops the pencil, starts
 * the clipboard change, plays the reaction and pays the score. References are weak and looked up
 * at the moment of use, so a missing object skips its own step.
 */
#include "minigames/prescription_master/PrescriptionMasterGameplayManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/prescription_master/ClipboardBehaviour.h"
#include "minigames/prescription_master/DrawingCorrectionChecker.h"
#include "minigames/prescription_master/PencilController.h"
#include "minigames/prescription_master/PrescriptionMasterMinigameManager.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

using Self = PrescriptionMasterGameplayManager;
using Common::After;
using engine::sdk::HapticTypes;

namespace {

// Straight to the haptics package: it plays with vibration switched off and through the lock.
void Haptic(HapticTypes type) { engine::sdk::Haptics::Current().Play(type); }

void Trigger(const engine::Weak<engine::Animator>& animator, std::string_view name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace

void Self::Start() {
  After(*this, _firstPageDelay, [](Self& flow) { flow.OnDrawLevelStarted(); });
}

// Pages count from zero, and a page without a bubble is passed over. The bubble is built with y
// scale 0, so growing that one axis makes it appear.
void Self::ShowBubble(std::size_t page, float delay) {
  engine::GameObject* bubble = page < _bubbles.size() ? _bubbles[page].Get() : nullptr;
  if (bubble)
    engine::Tween::ScaleY(*bubble, _bubbleScaleY, _bubbleSeconds).SetDelay(delay).SetEase(engine::EaseType::InBounce);
}

void Self::HideBubble(std::size_t page) {
  engine::GameObject* bubble = page < _bubbles.size() ? _bubbles[page].Get() : nullptr;
  if (bubble)
    engine::Tween::ScaleY(*bubble, 0.0f, _bubbleSeconds)
        .SetDelay(_bubbleHideDelay)
        .SetEase(engine::EaseType::OutBounce);
}

void Self::StartDrawing() {
  if (DrawingCorrectionChecker* checker = _drawingCorrectionChecker.Get()) checker->Initialize();
}

// The delays count from this call, not from one another: by default the bubble grows at 1.2 s, the
// camera turns at 1.7 s and drawing starts at 2.5 s. The handler is added first, so it is in place
// when the checker starts.
void Self::OnDrawLevelStarted() {
  if (DrawingCorrectionChecker* checker = _drawingCorrectionChecker.Get())
    checker->OnUserFinishedDrwaing.Add(this, &Self::OnDrawLevelCompleted);
  ShowBubble(0, _firstBubbleDelay);
  After(*this, _firstBoardFocusAt, [](Self& flow) { Trigger(flow._cameraAnimator, BoardFocusTrigger); });
  After(*this, _firstDrawAt, [](Self& flow) {
    // The pencil object is built inactive, so it is switched on before its entrance starts.
    if (engine::GameObject* pencil = flow._pencil.Get()) pencil->SetActive(true);
    if (PencilBehaviour* behaviour = flow._pencilBehaviour.Get()) behaviour->Initialize();
    if (PencilController* pencil = flow._pencilController.Get()) pencil->Starting();
    flow.StartDrawing();
    flow.HideBubble(0);
  });
}

void Self::OnDrawLevelCompleted(bool success) {
  Trigger(_cameraAnimator, PatientFocusTrigger);
  // Dropped here so that page two's verdict reaches only OnSecondLevelCompleted and does not start
  // page two again.
  if (DrawingCorrectionChecker* checker = _drawingCorrectionChecker.Get())
    checker->OnUserFinishedDrwaing.Remove(this, &Self::OnDrawLevelCompleted);
  LevelEnd(success);
  After(*this, _nextPageDelay, [](Self& flow) { flow.OnSecondLevelStarted(); });
}

void Self::OnSecondLevelStarted() {
  ShowBubble(1, _secondBubbleDelay);
  After(*this, _secondWalkInAt, [](Self& flow) { Trigger(flow._patientAnimatorSecond, WalkInTrigger); });
  After(*this, _secondDrawAt, [](Self& flow) {
    if (DrawingCorrectionChecker* checker = flow._drawingCorrectionChecker.Get())
      checker->OnUserFinishedDrwaing.Add(&flow, &Self::OnSecondLevelCompleted);
    flow.StartDrawing();
    Trigger(flow._cameraAnimator, BoardFocusTrigger);
    // Initialize instead of Starting: the pencil is already on the board, so it takes the finger
    // without sliding in again.
    if (PencilController* pencil = flow._pencilController.Get()) pencil->Initialize();
    // This runs at 5 s, before the bubble starts growing at 5.25 s; the hide tween's own 1 s delay
    // puts the shrinking at 6 s, after the growth ends at 5.55 s.
    flow.HideBubble(1);
  });
}

void Self::OnSecondLevelCompleted(bool success) {
  Trigger(_cameraAnimator, PatientFocusTrigger);
  if (DrawingCorrectionChecker* checker = _drawingCorrectionChecker.Get())
    checker->OnUserFinishedDrwaing.Remove(this, &Self::OnSecondLevelCompleted);
  LevelEnd(success);
  After(*this, _nextPageDelay, [](Self& flow) { flow.StartCoroutine(flow.FinishGameFlow()); });
}

// The verdict only picks the patient's reaction and the haptic; the score and StageCompleted(true)
// are the same either way.
void Self::LevelEnd(bool success) {
  if (PencilController* pencil = _pencilController.Get()) pencil->TakeControlFromUser();
  if (ClipboardBehaviour* clipboard = _clipboardBehaviour.Get()) clipboard->NextLevelStarter();
  PlayEndAnimationWithDelay(success);
  if (PrescriptionMasterMinigameManager* manager = PrescriptionMasterMinigameManager::Instance.Get()) {
    manager->GainScore(_stageScore, {});
    manager->StageCompleted(true);
  }
}

// Plays at once, despite the name. The counter selects the patient, 0 on page one and 1 on page
// two, and goes up even when no patient matches, so call this exactly once per page.
void Self::PlayEndAnimationWithDelay(bool success) {
  const engine::Weak<engine::Animator>* patient = _stageCounter == 0   ? &_patientAnimatorFirst
                                                  : _stageCounter == 1 ? &_patientAnimatorSecond
                                                  : _stageCounter == 2 ? &_patientAnimatorThird
                                                                       : nullptr;
  if (patient) {
    Haptic(success ? HapticTypes::Success : HapticTypes::Failure);
    Trigger(*patient, success ? SuccessTrigger : FailTrigger);
  }
  ++_stageCounter;
}

// The waits add up to 4.7 s by default (2 + 0.2 + 2.5). The manager is fetched after the last
// wait, so no pointer to it is held across a suspension.
engine::Routine Self::FinishGameFlow() {
  co_await engine::WaitSeconds{_cameraEndWait};
  Trigger(_cameraAnimator, GameEndTrigger);
  co_await engine::WaitSeconds{_outroWait};
  if (engine::Animator* second = _patientAnimatorSecond.Get()) second->gameObject().SetActive(false);
  Trigger(_doctorAnimator, OutroTrigger);
  Haptic(HapticTypes::Warning);
  co_await engine::WaitSeconds{_finishWait};
  if (PrescriptionMasterMinigameManager* manager = PrescriptionMasterMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _endWithDelay);
}

// A missing reference is skipped quietly during play, so every one the flow uses is named here.
void Self::ReportWiring(Common::WiringReport& report) {
  report.Need("_pencilBehaviour", static_cast<bool>(_pencilBehaviour));
  report.Need("_pencilController", static_cast<bool>(_pencilController));
  report.Need("_drawingCorrectionChecker", static_cast<bool>(_drawingCorrectionChecker));
  report.Need("_clipboardBehaviour", static_cast<bool>(_clipboardBehaviour));
  report.Need("_pencil", static_cast<bool>(_pencil));
  report.Need("_patientAnimatorFirst", static_cast<bool>(_patientAnimatorFirst));
  report.Need("_patientAnimatorSecond", static_cast<bool>(_patientAnimatorSecond));
  report.Need("_patientAnimatorThird", static_cast<bool>(_patientAnimatorThird));
  report.Need("_cameraAnimator", static_cast<bool>(_cameraAnimator));
  report.Need("_doctorAnimator", static_cast<bool>(_doctorAnimator));
  report.NeedAll("_bubbles", _bubbles);
}

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
