#pragma once
// The wheel scene's smaller parts: the 3D buttons beside the wheels (animation
// only; the presses come through the micro game's interface buttons), the
// celebration particles, and the level manager that holds both wheels and the
// three 3D buttons.
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "screens/micro_games/wheel_of_fortune/Wheel.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune {

class Wheel3DButton : public engine::Component {
 public:
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

  Wheel3DButton() : Component(NoUpdates{}) {}

  void Initialize();
  void Deactivate();
  void ButtonClicked();
  void StartDeactivated();
  bool IsEnabled() const { return _enabled; }
  void OnDestroy() override;

 private:
  void Trigger(const char* name);
  void OnAnimEvent(const std::string& name);

  bool _enabled = false;
  bool _listening = false;
};

// Deactivates itself a while after it was shown.
class Particles : public engine::Component {
 public:
  float _showSeconds = 3.5f;

  Particles() : Component(NoUpdates{}) {}
  void OnEnable() override;

 private:
  Utilities::TweenWrapper _delayTween;
};

class WheelOfFortuneLevelManager : public engine::Component {
 public:
  engine::Weak<WheelOfFortune::SoftWheel> SoftWheel;
  engine::Weak<WheelOfFortune::RewardedWheel> RewardedWheel;
  engine::Weak<Wheel3DButton> TurnButton;
  engine::Weak<Wheel3DButton> NoThanksButton;
  engine::Weak<Wheel3DButton> RewardedButton;

  WheelOfFortuneLevelManager() : Component(NoUpdates{}) {}

  void Initialize();
  void DoOnTurnComplete(bool rewarded);
  void DoOnWheelDeactivated(bool rewarded);
  void DoOnNoThanksClicked();
  void FreeSpinButton();
  void DoOnRewardedAdWatched();
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune
