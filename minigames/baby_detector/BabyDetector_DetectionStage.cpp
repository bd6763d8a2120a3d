/*
 * Starts the probe and completes the stage when the screen reports the baby found.
 */
#include "minigames/baby_detector/BabyDetector_DetectionStage.h"

#include "minigames/baby_detector/BabyDetector_DetectorSprite.h"
#include "minigames/baby_detector/BabyDetector_DeviceController.h"

namespace MiniGames::BabyDetector {

void BabyDetector_DetectionStage::StartStage() {
  // This also initialises the screen the device links to; _ultrason serves only for the event.
  if (BabyDetector_DeviceController* device = _device.Get()) device->Init();
  if (BabyDetector_DetectorSprite* screen = _ultrason.Get())
    screen->BabyFound.Add(this, [this] { StagedCompleted.Raise(); });
}

}  // namespace MiniGames::BabyDetector
