#pragma once
// Syringe's four stages: the flick (its hand controller does the work), the
// capsule broken by quick taps against a decaying bar, the medicine drawn by
// holding a finger down, and the syringe's eject, which only waits.
#include "minigames/syringe/SyringeChain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace MiniGames::Syringe {

class Fiske_HandController;

class Fiske_Stage : public Syringe_StageBase {
 public:
  engine::Weak<Fiske_HandController> _handController;

  void StartStage() override;
};

struct Break_StageSettings {
  float _increaseStepSize = 0.12f;  // fill per tap
  float _dropStepSize = 0.3f;       // fill lost per second
  float promptDelay = 1.0f;
  float breakAbove = 0.95f;
  float completeDelay = 2.0f;
};

}  // namespace MiniGames::Syringe

// The capsule's stage is the one class of the game outside its namespace.
class Break_Stage : public MiniGames::Syringe::Syringe_StageBase, public MiniGames::Syringe::Break_StageSettings {
 public:
  engine::Weak<engine::SpriteRenderer> _fillImage;  // "_Fill" shows 1 - value
  engine::Weak<MiniGames::Syringe::Syringe_Input> _input;
  engine::Weak<engine::Animator> _handAniamtor;
  engine::Weak<engine::Animator> _tapAnimator;  // the tap prompt: its object is shown and hidden
  engine::Weak<engine::Animator> _leftHandAnimator;

  void StartStage() override;
  void Tap();

  float FillValue() const { return _fillValue; }
  void SetFillValue(float value);
  bool InputEnabled() const { return _inputEnabled; }

  void Update() override;

 private:
  void ShowPrompt(bool shown);

  float _fillValue = 0;
  bool _inputEnabled = false;
};

namespace MiniGames::Syringe {

struct Suck_StageSettings {
  float _stepSize = 0.5f;  // progress per second of holding
  float completeAbove = 0.95f;
  // The continuous haptic while drawing: intensity, and the duration it is asked for.
  float hapticIntensity = 0.3f;
  float hapticDuration = 99.0f;
};

class Suck_Stage : public Syringe_StageBase, public Suck_StageSettings {
 public:
  engine::Weak<engine::Animator> _syringeAnimator;  // float "MotionTime"
  engine::Weak<engine::Animator> _capsuleAnimator;  // float "MotionTime"
  engine::Weak<Syringe_Input> _input;

  void StartStage() override;
  void Tap();
  void Release();

  float MotionTime() const { return _motionTime; }
  void SetMotionTime(float value);
  bool IsSucking() const { return _isSucking; }
  bool InputEnabled() const { return _inputEnabled; }

  void Update() override;

 private:
  bool _isSucking = false;
  bool _inputEnabled = false;
  float _currentTime = 0;
  float _motionTime = 0;
};

struct Eject_StageSettings {
  float ejectSeconds = 2.0f;
};

// The last stage: the syringe ejects by its own animation.
class Eject_Stage : public Syringe_StageBase, public Eject_StageSettings {
 public:
  void StartStage() override;
};

}  // namespace MiniGames::Syringe
