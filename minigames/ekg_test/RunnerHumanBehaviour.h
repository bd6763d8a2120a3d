#pragma once
// The patient on the treadmill: walks, runs as the bar fills, and the EKG monitor.
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/tween/AnimationCurve.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

class RunnerHumanBehaviour : public engine::Component {
 public:
  // The share of the remaining distance the blend moves each call.
  static constexpr float BlendStep = 0.05f;

  RunnerHumanBehaviour() : Component(NoUpdates{}) {}

  void Animate(const char* trigger);
  void BlendWalkRun(float value);
  float CurrentBlendValue() const { return _currentBlendValue; }

  engine::Weak<engine::Animator> _animator;

 private:
  float _currentBlendValue = 0.0f;
};

class EkgBehaviour : public engine::Component {
 public:
  // Where a trace runs to, and how long it lives.
  static constexpr float TraceEndX = 1.69f;
  static constexpr float TraceRunTime = 2.0f;
  static constexpr float BeatTime = 0.4f;
  static constexpr float FirstBeatDelay = 0.5f;
  static constexpr float SecondBeatDelay = 1.5f;
  static constexpr float TraceLifetime = 4.0f;

  void Start() override { InvokeRecursive(); }
  void InvokeRecursive();
  void Create();
  void SetBeatPower(float value) { _beatPower = value; }

  // Set with the scene.
  engine::Weak<engine::Transform> _parent;
  engine::Prefab _trail;
  engine::AnimationCurve _curve;
  float _beatPower = 0.035f;
  float _frequency = 1.0f;
};

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
