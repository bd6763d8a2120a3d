/*
 * Turns close and open requests into one blend-shape tween: _isClosed drops a repeated request,
 * and TweenTo replaces whatever tween is running.
 */
#include "minigames/reflex/Reflex_EyeCloseLid.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"

float Reflex_EyeCloseLid::Weight() const {
  const engine::SkinnedMeshRenderer* mesh = _skinnedMeshRenderer.Get();
  return mesh ? mesh->GetBlendShapeWeight(_eyeLidIndex) : 0.0f;
}

void Reflex_EyeCloseLid::CloseEye() {
  if (_isClosed) return;
  _isClosed = true;
  TweenTo(closedWeight, closeSeconds);
}

void Reflex_EyeCloseLid::OpenEye() {
  if (!_isClosed) return;
  _isClosed = false;
  TweenTo(0.0f, openSeconds);
}

void Reflex_EyeCloseLid::TweenTo(float weight, float seconds) {
  // Cancelled first so that two tweens never write the same shape. The new one starts from the
  // present weight: a lid caught at 40 on its way to 80 opens from 40, without a jump, over the
  // full openSeconds.
  engine::Tween::Cancel(_closeOpenEye);
  _startPoint = Weight();
  engine::Weak<engine::SkinnedMeshRenderer> mesh = _skinnedMeshRenderer;
  const int index = _eyeLidIndex;
  _closeOpenEye = engine::Tween::Value(gameObject(), _startPoint, weight, seconds)
                      .SetOnUpdate([mesh, index](float value) {
                        if (engine::SkinnedMeshRenderer* m = mesh.Get()) m->SetBlendShapeWeight(index, value);
                      })
                      .Id();
}
