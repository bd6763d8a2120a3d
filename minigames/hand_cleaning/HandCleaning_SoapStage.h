#pragma once
// HandCleaning's first stage: 7 s in, the soap hand can be steered over the
// patient's hands; once they are clean enough and most dirt spots are washed,
// or on a release when they are very clean, the soap hand leaves, the rest of
// the dirt is poured off and the stage completes.
#include <vector>

#include "minigames/hand_cleaning/FallingCount.h"
#include "minigames/hand_cleaning/HandCleaningChain.h"

namespace engine {
class Animator;
namespace paint {
class ChangeCounter;
}
}  // namespace engine

namespace MiniGames::HandCleaning {

class HandCleaning_DirtObject;
class HandCleaning_SoapHand;

struct HandCleaning_SoapStageSettings {
  float _changeCounterEnoughValue = 180;      // still-dirty texels: clean enough below (with the dirt rule)
  float _changeCounterFirstEnoughValue = 90;  // clean enough on a release below
  float introSeconds = 7.0f;
  float washedShare = 0.9f;  // of the dirt spots
  float endDelay = 2.0f;
  float handBackSeconds = 0.2f;
  float completeDelay = 1.5f;
};

class HandCleaning_SoapStage : public HandCleaning_StageBase, public HandCleaning_SoapStageSettings {
 public:
  engine::Weak<engine::Animator> _leftHandAnimator;
  engine::Weak<engine::Animator> _rightHandAnimator;
  engine::Weak<engine::Animator> _ejectSoapAnimator;
  engine::Weak<HandCleaning_SoapHand> _soapHand;
  std::vector<engine::Weak<HandCleaning_DirtObject>> _dirts;
  engine::Weak<engine::paint::ChangeCounter> _counter;

  void StartStage() override;
  void OneMoreDirtWashed() { _destroyedDirtCount += 1; }
  void HandReleased();
  void DisposeController();

  float DestroyedDirtCount() const { return _destroyedDirtCount; }

  void Update() override;

 private:
  // The count is below the value, and the counter has measured.
  bool CountBelow(float value);

  float _destroyedDirtCount = 0;
  FallingCount _count;
};

}  // namespace MiniGames::HandCleaning
