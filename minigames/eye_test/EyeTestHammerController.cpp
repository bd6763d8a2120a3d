/*
 * Runs the hammer stage from slide-in to slide-out. Init moves the parent in and connects input
 * only on arrival; after that drags shift _targetPosition, Update eases this object towards it,
 * and press and release start and stop the swing. Dispose disconnects input, releases the camera
 * and slides the parent to the position Init saved, so it belongs after Init.
 */
#include "minigames/eye_test/EyeTestHammerController.h"

#include "minigames/eye_test/EyeTestCamBehaviour.h"
#include "minigames/eye_test/EyeTestDrag.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

void EyeTestHammerController::Init(GenericInputHandler& inputHandler, int glassCount, EyeTestCamBehaviour& cam) {
  _inputHandler = &inputHandler;
  _camBehaviour = &cam;
  engine::GameObject* parent = _hammerParent.Get();
  if (!parent) return;
  // Where the hammer came from, to leave the same way.
  _outPosition = parent->transform().position();
  parent->SetActive(true);
  engine::Weak<EyeTestHammerController> self(this);
  engine::Tween::Move(*parent, _initPosition, _initTime).SetOnComplete([self, glassCount] {
    EyeTestHammerController* c = self.Get();
    // Input is looked up again on arrival; if it is gone, nothing is connected and the hammer
    // stays disabled.
    GenericInputHandler* input = c ? c->_inputHandler.Get() : nullptr;
    if (!input) return;
    input->OnDrag.Add(c, &EyeTestHammerController::OnDragged);
    input->OnSelect.Add(c, &EyeTestHammerController::OnSelected);
    input->OnRelease.Add(c, &EyeTestHammerController::OnReleased);
    // Set before _isDisabled is cleared, so the total is known by the time the hammer can follow a
    // drag into a piece.
    if (EyeTestHammerBehaviour* behaviour = c->_hammerBehaviour.Get()) behaviour->SetTotalBrokenGlass(glassCount);
    // The target starts at the hammer's present place; otherwise the first Update would pull it
    // towards the local origin.
    c->_targetPosition = c->transform().localPosition();
    c->_isDisabled = false;
    EyeTestCamBehaviour* camera = c->_camBehaviour.Get();
    if (engine::Transform* helper = c->_camHelper.Get(); camera && helper) camera->Init(*helper);
  });
}

void EyeTestHammerController::OnSelected(engine::PointerEventData& /*data*/) {
  if (EyeTestHammerBehaviour* behaviour = _hammerBehaviour.Get()) behaviour->PlayHitAnim();
}

void EyeTestHammerController::OnReleased(engine::PointerEventData& /*data*/) {
  if (EyeTestHammerBehaviour* behaviour = _hammerBehaviour.Get()) behaviour->StopHit();
}

void EyeTestHammerController::OnDragged(engine::PointerEventData& data) {
  // The 1 sends the finger's vertical movement to local y. The clamp acts on the target, not on
  // the hammer: at x 0.4 with a step of 0.01 and a maximum of 0.5, a 20 pixel drag gives 0.6 and
  // is held at 0.5.
  DragTarget(_targetPosition, data.delta, static_cast<const EyeTestHammerSettings&>(*this), 1);
}

void EyeTestHammerController::Update() {
  if (_isDisabled) return;
  FollowTarget(transform(), _targetPosition, _refVel, _dampenFactor);
}

void EyeTestHammerController::Dispose() {
  _isDisabled = true;
  if (GenericInputHandler* input = _inputHandler.Get()) {
    // Each removal names the same object and method as its Add in Init, so that presses and drags
    // no longer reach the hammer.
    input->OnDrag.Remove(this, &EyeTestHammerController::OnDragged);
    input->OnSelect.Remove(this, &EyeTestHammerController::OnSelected);
    input->OnRelease.Remove(this, &EyeTestHammerController::OnReleased);
  }
  if (EyeTestCamBehaviour* camera = _camBehaviour.Get()) camera->DisableFollow();
  engine::GameObject* parent = _hammerParent.Get();
  if (!parent) return;
  // The callback needs only the parent, so the hammer is still hidden if this controller goes away
  // during the slide.
  engine::Weak<engine::GameObject> hammer(parent);
  engine::Tween::Move(*parent, _outPosition, _initTime).SetOnComplete([hammer] {
    if (hammer) hammer->SetActive(false);
  });
}

void EyeTestHammerController::ReportWiring(Common::WiringReport& report) {
  report.Need("_hammerBehaviour", static_cast<bool>(_hammerBehaviour));
  report.Need("_hammerParent", static_cast<bool>(_hammerParent));
  report.Need("_camHelper", static_cast<bool>(_camHelper));
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
