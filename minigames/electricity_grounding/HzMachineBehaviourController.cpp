/*
 * Moves a gauge between 0 and 1: OnTriggerStay adds to it on physics steps, and Update drains it
 * while isCounting is false. StartTool and StopTool switch that flag together with the continuous
 * haptic, and Show passes the value to the animator and the sprite's material.
 */
#include "minigames/electricity_grounding/HzMachineBehaviourController.h"

#include <cmath>

#include "core/feedback/VibrationManager.h"
#include "minigames/electricity_grounding/HzMachineController.h"
#include "platform/engine/Time.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

using MiniGameSystem::Managers::VibrationManager;

void HzMachineBehaviourController::StartTool() {
  isCounting = true;
  VibrationManager::ContinuousHaptic(hapticIntensity, hapticSharpness, hapticSeconds, this, true);
}

void HzMachineBehaviourController::StopTool() {
  isCounting = false;
  VibrationManager::StopContinuousHaptic();
}

void HzMachineBehaviourController::OnTriggerStay(engine::Collider& /*other*/) {
  // The finger is tested only to start counting; a release stops it through the scanner's
  // OnObjectRelease, which calls StopTool.
  if (!isCounting) {
    HzMachineController* scanner = hzMachineController.Get();
    GenericInputHandler* input = scanner ? scanner->InputManager() : nullptr;
    if (!input || !input->IsFingerTouching()) return;
    StartTool();
  }
  const float next = motionTime + engine::Time::fixedDeltaTime() * multiplier;
  // A step past 1 is dropped, not clamped: at 0.99 with a step of 0.02 the gauge stays at 0.99 and
  // the end signal goes out, once only.
  if (next <= 1.0f) {
    motionTime = next;
  } else if (!endstage) {
    endstage = true;
    OnStageEndSignal.Raise();
  }
  Show();
}

void HzMachineBehaviourController::OnTriggerExit(engine::Collider& /*other*/) {
  if (isCounting) StopTool();
}

void HzMachineBehaviourController::Update() {
  if (isCounting) return;
  const float next = motionTime - engine::Time::deltaTime() * multiplier * drainFactor;
  // It stops just above zero rather than going below.
  if (next < 0.0f) return;
  motionTime = next;
  Show();
}

// Fill runs opposite to the gauge: a motionTime of 0.25 gives 0.75.
void HzMachineBehaviourController::Show() {
  if (engine::Animator* a = animator.Get()) a->SetFloat(MotionTime, motionTime);
  if (engine::SpriteRenderer* green = greenSpriteRenderer.Get())
    green->material().SetFloat(Fill, std::fabs(1.0f - motionTime));
}

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
