/*
 * Brings the hammer in, swings it while a finger is held and sends it off again. InitializeTool
 * subscribes to the touch input and slides the target in. A press starts a chain in which Swing
 * books both its own strike and the next Swing, and a release cuts that chain. The strike casts a
 * ray from the head and hands the piece it meets to StrikePiece.
 */
#include "minigames/plaster_removal/NewHammerController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/plaster_removal/MasterController.h"
#include "minigames/plaster_removal/PlasterPiece.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

using Common::DragAxes;
using Common::DragSpace;
using MiniGameSystem::Managers::VibrationManager;

// The rig is turned half round, so its local x runs to the screen's left; the factor -1 on x makes
// the hammer follow the finger, while y needs no flip.
NewHammerController::NewHammerController()
    : DragToolController(DragAxes::Two(DragSpace::Local, DragAxes::Axis::X, -1.0f, DragAxes::Axis::Y, 1.0f)) {}

void NewHammerController::Subscribe(bool drag, bool on) {
  GenericInputHandler* input = _inputManager.Get();
  if (!input) return;
  // Move belongs to the base class, so the subscriber is given as the base pointer; Remove names
  // the same pair as Add.
  if (drag) {
    if (on)
      input->OnDrag.Add(static_cast<DragToolController*>(this), &DragToolController::Move);
    else
      input->OnDrag.Remove(static_cast<DragToolController*>(this), &DragToolController::Move);
    return;
  }
  if (on) {
    input->OnSelect.Add(this, &NewHammerController::OnObjectSelected);
    input->OnRelease.Add(this, &NewHammerController::OnObjectRelease);
  } else {
    input->OnSelect.Remove(this, &NewHammerController::OnObjectSelected);
    input->OnRelease.Remove(this, &NewHammerController::OnObjectRelease);
  }
}

void NewHammerController::InitializeTool() {
  if (engine::GameObject* hammer = _movingObject.Get()) hammer->SetActive(true);
  // Presses and releases are heard from the start, but dragging waits for the entrance to end, so
  // that the finger and the tween do not both move the target.
  Subscribe(false, true);
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!target) return;
  engine::Weak<NewHammerController> self(this);
  engine::Tween::MoveLocalX(target->gameObject(), startXpos, _entranceSeconds)
      .SetEase(engine::EaseType::OutBack)
      .SetOnComplete([self] {
        NewHammerController* hammer = self.Get();
        if (!hammer) return;
        hammer->Subscribe(true, true);
        hammer->DragTool::_enabled = true;
        // A finger that went down earlier and is still held gives no new press here, so the shared
        // flag starts the swings. If a press during the entrance has already started them,
        // StartHammering returns at once.
        if (MasterController::isFingerDown) hammer->StartHammering();
      });
}

void NewHammerController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  MasterController::isFingerDown = true;
  StartHammering();
}

void NewHammerController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  MasterController::isFingerDown = false;
  isHammering = false;
  // The swing under way still strikes; only the next one is called off.
  engine::Tween::Cancel(gameObject(), hammerID);
  if (engine::Animator* animator = _hammerAnimator.Get()) animator->SetTrigger(StopTrigger);
}

void NewHammerController::StartHammering() {
  // A second press without a release must not start a second chain, since hammerID can name just
  // one pending swing to cancel.
  if (isHammering) return;
  isHammering = true;
  Swing();
}

void NewHammerController::Swing() {
  if (engine::Animator* animator = _hammerAnimator.Get()) animator->SetTrigger(HitTrigger);
  engine::Weak<NewHammerController> self(this);
  engine::Tween::DelayedCall(gameObject(), _rayDelay, [self] {
    if (NewHammerController* hammer = self.Get()) hammer->CastRay();
  });
  // The id is replaced on each swing, so a release cancels the latest booking. With the default
  // delays of 0.7 and 1 second, a held finger strikes at 0.7, 1.7 and 2.7 seconds.
  hammerID = engine::Tween::DelayedCall(gameObject(), _swingRepeat, [self] {
               if (NewHammerController* hammer = self.Get()) hammer->Swing();
             }).Id();
}

void NewHammerController::CastRay() {
  engine::Transform* head = _hammerHeadTransform.Get();
  if (!head) return;
  const engine::Vector3 from = head->position();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(from, head->forward(), hit)) return;
  engine::Collider* collider = hit.collider.Get();
  auto* piece = collider ? collider->gameObject().GetComponent<PlasterPiece>() : nullptr;
  // A ray that meets something other than a piece ends here, with no haptic and no particles.
  if (!piece) return;
  StrikePiece(*piece, from, hit.point, _strikeForce);
  VibrationManager::Vibrate(engine::sdk::HapticTypes::HeavyImpact);
  if (engine::ParticleSystem* smash = smashParticle.Get()) smash->Play();
}

void NewHammerController::Dispose() {
  Subscribe(true, false);
  Subscribe(false, false);
  if (engine::GameObject* hammer = _movingObject.Get()) {
    // The callback needs just the body, so it holds that weakly and can hide it even if this
    // component is gone by then.
    engine::Weak<engine::GameObject> gone(hammer);
    engine::Tween::MoveX(*hammer, _exitWorldX, _exitSeconds).SetOnComplete([gone] {
      if (engine::GameObject* object = gone.Get()) object->SetActive(false);
    });
  }
  SetEnabled(false);
}

void NewHammerController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_hammerAnimator", static_cast<bool>(_hammerAnimator));
  report.Need("_hammerHeadTransform", static_cast<bool>(_hammerHeadTransform));
  report.Need("smashParticle", static_cast<bool>(smashParticle));
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
