#pragma once
// The patient's pupil: four blend shapes turn it left, right, up and down after
// the penlight's joystick ratio; nothing moves it until the ratio passes a dead
// zone around the centre.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class SkinnedMeshRenderer;
}

class Reflex_EyeController : public engine::Component {
 public:
  engine::Weak<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  int _eyeIndexLeft = 0;
  int _eyeIndexRight = 1;
  int _eyeIndexUp = 2;
  int _eyeIndexDown = 3;
  float _lerpMultiplier = 0;  // kept with the scene, not read

  Reflex_EyeController() : Component(NoUpdates{}) {}

  // The four values take the blend shapes' current weights.
  void InitEye();
  void MoveEyes(float xPosition, float yPosition);
  // All four weights back to 0.
  void GoDefault();

  float LeftValue() const { return _leftValue; }
  float RightValue() const { return _rightValue; }
  float UpValue() const { return _upValue; }
  float DownValue() const { return _downValue; }
  void SetLeftValue(float value);
  void SetRightValue(float value);
  void SetUpValue(float value);
  void SetDownValue(float value);

  // The weight (0..`full`) of the ratio `r` on one side: 0 up to 0.5 - `offset`, rising to `full` at 1 - `offset`.
  static float SideWeight(float r, float offset, float full);

 private:
  void Write(int index, float weight);

  float _leftValue = 0;
  float _rightValue = 0;
  float _upValue = 0;
  float _downValue = 0;
};
