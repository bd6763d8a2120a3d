/*
 * Runs the plaster from entry to completion, with the animator's MotionTime parameter as the
 * single store of how far it is bent. InitializePlaster aims the camera, shows the plaster and,
 * after a delay, tweens that parameter up to introMotionTime. Only when the tween ends does OnDrag
 * start listening, and it carries on from the value the tween left.
 */
#include "minigames/hedgehog_attack/PlasterController.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

void PlasterController::InitializePlaster() {
  // A second call would start another intro and add the drag handler again.
  if (initialized) return;
  initialized = true;
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
  if (RunnerCameraFollower* follower = _runnerCameraFollower.Get()) {
    follower->Target = _plasterStartPos;
    follower->Offset = _offset;
    follower->Enabled = true;
  }
  if (engine::Transform* plaster = _plasterTransform.Get()) plaster->gameObject().SetActive(true);
  Common::After(*this, introDelay, [](PlasterController& self) {
    engine::Animator* animator = self._animator.Get();
    if (animator) animator->SetTrigger(PlasterTrigger);
    // The tween's callbacks hold weak references, since the animator or this component may be gone
    // by the time they run.
    const engine::Weak<engine::Animator> bent(animator);
    const engine::Weak<PlasterController> weak(&self);
    engine::Tween::Value(self.gameObject(), 0.0f, self.introMotionTime, self.introSeconds)
        .SetOnUpdate([bent](float motion) {
          if (engine::Animator* a = bent.Get()) a->SetFloat(MotionTime, motion);
        })
        .SetOnComplete([weak] {
          PlasterController* plaster = weak.Get();
          if (!plaster) return;
          plaster->ShowTutorialHand(true);
          if (GenericInputHandler* input = plaster->_inputHandler.Get())
            input->OnDrag.Add(plaster, &PlasterController::OnDrag);
        });
  });
}

void PlasterController::OnDrag(engine::PointerEventData& data) {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  const float motion = animator->GetFloat(MotionTime);
  if (RunnerCameraFollower* follower = _runnerCameraFollower.Get()) follower->Enabled = true;
  // The value read here is the one from before this drag, so the drag that reaches 1 does not
  // complete the plaster; the next one does, whatever its direction. Removing the handler keeps
  // the event from being raised again.
  if (motion >= 1.0f) {
    completedFirstBS = true;
    if (GenericInputHandler* input = _inputHandler.Get()) input->OnDrag.Remove(this, &PlasterController::OnDrag);
    OnPlasterCompleted.Raise();
  }
  if (motion >= hideHandAt) ShowTutorialHand(false);
  // Downward deltas are negative, so subtracting adds bend: at 0.9 with a multiplier of 0.01, a
  // delta of -20 gives 1.1, clamped to 1.
  if (!completedFirstBS && data.delta.y < 0.0f)
    animator->SetFloat(MotionTime, engine::Clamp(motion - data.delta.y * plasterBendMultiplier, 0.0f, 1.0f));
}

void PlasterController::ShowTutorialHand(bool shown) {
  if (engine::GameObject* hand = tutorialHand.Get()) hand->SetActive(shown);
}

void PlasterController::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputHandler", static_cast<bool>(_inputHandler));
  report.Need("_plasterTransform", static_cast<bool>(_plasterTransform));
  report.Need("_plasterStartPos", static_cast<bool>(_plasterStartPos));
  report.Need("_runnerCameraFollower", static_cast<bool>(_runnerCameraFollower));
  report.Need("tutorialHand", static_cast<bool>(tutorialHand));
  report.Need("_animator", static_cast<bool>(_animator));
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
