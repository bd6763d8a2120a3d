#pragma once
// One wound of the leg: massaging runs its blend shape to the healed weight; a
// wound left half-healed keeps its weight and resumes from there.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

class BearTrapWoundedBlend : public engine::Component {
 public:
  BearTrapWoundedBlend() : Component(NoUpdates{}) {}

  void SetBlendShape(float time, std::function<void()> onComplete);
  void StopBlending();

  bool IsCompleted() const { return _isCompleted; }
  bool IsStarted() const { return _isStarted; }

  // Set with the scene.
  engine::Weak<engine::SkinnedMeshRenderer> _meshRenderer;
  int _shapeIndex = 0;
  float _targetShapeWeight = 100.0f;

 private:
  engine::TweenId _blendTweenId = 0;
  bool _isCompleted = false;
  bool _isStarted = false;
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
