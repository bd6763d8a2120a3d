/*
 * Feeds one joystick ratio to both the probe and the screen image, so the two move together. Init
 * subscribes to the input, takes the rest pose and then initialises the screen.
 */
#include "minigames/baby_detector/BabyDetector_DeviceController.h"

#include "minigames/baby_detector/BabyDetectorChain.h"
#include "minigames/baby_detector/BabyDetector_DetectorSprite.h"

namespace MiniGames::BabyDetector {

void BabyDetector_DeviceController::Init() {
  if (BabyDetector_SpreadInput* input = _input.Get()) {
    input->ResetInitialRatio();
    input->OnSelected.Add(this, &BabyDetector_DeviceController::Select);
    input->OnRelease.Add(this, &BabyDetector_DeviceController::Release);
    input->OnDragging.Add(this, &BabyDetector_DeviceController::Drag);
  }
  TakeRestPose();
  if (BabyDetector_DetectorSprite* screen = _screenDetector.Get()) screen->Init();
}

void BabyDetector_DeviceController::Drag(engine::Vector2 ratio) {
  // This gate covers the image too: with input off, no drag can start or cancel a detection.
  if (!_inputEnabled) return;
  SteerTo(ratio);
  if (BabyDetector_DetectorSprite* screen = _screenDetector.Get()) screen->MoveSprite(ratio.x, ratio.y);
}

}  // namespace MiniGames::BabyDetector
