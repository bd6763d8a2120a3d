/*
 * Tweens one wound's blend shape to its target weight. The started flag refuses a second run while
 * one is under way, and the completed flag refuses any run after the wound is done.
 */
#include "minigames/bear_trap/BearTrapWoundedBlend.h"

#include <cmath>
#include <utility>

#include "platform/tween/Tween.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

void BearTrapWoundedBlend::SetBlendShape(float time, std::function<void()> onComplete) {
  if (_isCompleted || _isStarted) return;
  engine::SkinnedMeshRenderer* mesh = _meshRenderer.Get();
  if (!mesh) return;
  _isStarted = true;
  // The current weight is the start, which lets a stopped wound resume. From 40 to 100 with a time
  // of 1.2 the tween lasts 0.72 seconds, so the speed is the same as for a whole wound.
  const float weight = mesh->GetBlendShapeWeight(_shapeIndex);
  // The share of the way still to go, never negative.
  const float duration = std::abs(_targetShapeWeight - weight) / 100.0f * time;
  engine::Weak<BearTrapWoundedBlend> self(this);
  _blendTweenId = engine::Tween::Value(gameObject(), weight, _targetShapeWeight, duration)
                      .SetOnUpdate([self](float value) {
                        BearTrapWoundedBlend* wound = self.Get();
                        engine::SkinnedMeshRenderer* m = wound ? wound->_meshRenderer.Get() : nullptr;
                        if (m) m->SetBlendShapeWeight(wound->_shapeIndex, value);
                      })
                      .SetOnComplete([self, onComplete = std::move(onComplete)] {
                        BearTrapWoundedBlend* wound = self.Get();
                        if (!wound) return;
                        // Both flags change before the callback runs, so a callback that asks this
                        // wound already sees it completed.
                        wound->_isCompleted = true;
                        wound->_isStarted = false;
                        if (onComplete) onComplete();
                      })
                      .Id();
}

void BearTrapWoundedBlend::StopBlending() {
  engine::Tween::Cancel(gameObject(), _blendTweenId);
  _blendTweenId = 0;
  _isStarted = false;
}

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
