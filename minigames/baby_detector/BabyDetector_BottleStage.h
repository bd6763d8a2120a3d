#pragma once
// BabyDetector's first stage: squeeze the gel bottle until it is empty.
#include "minigames/baby_detector/BabyDetectorChain.h"

namespace MiniGames::BabyDetector {

class BabyDetector_BottleBehaviour;
class BabyDetector_BottleInput;

class BabyDetector_BottleStage : public BabyDetector_StageBase {
 public:
  engine::Weak<BabyDetector_BottleBehaviour> _bottle;
  engine::Weak<BabyDetector_BottleInput> _input;

  void StartStage() override;
  // The squeeze input is put away.
  void EndStage() override;
};

}  // namespace MiniGames::BabyDetector
