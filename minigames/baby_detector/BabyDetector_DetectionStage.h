#pragma once
// BabyDetector's last stage: the probe is steered until the baby shows.
#include "minigames/baby_detector/BabyDetectorChain.h"

class BabyDetector_DetectorSprite;

namespace MiniGames::BabyDetector {

class BabyDetector_DeviceController;

class BabyDetector_DetectionStage : public BabyDetector_StageBase {
 public:
  engine::Weak<BabyDetector_DeviceController> _device;
  engine::Weak<BabyDetector_DetectorSprite> _ultrason;

  void StartStage() override;
  void EndStage() override {}
};

}  // namespace MiniGames::BabyDetector
