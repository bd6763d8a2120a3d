/*
 * Moves a tool in two stages: drag events shift a hidden target at once, and each frame the
 * visible object is damped towards it and then tilted by where it stands. The two meet only
 * through the target's transform, so drags and frames may come in any order. The controller part
 * decides when this runs: it subscribes to the input after the entrance, puts the target on the
 * tool, and undoes the subscription on Dispose.
 */
#include "minigames/common/DragTool.h"

#include <cmath>

#include "minigames/common/Angles.h"
#include "platform/engine/Time.h"

namespace MiniGames::Common {

using engine::Vector3;

// Two(Local, X, 1, Z, -1) gives perDeltaX (1, 0, 0), perDeltaY (0, 0, -1) and clamps First, None,
// Second; y has zero factors and no bounds, so a drag leaves it alone. The axes must differ, as
// the second clamp would overwrite the first.
DragAxes DragAxes::Two(DragSpace space, Axis first, float firstSign, Axis second, float secondSign) {
  DragAxes axes;
  axes.space = space;
  axes.perDeltaX = {0.0f, 0.0f, 0.0f};
  axes.perDeltaY = {0.0f, 0.0f, 0.0f};
  axes.perDeltaX[static_cast<int>(first)] = firstSign;
  axes.perDeltaY[static_cast<int>(second)] = secondSign;
  axes.clamp = {DragBounds::None, DragBounds::None, DragBounds::None};
  axes.clamp[static_cast<std::size_t>(first)] = DragBounds::First;
  axes.clamp[static_cast<std::size_t>(second)] = DragBounds::Second;
  return axes;
}

DragAxes DragAxes::Three(DragSpace space, Vector3 perDeltaX, Vector3 perDeltaY) {
  return {space, perDeltaX, perDeltaY, {DragBounds::First, DragBounds::Second, DragBounds::Third}};
}

// Grows with the sensitivity, so a higher value makes the tool trail longer: 60 gives 0.5.
float DragTool::SmoothTime() const { return 1.0f - std::pow(0.5f, _sensitivity / 60.0f); }

Vector3 DragTool::Read(const engine::Transform& t, DragSpace space) {
  return space == DragSpace::Local ? t.localPosition() : t.position();
}

void DragTool::Write(engine::Transform& t, Vector3 p, DragSpace space) {
  if (space == DragSpace::Local)
    t.SetLocalPosition(p);
  else
    t.SetPosition(p);
}

float DragTool::Bound(DragBounds bounds, float value) const {
  switch (bounds) {
    case DragBounds::First:
      return engine::Clamp(value, _xMin, _xMax);
    case DragBounds::Second:
      return engine::Clamp(value, _yMin, _yMax);
    case DragBounds::Third:
      return engine::Clamp(value, _zMin, _zMax);
    case DragBounds::None:
    default:
      return value;
  }
}

// Each drag starts from the clamped position, so overshoot is not stored up and a reversed finger
// moves the target at once. With a step size of 0.1 and bounds -1..1, a delta of 8 from 0.5 asks
// for 1.3: _unclampedPosition keeps 1.3 and the target gets 1.
void DragTool::DragTarget(engine::Vector2 screenDelta) {
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!target) return;
  Vector3 p = Read(*target);
  for (int i = 0; i < 3; ++i) {
    const auto axis = static_cast<std::size_t>(i);
    float change = (_axes.perDeltaX[i] * screenDelta.x + _axes.perDeltaY[i] * screenDelta.y) * _stepSize;
    // A backward movement becomes 0 here instead of lowering the coordinate.
    if (_axes.onlyGrows[axis]) change = engine::Clamp(change, 0.0f, DragAxes::MaxGrowth);
    _unclampedPosition[i] = p[i] + change;
    p[i] = Bound(_axes.clamp[axis], _unclampedPosition[i]);
  }
  _objectPosition = p;
  Write(*target, p);
}

void DragTool::FollowTarget(float deltaTime) {
  engine::GameObject* moving = _movingObject.Get();
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!moving || !target) return;
  engine::Transform& tool = moving->transform();
  const DragSpace space = _axes.followSpace.value_or(_axes.space);
  // Tool and target are read in the same space, and _velocity carries over between frames because
  // the damping needs its last speed.
  Write(tool, engine::SmoothDamp(Read(tool, space), Read(*target, space), _velocity, SmoothTime(), deltaTime), space);
}

void DragTool::Tilt() {
  engine::GameObject* moving = _movingObject.Get();
  if (!moving) return;
  switch (_tilt.form) {
    case TiltForm::RotationValue: {
      const Vector3 p = moving->transform().position();
      engine::Transform* pivot = _tiltPivot.Get();
      if (!pivot) pivot = &moving->transform();
      const Limit3& max = _rotationValue.Max;
      // The axes cross: height turns the pivot about x, sideways position about y and z. With
      // Max.y 10, a y of 0.5 gives 5 degrees.
      pivot->SetEulerAngles({p.y * max.y, p.x * max.x, p.x * max.z});
      break;
    }
    case TiltForm::RotationValues: {
      // The two moved axes, read where the drag moves them (or in the world).
      const Vector3 p = _tilt.fromWorldPosition ? moving->transform().position() : Read(moving->transform());
      float first = 0.0f;
      float second = 0.0f;
      // Finds the coordinates by their bounds pair, not by name, so a tool dragged along x and z
      // still yields its two moved values.
      for (std::size_t i = 0; i < 3; ++i) {
        if (_axes.clamp[i] == DragBounds::First) first = p[static_cast<int>(i)];
        if (_axes.clamp[i] == DragBounds::Second) second = p[static_cast<int>(i)];
      }
      // The second coordinate sets the x angle and the first the y angle; z is kept. Halfway
      // between its bounds, a coordinate gives the angle halfway between its clamps.
      const Vector3 angles = moving->transform().eulerAngles();
      moving->transform().SetEulerAngles(
          {engine::Lerp(_rotationValuesY.minClamp, _rotationValuesY.maxClamp,
                        engine::InverseLerp(_yMin, _yMax, second)),
           engine::Lerp(_rotationValuesX.minClamp, _rotationValuesX.maxClamp, engine::InverseLerp(_xMin, _xMax, first)),
           angles.z});
      break;
    }
    case TiltForm::Tweaked: {
      engine::Transform& tool = moving->transform();
      const Vector3 p = _tilt.positions == DragSpace::Local ? tool.localPosition() : tool.position();
      const Vector3 angles = TweakedAngles(p, _rotateAmount, {_rotateXTweak, _rotateYTweak, _rotateZTweak});
      if (_tilt.angles == DragSpace::Local)
        tool.SetLocalEulerAngles(angles);
      else
        tool.SetEulerAngles(angles);
      break;
    }
    case TiltForm::None:
    default:
      break;
  }
}

void DragTool::ReportWiring(WiringReport& report) {
  report.Need("_inputManager", static_cast<bool>(_inputManager));
  report.Need("_movingObject", static_cast<bool>(_movingObject));
  report.Need("_targetPosWithoutLerp", static_cast<bool>(_targetPosWithoutLerp));
}

void DragTool::ResetTargetToMovingObject() {
  engine::GameObject* moving = _movingObject.Get();
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!moving || !target) return;
  Write(*target, Read(moving->transform()));
}

void DragToolController::Initialize() {
  if (!_hasEntrance) {
    TakeFinger();
    return;
  }
  // The tool may be destroyed while it slides, so the callback holds it weakly and then does
  // nothing.
  engine::Weak<DragToolController> self(this);
  SlideIn(Sliding(), _entrance, [self] {
    if (self) self->TakeFinger();
  });
}

void DragToolController::TakeFinger() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Add(this, &DragToolController::Move);
    input->OnSelect.Add(this, &DragToolController::Selected);
    input->OnRelease.Add(this, &DragToolController::Released);
  }
  // Must come before _enabled is set: the entrance may have moved the tool, and smoothing would
  // pull it to wherever the target was left.
  ResetTargetToMovingObject();
  DragTool::_enabled = true;
  OnArrived();
}

void DragToolController::ReleaseFinger() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Remove(this, &DragToolController::Move);
    input->OnSelect.Remove(this, &DragToolController::Selected);
    input->OnRelease.Remove(this, &DragToolController::Released);
  }
}

void DragToolController::Dispose() {
  ReleaseFinger();
  OnDisposed();
  // Cleared before the exit starts, so that smoothing does not pull the tool back to its target
  // while it slides out; _smoothEveryFrame keeps smoothing regardless.
  DragTool::_enabled = false;
  if (_hasExit) SlideOut(Sliding(), _exit);
}

void DragToolController::Update() {
  if (DragTool::_enabled || _smoothEveryFrame) FollowTarget(engine::Time::deltaTime());
  // Runs after the follow step so the tilt matches the position reached in this frame.
  if (DragTool::_enabled || TiltSettings().timing == TiltTiming::EveryFrame) Tilt();
}

void DragToolController::Move(engine::PointerEventData& data) {
  DragTarget(data.delta);
  OnMoved(data);
}

}  // namespace MiniGames::Common
