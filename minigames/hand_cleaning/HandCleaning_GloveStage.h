#pragma once
// HandCleaning's last stage: the camera turns to the gloves, the tap bar comes
// 2 s in, and the stage completes 2 s after the bar is full.
#include <vector>

#include "minigames/hand_cleaning/HandCleaningChain.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Animator;
}

namespace MiniGames::HandCleaning {

class HandCleaning_TapTap;

struct HandCleaning_GloveStageSettings {
  float openObjectsDelay = 0.5f;
  float barDelay = 2.0f;
  float completeDelay = 2.0f;
};

class HandCleaning_GloveStage : public HandCleaning_StageBase, public HandCleaning_GloveStageSettings {
 public:
  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<HandCleaning_TapTap> _taptap;
  std::vector<engine::Weak<engine::GameObject>> _objectsToBeOpened;

  void StartStage() override;
  void FinishStage();
};

}  // namespace MiniGames::HandCleaning
