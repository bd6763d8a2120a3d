#pragma once
// The gel bottle: the cap follows the squeeze; a squeeze below the threshold
// squirts a quarter of the gel (with the default four ejects), and the bottle
// must be let go (or pulled up) to re-arm. Empty, it completes the stage.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenDescr.h"

namespace engine {
class Animator;
class ParticleSystem;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace MiniGames::BabyDetector {

struct BabyDetector_BottleBehaviourSettings {
  float _capClampDown = -0.06f;  // cap local y at a full squeeze (input 0)
  float _capClampUp = 0.0f;      // cap local y at rest (input 1)
  float _lerpTime = 12.0f;
  float _ejectThresold = 0.3f;
  int _ejectCount = 4;
  float gelTweenSeconds = 0.25f;
  float exitDelay = 0.25f;
};

class BabyDetector_BottleBehaviour : public engine::Component, public BabyDetector_BottleBehaviourSettings {
 public:
  engine::Weak<engine::Transform> _cap;
  engine::Weak<engine::ParticleSystem> _gelParticle;
  engine::Weak<engine::SkinnedMeshRenderer> _blendedGelObject;
  engine::Weak<engine::Animator> _bottleAnimator;
  engine::Event<> BottleCompleted;

  void InitBottle();
  void MoveCap(float value);
  void Release();
  void Select(float /*value*/) {}
  void ApplyEjeculation(float value);
  void LargeHandGel();
  void CompleteBottle();

  float blendValue() const { return _blendValue; }
  void SetBlendValue(float value);
  float TargetValue() const { return _targetValue; }
  bool ReadyToEject() const { return _readyToEject; }
  bool InputEnabled() const { return _inputEnabled; }

  void Update() override;

 private:
  float _blendValue = 0;
  bool _inputEnabled = false;
  engine::Vector3 _targetCapPosition{0, 0, 0};
  engine::Vector3 _initialCapPosition{0, 0, 0};
  bool _readyToEject = false;
  float _targetValue = 100;
  bool stageCompleted = false;
  engine::TweenId tween = 0;
};

}  // namespace MiniGames::BabyDetector
