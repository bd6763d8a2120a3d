#pragma once
// The reflex hammer of one leg: its gauge grows in with a swinging arrow, a tap
// stops the arrow and swings the hammer, and the blow (an event of the hammer's
// animation) makes the leg kick when the arrow was in the zone, or hurt and
// bring the gauge back for another try.
#include <string>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace MiniGameSystem::Utilities {
class AnimEventTriggerDetector;
}

namespace MiniGames::Reflex {

class Reflex_Input;

enum class StageDirection { Left = 0, Right = 1 };

// The leg's animator relay.
class Leg_Controller : public engine::Component {
 public:
  engine::Weak<engine::Animator> _animator;

  Leg_Controller() : Component(NoUpdates{}) {}
  void TriggerAnim(const std::string& key);
};

struct Hammer_ControllerSettings {
  // The correct zone of the arrow's local z angle, read in [0, 360), both ends excluded.
  float _correctAngleUp = 40.0f;
  float _correctAngleDown = 20.0f;
  float firstLegFinishDelay = 0.75f;  // from the correct blow to the stage's end, leg 1
  float otherLegFinishDelay = 2.0f;
  float gaugeEnterDelay = 0.75f;
  float gaugeInSeconds = 0.5f;
  float gaugeOutSeconds = 0.25f;
  float retryDelay = 0.5f;  // from a false blow to the gauge growing back
};

class Hammer_Controller : public engine::Component, public Hammer_ControllerSettings, public Common::WiredComponent {
 public:
  engine::Weak<engine::Animator> _rotationAnimator;  // the arrow's swing: speed 1 swinging, 0 stopped
  engine::Weak<engine::Animator> _hitAnimator;       // the blow: "Correct" or "False"
  engine::Weak<Leg_Controller> _leg;
  engine::Weak<engine::GameObject> _speedoMeter;  // the gauge
  StageDirection _direction = StageDirection::Left;
  engine::Weak<engine::Transform> _movingObject;  // the arrow, read on its local z
  engine::Weak<Reflex_Input> _input;
  engine::Weak<MiniGameSystem::Utilities::AnimEventTriggerDetector> _animEventTrigger;
  engine::Weak<engine::GameObject> _arrow;
  engine::Event<> ReflexCompleted;

  Hammer_Controller() : Component(NoUpdates{}) {}

  void InitHammer(int index);
  void Tap();
  void CheckPosition();
  void HitOccured(const std::string& key);
  void TryAgain();

  bool InputEnabled() const { return _inputEnabled; }
  bool StageCompleted() const { return _stageCompleted; }
  float FinishDelay() const { return _finishDelay; }
  float CurrentPosition() const { return _currentPosition; }
  // Whether a reading of the arrow lies strictly inside the zone.
  bool InZone(float angle) const { return _correctAngleDown < angle && angle < _correctAngleUp; }
  void ReportWiring(Common::WiringReport& report) override;

 private:
  // The gauge grows back in after `delay`; then the arrow shows and taps count.
  void GaugeIn(float delay);
  void SetArrowSpeed(float speed);

  bool _inputEnabled = false;
  float _finishDelay = 0;
  bool _stageCompleted = false;
  float _currentPosition = 0;
};

}  // namespace MiniGames::Reflex
