/*
 * Turns drags into the sideways travel of a bandage and the spin of its roll. BandageHorizontal
 * changes only the two targets, and Update eases the transforms towards them frame by frame.
 * OnArrived takes both targets from the current pose, so nothing jumps when input begins, and
 * Dispose switches the painter off before the base class moves the tool out.
 */
#include "minigames/sun_burn/SunBurnBandageBehaviour.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

void SunBurnBandageBehaviour::OnArrived() {
  if (GenericInputHandler* input = _inputHandler.Get())
    input->OnDrag.Add(this, &SunBurnBandageBehaviour::BandageHorizontal);
  _targetHorizontal = transform().position();
  if (engine::GameObject* roll = _rotateObject.Get()) _targetAngle = roll->transform().localEulerAngles();
  if (engine::GameObject* painter = _painter.Get()) painter->SetActive(true);
  _isDisabled = false;
}

void SunBurnBandageBehaviour::Unsubscribe() {
  if (GenericInputHandler* input = _inputHandler.Get())
    input->OnDrag.Remove(this, &SunBurnBandageBehaviour::BandageHorizontal);
}

void SunBurnBandageBehaviour::BandageHorizontal(engine::PointerEventData& data) {
  // A zero delta has no direction, and normalizing it would put NaN into the target position.
  if (glm::length(data.delta) <= 0.0f) return;
  const engine::Vector2 n = glm::normalize(data.delta);
  // The step depends on the drag's direction, not its length: deltas (3, 4) and (30, 40) both give
  // n.x = 0.6. The roll's angle below does use the length, up to _maxDeltaValue.
  _targetHorizontal += glm::normalize(transform().right()) * (n.x * _stepValue * _moveSpeed);
  _targetAngle.x += engine::Clamp(std::abs(data.delta.x), 0.0f, _maxDeltaValue) * _rotateSpeed;
  if (_targetAngle.x >= 360.0f) _targetAngle.x = 0.0f;
  _targetHorizontal.x = engine::Clamp(_targetHorizontal.x, _xMinClamp, _xMaxClamp);
}

void SunBurnBandageBehaviour::Update() {
  if (_isDisabled) return;
  engine::Transform& t = transform();
  t.SetPosition(SmoothTowards(t.position(), _targetHorizontal, _refVel, _dampenFactor));
  // The roll turns only while the bandage moves.
  engine::GameObject* roll = _rotateObject.Get();
  // SmoothTowards has just updated _refVel, so this test must come after the move.
  if (!roll || glm::length(_refVel) == 0.0f) return;
  engine::Transform& r = roll->transform();
  r.SetLocalRotation(engine::Slerp(r.localRotation(), engine::Euler(_targetAngle), SmoothFactor(_dampenFactor)));
}

void SunBurnBandageBehaviour::Dispose() {
  if (engine::GameObject* painter = _painter.Get()) painter->SetActive(false);
  SunBurnBehaviourBase::Dispose();
}

void SunBurnBandageBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_painter", static_cast<bool>(_painter));
  report.Need("_rotateObject", static_cast<bool>(_rotateObject));
}

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
