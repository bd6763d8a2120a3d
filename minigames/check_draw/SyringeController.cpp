/*
 * Turns holding a syringe into a tween that empties it. OnSelected starts the tween, its steps go
 * through Push to the liquid, the plunger and the OnSerumFilled listeners, and OnReleased or
 * ControlDeactivate stops it. Init must come first, as Push and Refill place the plunger by the y
 * it stores.
 */
#include "minigames/check_draw/SyringeController.h"

#include "core/feedback/VibrationManager.h"
#include "core/utilities/LTweenExtension.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

using MiniGameSystem::Managers::VibrationManager;

void SyringeController::Init() {
  _selected = false;
  _currentPercentage = 1.0f;
  _remainingTime = _fillTime;
  if (engine::Transform* plunger = _movingPart.Get()) _localY = plunger->localPosition().y;
}

void SyringeController::OnSelected() {
  if (_selectionFuncIsBusy) return;
  _selectionFuncIsBusy = true;
  _percentage = _currentPercentage;
  // An empty syringe is never pressed again; it gives no haptic either, since
  // no release would stop it.
  if (_percentage < EmptyFraction) return;
  // Runs on until OnReleased or ControlDeactivate stops it.
  VibrationManager::ContinuousHaptic(0.15f, 0.5f, 999.0f);
  engine::Weak<SyringeController> self(this);
  const engine::TweenDescr tween =
      engine::Tween::Value(gameObject(), _percentage, 0.0f, _remainingTime).SetOnUpdate([self](float value) {
        if (SyringeController* syringe = self.Get()) syringe->Push(value);
      });
  _tween = MiniGameSystem::Utilities::LTweenExtension::GetWrapped(tween, gameObject());
  // A new press within this delay, 0.35 s by default, is ignored even after a release.
  Common::After(*this, _selectFuncDelayTime, [](SyringeController& s) { s._selectionFuncIsBusy = false; });
  _selected = true;
}

// The value is the fraction left: at 0.5 the liquid's weight is 50 and the plunger sits half of
// _offsetY below its full position.
void SyringeController::Push(float value) {
  _currentPercentage = value;
  if (engine::SkinnedMeshRenderer* liquid = _liquidMesh.Get()) liquid->SetBlendShapeWeight(0, value * 100.0f);
  OnSerumFilled.Raise(value);
  if (engine::Transform* plunger = _movingPart.Get()) {
    engine::Vector3 p = plunger->localPosition();
    p.y = _localY - (1.0f - value) * _offsetY;
    plunger->SetLocalPosition(p);
  }
}

void SyringeController::OnReleased() {
  // A press that OnSelected turned away has nothing to undo.
  if (!_selected) return;
  VibrationManager::StopContinuousHaptic();
  _tween.Cancel();
  _selected = false;
  _remainingTime *= _currentPercentage;
}

void SyringeController::Refill() {
  _tween.Cancel();
  _selected = false;
  // A press on an empty syringe leaves this flag set, so it has to be cleared before the syringe
  // can be pressed again.
  _selectionFuncIsBusy = false;
  _remainingTime = _fillTime;
  _currentPercentage = 1.0f;
  if (engine::SkinnedMeshRenderer* liquid = _liquidMesh.Get()) liquid->SetBlendShapeWeight(0, 100.0f);
  if (engine::Transform* plunger = _movingPart.Get()) {
    engine::Vector3 p = plunger->localPosition();
    p.y = _localY;
    plunger->SetLocalPosition(p);
  }
}

void SyringeController::ControlDeactivate() {
  _tween.Cancel();
  VibrationManager::StopContinuousHaptic();
}

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
