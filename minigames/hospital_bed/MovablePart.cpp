/*
 * Start takes the resting height as the lower limit; from then on the driven value is the target
 * height, which FixedUpdate passes to the bodies of the section and both rails. Fits turns the
 * same height into the mattress bend and compares that with the target, so targets are bend
 * weights, not heights.
 */
#include "minigames/hospital_bed/MovablePart.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

void MovablePart::Start() {
  ButtonDrivenPart::Start();
  _targetPosition = transform().localPosition();
  if (engine::Rigidbody* left = _left.Get()) _targetPositionSide = left->transform().localPosition();
  // Replaces the tuned minimum, so a bend of 100 always matches the height the section started at.
  _minValue = _targetPosition.y;
}

// With limits 0.5 and 0.9, a height of 0.7 is half the way up: 0.5 * -80 + 100 = 60. An empty
// range counts as the bottom and avoids dividing by zero.
float MovablePart::Bend() const {
  const float range = _maxValue - _minValue;
  const float share = range != 0.0f ? (_targetPosition.y - _minValue) / range : 0.0f;
  return share * BendRange + BendAtBottom;
}

// Also writes the bend to the mattress pieces, so they follow the height only when this runs.
bool MovablePart::Fits() {
  const float bend = Bend();
  for (const auto& bone : _bones)
    if (engine::SkinnedMeshRenderer* renderer = bone.Get()) renderer->SetBlendShapeWeight(0, bend);
  engine::SkinnedMeshRenderer* first = _bones.empty() ? nullptr : _bones.front().Get();
  const float shown = first ? first->GetBlendShapeWeight(0) : bend;
  return std::abs(shown - TargetPoint) < _errorRate;
}

// MovePosition takes world positions, so the place is converted anew each step and follows the bed
// as it slides.
engine::Vector3 MovablePart::InBed(engine::Vector3 local) const {
  const engine::Transform* bed = transform().parent();
  return bed ? bed->TransformPoint(local) : local;
}

void MovablePart::FixedUpdate() {
  const float y = _targetPosition.y;
  if (engine::Rigidbody* body = _rigidbody.Get()) body->MovePosition(InBed(_targetPosition));
  if (engine::Rigidbody* left = _left.Get()) left->MovePosition(InBed({_targetPositionSide.x, y, 0.0f}));
  if (engine::Rigidbody* right = _right.Get()) right->MovePosition(InBed({-_targetPositionSide.x, y, 0.0f}));
}

void MovablePart::ChangeMaterialImmediate() {
  engine::Renderer* renderer = _meshRenderer.Get();
  if (!renderer) return;
  // The tween's callbacks can run after the renderer is gone, so they hold it weakly.
  engine::Weak<engine::Renderer> weak(renderer);
  engine::Tween::ColorOf(
      gameObject(), [weak] { return weak ? weak->material().color() : engine::Color::white; },
      [weak](engine::Color c) {
        if (weak) weak->material().SetColor(c);
      },
      _fittedColor, _tintSeconds);
}

void MovablePart::ReportWiring(Common::WiringReport& report) {
  ButtonDrivenPart::ReportWiring(report);
  report.Need("_left", static_cast<bool>(_left));
  report.Need("_right", static_cast<bool>(_right));
  report.NeedAll("_bones", _bones);
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
