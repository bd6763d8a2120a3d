/*
 * Makes a dragged tool's effects follow the finger. A press, or arrival with a finger already
 * down, goes through SwitchOn; a release turns the laser and the animator off again. Dispose stops
 * the animator and the particles, sends the body out sideways and disables the component.
 */
#include "minigames/hair_implant/HairToolController.h"

#include "platform/tween/Tween.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

using Common::DragBounds;

HairToolController::HairToolController()
    : DragToolController(Common::DragAxes{Common::DragSpace::World,
                                          {1.0f, 0.0f, 0.0f},
                                          // Up the head is also deeper: z moves with y, within y's bounds.
                                          {0.0f, 1.0f, 1.0f},
                                          {DragBounds::First, DragBounds::Second, DragBounds::Second}},
                         {Common::TiltForm::RotationValue, Common::TiltTiming::EveryFrame}) {
  _hasEntrance = true;
}

// The entrance and the tilt act on the same object. If _rotatingObject is empty, _tiltPivot keeps
// the value it had.
void HairToolController::Awake() {
  _slidingObject = _rotatingObject;
  if (engine::GameObject* body = _rotatingObject.Get()) _tiltPivot = &body->transform();
}

void HairToolController::OnArrived() {
  // A finger already down when the tool arrives works it at once.
  if (GenericInputHandler* input = _inputManager.Get(); input && input->IsFingerTouching()) SwitchOn();
}

// Only sets things to on, so it does no harm when a press and OnArrived both reach it for the same
// finger.
void HairToolController::SwitchOn() {
  if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->gameObject().SetActive(true);
  if (engine::GameObject* laser = _laser.Get()) laser->SetActive(true);
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

void HairToolController::OnObjectSelected(engine::PointerEventData& /*data*/) { SwitchOn(); }

// The particle object is left active here: once the first press has shown it, only the laser and
// the animator go on and off with the finger.
void HairToolController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (engine::GameObject* laser = _laser.Get()) laser->SetActive(false);
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void HairToolController::Dispose() {
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  DragToolController::Dispose();
  if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Stop();
  // Moves along world x, unlike the roll-on, which leaves along its local x; this _exitX therefore
  // doesn't depend on where the body's parent stands.
  if (engine::GameObject* body = _rotatingObject.Get()) engine::Tween::MoveX(*body, _exitX, _exitSeconds);
  SetEnabled(false);
}

void HairToolController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_rotatingObject", static_cast<bool>(_rotatingObject));
  report.Need("_laser", static_cast<bool>(_laser));
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_particleSystem", static_cast<bool>(_particleSystem));
}

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
