/*
 * Turns a two-axis ratio into four blend-shape weights, one per direction. MoveEyes picks the side
 * of each axis by sign, SideWeight shapes the amount, and the setters keep the value and write it
 * to the mesh.
 */
#include "minigames/reflex/Reflex_EyeController.h"

#include "platform/engine/Math.h"
#include "platform/render/SkinnedMeshRenderer.h"

float Reflex_EyeController::SideWeight(float r, float offset, float full) {
  // The inner Lerp stretches 0..1 to -1..1, so the lower half falls below zero and becomes the
  // dead zone. With r 0.5, offset 0.2 and full 100: 0.7 becomes 0.4, a weight of 40.
  return engine::Lerp(0.0f, full, engine::Lerp(-1.0f, 1.0f, engine::Clamp(r + offset, -1.0f, 1.0f)));
}

void Reflex_EyeController::InitEye() {
  const engine::SkinnedMeshRenderer* mesh = _skinnedMeshRenderer.Get();
  if (!mesh) return;
  _leftValue = mesh->GetBlendShapeWeight(_eyeIndexLeft);
  _rightValue = mesh->GetBlendShapeWeight(_eyeIndexRight);
  _upValue = mesh->GetBlendShapeWeight(_eyeIndexUp);
  _downValue = mesh->GetBlendShapeWeight(_eyeIndexDown);
}

// Both sides of an axis are written on each call, so crossing the centre clears the side left
// behind. Down wakes earlier, at 0.2 instead of 0.3, and peaks at 90.
void Reflex_EyeController::MoveEyes(float xPosition, float yPosition) {
  SetRightValue(xPosition >= 0 ? SideWeight(xPosition, 0.2f, 100.0f) : 0.0f);
  SetLeftValue(xPosition < 0 ? SideWeight(-xPosition, 0.2f, 100.0f) : 0.0f);
  SetUpValue(yPosition >= 0 ? SideWeight(yPosition, 0.2f, 100.0f) : 0.0f);
  SetDownValue(yPosition < 0 ? SideWeight(-yPosition, 0.3f, 90.0f) : 0.0f);
}

void Reflex_EyeController::GoDefault() {
  SetLeftValue(0);
  SetRightValue(0);
  SetUpValue(0);
  SetDownValue(0);
}

void Reflex_EyeController::Write(int index, float weight) {
  if (engine::SkinnedMeshRenderer* mesh = _skinnedMeshRenderer.Get()) mesh->SetBlendShapeWeight(index, weight);
}

void Reflex_EyeController::SetLeftValue(float value) {
  _leftValue = value;
  Write(_eyeIndexLeft, value);
}
void Reflex_EyeController::SetRightValue(float value) {
  _rightValue = value;
  Write(_eyeIndexRight, value);
}
void Reflex_EyeController::SetUpValue(float value) {
  _upValue = value;
  Write(_eyeIndexUp, value);
}
void Reflex_EyeController::SetDownValue(float value) {
  _downValue = value;
  Write(_eyeIndexDown, value);
}
