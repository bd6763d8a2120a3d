/*
 * Turns the time a finger is held into two progress values, one after the other: the man's
 * MotionTime, then the shirt's blend shape. StartStage plays the entrance and connects the input
 * when it ends; MoveStuff and StopStuff then set _isMoving, and Update advances the current phase.
 * _cancelInput shuts touches out between the phases and after the second, and EndStage swaps the
 * shirts before it raises StageCompleted.
 */
#include "minigames/plaster_puzzle/PlasterPuzzle_TshirtStage.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_InputManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PlasterPuzzle {

using MiniGameSystem::Managers::VibrationManager;

namespace {
void Fire(const engine::Weak<engine::Animator>& animator, std::string_view trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
}  // namespace

void PlasterPuzzle_TshirtStage::StartStage() {
  if (engine::SkinnedMeshRenderer* shirt = _meshRenderer.Get()) shirt->gameObject().SetActive(true);
  Fire(_camAnimator, "Tshirt1");
  // Input is connected only when this tween completes, so a hold cannot drive the dress weight
  // while the tween is still writing it.
  engine::Tween::Value(gameObject(), enterWeightFrom, enterWeightTo, enterSeconds)
      .SetOnUpdate([this](float weight) { SetDressWeight(weight); })
      .SetOnComplete([this] {
        if (PlasterPuzzle_InputManager* input = _input.Get()) {
          input->gameObject().SetActive(true);
          input->OnSelect.Add(this, &PlasterPuzzle_TshirtStage::MoveStuff);
          input->OnRelease.Add(this, &PlasterPuzzle_TshirtStage::StopStuff);
        }
        SetTutorial(true);
      });
}

void PlasterPuzzle_TshirtStage::MoveStuff() {
  if (_cancelInput) return;
  _isMoving = true;
  SetTutorial(false);
}

void PlasterPuzzle_TshirtStage::StopStuff() {
  // An ignored release loses nothing, because Update clears _isMoving whenever it sets
  // _cancelInput.
  if (_cancelInput) return;
  _isMoving = false;
}

void PlasterPuzzle_TshirtStage::Update() {
  if (!_isMoving) return;
  const float dt = engine::Time::deltaTime();
  if (!_firstPhaseCompleted) {
    // At 0.5 per second, passing 0.99 takes about two seconds of holding; letting go keeps the
    // progress.
    SetMotionTime(_motionTime + dt * _stepSizeMotionTime);
    if (_motionTime <= phaseOneEnd) return;
    _cancelInput = true;
    _firstPhaseCompleted = true;
    // Without this the same hold would run on into phase 2 in the next frame.
    _isMoving = false;
    GoToSecondPhase();
    return;
  }
  SetBlendShapeValue(_blendShapeValue + dt * _stepSizeBlendShape);
  if (_blendShapeValue <= phaseTwoEnd) return;
  // The last step can land anywhere above 99, so the value is set to exactly 100, which brings the
  // shape's weight to 0.
  SetBlendShapeValue(100.0f);
  _cancelInput = true;
  _isMoving = false;
  EndStage();
}

void PlasterPuzzle_TshirtStage::SetMotionTime(float value) {
  _motionTime = value;
  if (engine::Animator* man = _manAnimator.Get()) man->SetFloat("MotionTime", value);
  // The dress layer eases off as the arms go in.
  if (value > 0.65f) {
    // The weight falls from 0.94 to 0.35 here: at 0.825, halfway, it is 0.645. The branch below
    // ends at 0.94 as well, so there is no jump at 0.65.
    SetDressWeight(engine::Lerp(0.94f, 0.35f, engine::InverseLerp(0.65f, 1.0f, value)));
    // Once 0.65 has been passed, a lower value no longer brings the earlier easing back.
    _firstCheckDone = true;
  } else if (value > 0.5f && !_firstCheckDone) {
    SetDressWeight(engine::Lerp(1.0f, 0.94f, engine::InverseLerp(0.5f, 0.65f, value)));
  }
}

void PlasterPuzzle_TshirtStage::SetBlendShapeValue(float value) {
  _blendShapeValue = value;
  // The weight runs against the progress: 30 gives 70, and the clamp turns an overshoot such as
  // 101 into 0 instead of -1.
  if (engine::SkinnedMeshRenderer* shirt = _meshRenderer.Get())
    shirt->SetBlendShapeWeight(0, engine::Clamp(100.0f - value, 0.0f, 100.0f));
}

void PlasterPuzzle_TshirtStage::SetDressWeight(float weight) {
  if (engine::Animator* man = _manAnimator.Get()) man->SetLayerWeight(dressLayer, weight);
}

void PlasterPuzzle_TshirtStage::GoToSecondPhase() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  Fire(_camAnimator, "Tshirt2");
  // The hint returns together with the input, so it never asks for a touch that would be ignored.
  Common::After(*this, switchSeconds, [](PlasterPuzzle_TshirtStage& self) {
    self._cancelInput = false;
    self.SetTutorial(true);
  });
}

void PlasterPuzzle_TshirtStage::EndStage() {
  engine::Tween::Scale(gameObject(), engine::Vector3(endScale), endSeconds)
      .SetEase(engine::EaseType::InOutBack)
      .SetOnComplete([this] {
        // Both shirts switch in one callback, so the patient is not left without one, and the
        // event comes last so that listeners find the swap done.
        if (engine::SkinnedMeshRenderer* shirt = _meshRenderer.Get()) shirt->gameObject().SetActive(false);
        if (engine::GameObject* old = _oldTshirt.Get()) old->SetActive(true);
        StageCompleted.Raise();
      });
}

void PlasterPuzzle_TshirtStage::SetTutorial(bool shown) {
  if (engine::GameObject* tutor = _tutor.Get()) tutor->SetActive(shown);
}

void PlasterPuzzle_TshirtStage::ReportWiring(Common::WiringReport& report) {
  report.Need("_input", static_cast<bool>(_input));
  report.Need("_manAnimator", static_cast<bool>(_manAnimator));
  report.Need("_camAnimator", static_cast<bool>(_camAnimator));
  report.Need("_meshRenderer", static_cast<bool>(_meshRenderer));
  report.Need("_tutor", static_cast<bool>(_tutor));
  report.Need("_oldTshirt", static_cast<bool>(_oldTshirt));
}

}  // namespace MiniGames::PlasterPuzzle
