#pragma once
// The salve tube: while the finger is down it is squeezed (the patient's bar
// runs, a soft haptic repeats) and the finger moves it sideways; a release
// stops the flow, the haptic and the bar.
#include <string_view>

#include "minigames/sun_burn/SunBurnBehaviourBase.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

class SunBurnWoundedBehaviour;

class SunBurnSalveBehaviour : public SunBurnBehaviourBase,
                              public SunBurnSalveSettings,
                              public engine::IAnimationEventReceiver {
 public:
  static constexpr std::string_view Squeeze = "Squeeze";
  static constexpr std::string_view PlayParticleEvent = "PlayParticle";

  SunBurnSalveBehaviour() : SunBurnBehaviourBase(true, false) {}

  engine::Weak<engine::ParticleSystem> _particle;
  engine::Weak<SunBurnWoundedBehaviour> _wounded;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::Transform> _rayPoint;  // not used
  engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _targetRotation{0.0f, 0.0f, 0.0f};
  engine::Vector3 _refVel{0.0f, 0.0f, 0.0f};
  float _lastXPos = 0.0f;       // not used
  bool _shouldPump = false;     // not used
  int _pumpRecursiveTween = 0;  // not used
  engine::TweenId _vibrationTween = 0;

  void Update() override;
  void OnSelected(engine::PointerEventData& data);
  void OnDragged(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  // From the squeeze animation: 1 starts the flow.
  void PlayParticle(int boolValue);
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;
  void Dispose() override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;
  void Unsubscribe() override;

 private:
  void VibrateAndRepeat();
  void StopVibration();
};

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
