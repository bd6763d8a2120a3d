/*
 * Moves the salve in two layers: the parent root slides in and out by tween, while the tool itself
 * follows a dragged target in local space every frame. _isDisabled and the touch subscription open
 * together after the slide in and close together in Dispose. Presses go to the nozzle, and a
 * release also reaches the patient's bites.
 */
#include "minigames/who_bit_me/WhoBiteSalveController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "minigames/who_bit_me/TouchSubscription.h"
#include "minigames/who_bit_me/WhoBiteSalveBehaviour.h"
#include "minigames/who_bit_me/WhoBiteWoundedBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

using engine::Tween;

void WhoBiteSalveController::Subscribe(bool on) { SubscribeTouches(_inputHandler.Get(), this, on); }

void WhoBiteSalveController::Init(GenericInputHandler* inputHandler, WhoBiteWoundedBehaviour* wounded,
                                  std::function<void()> onComplete) {
  _inputHandler = inputHandler;
  _wounded = wounded;
  engine::GameObject* parent = _parent.Get();
  if (!parent) return;
  parent->SetActive(true);
  // Starting the target at the tool's present place keeps it still until the first drag.
  _targetPosition = transform().localPosition();
  _outPosition = transform().position();
  Tween::MoveLocal(*parent, _initPosition, _initTime).SetOnComplete([this, onComplete = std::move(onComplete)] {
    _isDisabled = false;
    Subscribe(true);
    if (onComplete) onComplete();
  });
}

void WhoBiteSalveController::OnDragged(engine::PointerEventData& data) {
  if (_isDisabled) return;
  // The target is clamped, not the tool, so extra drag past a bound is not saved up: 0.9 + 30 *
  // 0.01 gives 1.2, held at a bound of 1.0.
  _targetPosition.x = std::clamp(_targetPosition.x + data.delta.x * _stepValue, _xMinClamp, _xMaxClamp);
  _targetPosition.y = std::clamp(_targetPosition.y + data.delta.y * _stepValue, _yMinClamp, _yMaxClamp);
}

void WhoBiteSalveController::Move() {
  if (_isDisabled) return;
  const float dt = engine::Time::deltaTime();
  // A larger _dampenFactor gives a longer smooth time, so a slower follow: factor 5 at a frame of
  // 0.02 gives 1 - e^-0.1, about 0.095.
  const float smoothTime = 1.0f - std::exp(-_dampenFactor * dt);
  transform().SetLocalPosition(
      engine::SmoothDamp(transform().localPosition(), _targetPosition, _refVel, smoothTime, dt));
}

void WhoBiteSalveController::OnSelected(engine::PointerEventData& /*data*/) {
  if (WhoBiteSalveBehaviour* nozzle = _salveBehaviour.Get()) nozzle->StartSpray();
}

void WhoBiteSalveController::OnReleased(engine::PointerEventData& /*data*/) {
  if (WhoBiteSalveBehaviour* nozzle = _salveBehaviour.Get()) nozzle->StopSpray();
  // Lifting the finger doesn't move the nozzle out of a bite, so no trigger exit would pause the
  // healing.
  if (WhoBiteWoundedBehaviour* wounded = _wounded.Get()) wounded->StopAllBugsMotion();
}

void WhoBiteSalveController::Dispose(std::function<void()> onComplete) {
  _isDisabled = true;
  Subscribe(false);
  if (WhoBiteSalveBehaviour* nozzle = _salveBehaviour.Get()) nozzle->StopSpray();
  engine::GameObject* parent = _parent.Get();
  // Without a root onComplete isn't called, and the level manager starts the epipen from that
  // callback.
  if (!parent) return;
  // The root returns to where the tool stood before it came, read as the root's own place.
  Tween::MoveLocal(*parent, _outPosition, _initTime).SetOnComplete([parent, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    parent->SetActive(false);
  });
}

void WhoBiteSalveController::ReportWiring(Common::WiringReport& report) {
  report.Need("_salveBehaviour", static_cast<bool>(_salveBehaviour));
  report.Need("_parent", static_cast<bool>(_parent));
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
