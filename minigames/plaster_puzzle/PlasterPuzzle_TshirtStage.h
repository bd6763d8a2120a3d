#pragma once
// The patient puts the new T-shirt on while the player holds a finger down, in
// two phases: the arms go in (the man's "MotionTime"), then the shirt comes
// down (its blend shape). A new touch is needed between the two.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace MiniGames::PlasterPuzzle {

class PlasterPuzzle_InputManager;

struct PlasterPuzzle_TshirtStageSettings {
  float _stepSizeMotionTime = 0.5f;   // phase 1 per second of holding
  float _stepSizeBlendShape = 50.0f;  // phase 2 per second of holding
  int dressLayer = 2;                 // the man's layer whose weight follows phase 1
  float enterWeightFrom = 0.4f;
  float enterWeightTo = 1.0f;
  float enterSeconds = 0.25f;
  float phaseOneEnd = 0.99f;    // MotionTime above this ends phase 1
  float phaseTwoEnd = 99.0f;    // BlendShapeValue above this ends phase 2
  float switchSeconds = 0.15f;  // touches ignored between the phases
  float endScale = 0.0033565f;
  float endSeconds = 0.35f;
};

class PlasterPuzzle_TshirtStage : public engine::Component,
                                  public PlasterPuzzle_TshirtStageSettings,
                                  public Common::WiredComponent {
 public:
  engine::Weak<PlasterPuzzle_InputManager> _input;
  engine::Weak<engine::Animator> _manAnimator;
  engine::Weak<engine::Animator> _camAnimator;
  engine::Weak<engine::SkinnedMeshRenderer> _meshRenderer;
  engine::Weak<engine::GameObject> _tutor;
  engine::Weak<engine::GameObject> _oldTshirt;
  engine::Event<> StageCompleted;

  void StartStage();
  void MoveStuff();
  void StopStuff();
  void GoToSecondPhase();
  void EndStage();
  void SetTutorial(bool shown);

  float MotionTime() const { return _motionTime; }
  void SetMotionTime(float value);
  float BlendShapeValue() const { return _blendShapeValue; }
  void SetBlendShapeValue(float value);
  bool FirstPhaseCompleted() const { return _firstPhaseCompleted; }
  bool IsMoving() const { return _isMoving; }
  bool InputCancelled() const { return _cancelInput; }

  void Update() override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void SetDressWeight(float weight);

  float _blendShapeValue = 0;
  float _motionTime = 0;
  bool _firstPhaseCompleted = false;
  bool _isMoving = false;
  bool _cancelInput = false;
  bool _firstCheckDone = false;
};

}  // namespace MiniGames::PlasterPuzzle
