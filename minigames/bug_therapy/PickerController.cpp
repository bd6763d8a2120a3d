/*
 * Runs the tweezers' stage from entry to the bug's drop. Input is connected only when the entry
 * slide ends; Pick then takes the bug and starts its wobble, and the next pointer release opens
 * the arms and hands over to ReleaseBug, which raises OnCompleted once the bug has landed. The
 * picked and released flags are not cleared here, so one controller handles one bug.
 */
#include "minigames/bug_therapy/PickerController.h"

#include <utility>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

void PickerController::PickerBehaviour::Clip() {
  if (engine::GameObject* down = _down.Get())
    Tween::RotateLocal(*down, {-90.0f, -4.5f, 0.0f}, 0.15f).SetLoopPingPong(2);
  if (engine::GameObject* top = _top.Get()) Tween::RotateLocal(*top, {-90.0f, 4.5f, 0.0f}, 0.15f).SetLoopPingPong(2);
}

void PickerController::PickerBehaviour::Pick() {
  if (engine::GameObject* down = _down.Get()) Tween::RotateLocal(*down, {-90.0f, -5.5f, 0.0f}, 0.1f);
  if (engine::GameObject* top = _top.Get()) Tween::RotateLocal(*top, {-90.0f, 1.0f, 0.0f}, 0.1f);
  _picked = true;
}

void PickerController::PickerBehaviour::Release(std::function<void()> released) {
  if (!_picked) return;
  if (engine::GameObject* down = _down.Get()) Tween::RotateLocal(*down, {-90.0f, 5.0f, 0.0f}, 0.05f);
  engine::GameObject* top = _top.Get();
  // The callback normally rides on the top arm's tween; without that arm it is called directly, or
  // the bug would never be let go.
  if (!top) {
    if (released) released();
    return;
  }
  Tween::RotateLocal(*top, {-90.0f, -5.0f, 0.0f}, 0.05f).SetOnComplete(std::move(released));
}

void PickerController::Initialize() {
  Common::SlideIn(gameObject(), Entrance, [this] {
    if (GenericInputHandler* input = _inputManager.Get()) {
      input->OnDrag.Add(this, &PickerController::OnDragged);
      input->OnSelect.Add(this, &PickerController::OnSelected);
      input->OnRelease.Add(this, &PickerController::OnReleased);
    }
    // The slide has moved the tweezers, so the target is lined up with them before the first drag.
    ResetTargetToMovingObject();
    _pickerBehaviour.Clip();
    if (engine::GameObject* bowl = _bowl.Get()) bowl->SetActive(true);
  });
}

void PickerController::Dispose() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Remove(this, &PickerController::OnDragged);
    input->OnSelect.Remove(this, &PickerController::OnSelected);
    input->OnRelease.Remove(this, &PickerController::OnReleased);
  }
  Common::SlideOut(gameObject(), Exit);
  // Disabling ends the per-frame follow, which would work against the exit slide, and makes
  // CanPick false.
  SetEnabled(false);
}

void PickerController::Update() {
  FollowTarget(engine::Time::deltaTime());
  if (engine::GameObject* moving = _movingObject.Get()) {
    const engine::Vector3 p = moving->transform().position();
    // The tilt follows the position: at x 0.5, y 0.5 and _xAngle 50 the angles are 25, -5 and 90;
    // once Pick has raised _xAngle to 150, the first becomes 75.
    moving->transform().SetEulerAngles({_xAngle * p.y, 30.0f * p.x - 20.0f, 90.0f});
  }
}

bool PickerController::CanPick() const { return IsActiveAndEnabled() && !_bugPicked; }

void PickerController::OnDragged(engine::PointerEventData& data) { DragTarget(data.delta); }

void PickerController::OnSelected(engine::PointerEventData& /*data*/) {
  VibrationManager::TransientVibration(0.5f, 1.0f);
}

void PickerController::OnReleased(engine::PointerEventData& /*data*/) {
  if (!_bugPicked) return;
  _pickerBehaviour.Release([this] { ReleaseBug(); });
}

void PickerController::Pick(engine::GameObject* bug) {
  // This repeats only the held-bug test; whether the tweezers are enabled is checked in CanPick.
  if (!bug || _bugPicked) return;
  VibrationManager::TransientVibration(1.0f, 1.0f);
  _bugPicked = true;
  _bug = bug;
  // The tweezers tip up with their load.
  Tween::Value(gameObject(), _xAngle, 150.0f, 0.25f).SetDelay(0.1f).SetOnUpdate([this](float value) {
    _xAngle = value;
  });
  Wobble();
  _pickerBehaviour.Pick();
  if (engine::GameObject* bowl = _bowl.Get()) Tween::MoveX(*bowl, 0.0f, 0.3f).SetDelay(0.1f);
}

void PickerController::Wobble() {
  engine::GameObject* bug = _bug.Get();
  if (!bug) return;
  engine::Weak<AHAPVibrator> vibrator = _ahapVibrator;
  if (vibrator) vibrator->Vibrate();
  const float loopSeconds = engine::Random::Shared().Range(0.25f, 0.325f);
  // The tweened value is unused: the endless loop serves as a timer that vibrates at the end of
  // each round. The period is drawn once per pick, and since the tween belongs to the bug,
  // ReleaseBug can stop it through the bug.
  Tween::Value(*bug, 0.0f, 1.0f, loopSeconds).SetLoopClamp(-1).SetOnLoop([vibrator] {
    if (vibrator) vibrator->Vibrate();
  });
}

void PickerController::ReleaseBug() {
  // The arms' _picked flag stays set, so a further pointer release can get here again; without
  // this guard the drop would restart and the stage could complete twice.
  if (_bugReleased) return;
  _bugReleased = true;
  VibrationManager::TransientVibration(1.0f, 0.2f);
  engine::GameObject* bug = _bug.Get();
  engine::GameObject* bowl = _bowl.Get();
  if (bug) {
    if (bowl) bug->transform().SetParent(&bowl->transform(), true);
    // Stops the wobble timer. It has to come before the drop, which is also a tween on the bug and
    // would be cancelled with it.
    Tween::Cancel(*bug);
    engine::Weak<PickerController> self(this);
    Tween::MoveLocal(*bug, {0.043f, 0.0f, -0.15f}, 0.4f).SetOnComplete([self] {
      if (self) self->OnCompleted.Raise();
    });
  }
  if (bowl) {
    engine::Weak<engine::GameObject> weakBowl(bowl);
    // The bug lands after 0.4 s and the bowl leaves at 0.5 s, carrying the bug as its child.
    Tween::MoveX(*bowl, 2.0f, 0.5f).SetDelay(0.5f).SetEase(engine::EaseType::InBack).SetOnComplete([weakBowl] {
      if (weakBowl) weakBowl->SetActive(false);
    });
  }
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
