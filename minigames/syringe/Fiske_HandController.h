#pragma once
// The flick: 2 s in the gauge appears with its swinging arrow; a tap while the
// arrow is inside the marked zone is a correct flick and lets air out of the
// syringe, any other tap only costs time. Enough correct flicks and the hands
// move on to the capsule.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MiniGames::Syringe {

class Syringe_Input;

enum class HandMovements { Enter = 0, ReadyToHit = 1, HitCorrect = 2, HitWrong = 3, Exit = 4 };

struct Fiske_HandControllerSettings {
  // The correct zone of the arrow's local z angle, degrees, both ends excluded.
  float _lowAngle = -15.0f;
  float _highAngle = 15.0f;
  int _maxHitCount = 2;
  float enterDelay = 2.0f;  // from the stage's start to the first ready
  float gaugeInSeconds = 0.5f;
  float inputDelay = 0.5f;  // from each ready to taps counting
  float gaugeOutSeconds = 0.25f;
  float reactionSeconds = 1.0f;  // a hit's reaction before the next ready
  float exitDelay = 1.0f;
  float fillDelay = 0.5f;
  float fillSeconds = 0.25f;
};

class Fiske_HandController : public engine::Component, public Fiske_HandControllerSettings {
 public:
  engine::Weak<engine::Animator> _forwardController;  // the flicking hand
  engine::Weak<engine::Animator> _fiskeController;    // the syringe
  engine::Weak<engine::Animator> _rotateController;   // the gauge's swinging arrow
  engine::Weak<engine::Animator> _leftHandController;
  engine::Weak<engine::Animator> _spriteAnimator;  // the gauge sprite
  engine::Weak<Syringe_Input> _input;
  engine::Weak<engine::SpriteRenderer> _fillRenderer;  // "_Fill": the air left
  engine::Weak<engine::Transform> _angleChecker;       // the arrow, read on its local z
  engine::Weak<engine::Transform> _speedometer;        // the gauge, scaled in and out
  engine::Weak<engine::GameObject> _arrow;
  engine::Event<> FiskeCompleted;

  void InitHand();
  void Tap();
  // Whether the arrow is inside the zone; counts the flick either way.
  bool CheckAngle();
  // Lets the air of the `currentHit`-th correct flick out of the bar.
  void DropHealth(int currentHit);

  HandMovements Movement() const { return _handMovements; }
  void SetHandMovements(HandMovements movement);

  bool InputEnabled() const { return _inputEnabled; }
  int CorrectHits() const { return _correctHitCount; }
  int WrongHits() const { return _wrongHitCount; }
  float CurrentAngle() const { return _currentAngle; }

  // The angle brought into (-180, 180].
  static float SignedAngle(float degrees);

 private:
  void SetArrowSpeed(float speed);
  void ScaleGauge(float to, float seconds, bool in, std::function<void()> then = {});

  bool _inputEnabled = false;
  HandMovements _handMovements = HandMovements::Enter;
  int _correctHitCount = 0;
  int _wrongHitCount = 0;
  float _currentAngle = 0;
};

}  // namespace MiniGames::Syringe
