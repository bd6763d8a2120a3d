/*
 * Runs the hand stage from entrance to exit. Initialize slides the hand in, and SecondPhase
 * follows when the slide ends, waking the painter and starting the inherited drag. Update then
 * polls the change counter until enough paint has changed, and after a short delay the hand is
 * taken from the finger and sent off.
 */
#include "minigames/allergy_alchemist/DoctorHandController.h"

#include "minigames/common/DelayedCall.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

using Common::DragAxes;
using Common::DragSpace;

DoctorHandController::DoctorHandController()
    : DragToolController(DragAxes::Three(DragSpace::Local, {1.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}),
                         {Common::TiltForm::Tweaked, Common::TiltTiming::WhileEnabled, DragSpace::Local}) {}

void DoctorHandController::Initialize() {
  if (engine::Animator* hand = _handAnimator.Get()) hand->SetTrigger(StartTrigger);
  engine::Weak<DoctorHandController> self(this);
  Common::SlideIn(gameObject(), _entrance, [self] {
    if (self) self->SecondPhase();
  });
}

void DoctorHandController::SecondPhase() {
  if (engine::GameObject* painter = _painter.Get()) painter->SetActive(true);
  DragToolController::Initialize();
}

void DoctorHandController::Update() {
  DragToolController::Update();
  // _control drops before the delay starts, so later frames over the threshold can't schedule a
  // second finish.
  if (!DragTool::_enabled || !_control) return;
  engine::paint::ChangeCounter* counter = _painterCounter.Get();
  if (!counter || static_cast<float>(counter->Count()) <= _paintTreshold) return;
  _control = false;
  Common::After(*this, _finishDelay, [](DoctorHandController& hand) {
    // The release must be called as well: Dispose here only moves the hand and raises the event,
    // without ending the drag.
    hand.TakeControlFromUser();
    hand.Dispose();
  });
}

void DoctorHandController::Dispose() {
  if (engine::GameObject* hand = _movingObject.Get()) engine::Tween::MoveLocalX(*hand, _disposeX, _disposeTime);
  // Raised as the exit tween starts, so listeners run while the hand is still on its way out.
  OnHandLevelFinished.Raise();
}

void DoctorHandController::ReportWiring(Common::WiringReport& report) {
  DragToolController::ReportWiring(report);
  report.Need("_painter", static_cast<bool>(_painter));
  report.Need("_painterCounter", static_cast<bool>(_painterCounter));
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
