/*
 * Runs the game as a loop driven by events from the syringe and the injection. A syringe attached
 * to the serum starts an injection, each push passes the liquid's weight to the serum, and an
 * emptied syringe leads either to a refill or to the finish. The syringe and the injection take
 * turns: one is disposed before the other is initialized. A wrong liquid brings the trash bin in,
 * and dumping it sends the bin away.
 */
#include "minigames/serum_creation/SerumCreationManager.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/serum_creation/SerumCreationMinigameManager.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

using MiniGameSystem::Managers::VibrationManager;

// Adds or removes the same six listeners, so a new one belongs in both branches. Both senders must
// be set: with either absent nothing is connected, and the loop cannot advance.
void SerumCreationManager::Subscribe(bool on) {
  SyringeBehaviour* syringe = _syringeBehaviour.Get();
  InjectionController* injection = _injectionController.Get();
  if (!syringe || !injection) return;
  if (on) {
    syringe->WrongLiquidType.Add(this, &SerumCreationManager::GetTrashBin);
    syringe->AttachedToSerum.Add(this, &SerumCreationManager::SetInjectionStage);
    syringe->LiquidDumped.Add(this, &SerumCreationManager::SendTrashBin);
    injection->SyringeIsEmpty.Add(this, &SerumCreationManager::SetFillingStage);
    injection->Fill.Add(this, &SerumCreationManager::StartFilling);
    injection->TouchedScreen.Add(this, &SerumCreationManager::FirstTimeTouched);
  } else {
    syringe->WrongLiquidType.Remove(this, &SerumCreationManager::GetTrashBin);
    syringe->AttachedToSerum.Remove(this, &SerumCreationManager::SetInjectionStage);
    syringe->LiquidDumped.Remove(this, &SerumCreationManager::SendTrashBin);
    injection->SyringeIsEmpty.Remove(this, &SerumCreationManager::SetFillingStage);
    injection->Fill.Remove(this, &SerumCreationManager::StartFilling);
    injection->TouchedScreen.Remove(this, &SerumCreationManager::FirstTimeTouched);
  }
}

void SerumCreationManager::Initialize() {
  Subscribe(true);
  Common::After(*this, _waitAtStart, [](SerumCreationManager& flow) {
    const float move = flow._cameraBehaviour ? flow._cameraBehaviour->MoveToGameStage() : 0.0f;
    // The syringe waits for the camera's travel plus its own delay: a move of 1 second makes it 1
    // + syringeDelay. Without a camera the move counts as 0 and the game still starts.
    Common::After(flow, move + flow.syringeDelay, [](SerumCreationManager& later) {
      if (SyringeBehaviour* syringe = later._syringeBehaviour.Get()) syringe->Initialize();
    });
  });
}

void SerumCreationManager::GetTrashBin() {
  if (TrashBinBehaviour* bin = _trashBinBehaviour.Get()) bin->GetIn();
}

void SerumCreationManager::SendTrashBin() {
  if (TrashBinBehaviour* bin = _trashBinBehaviour.Get()) bin->GetOut();
}

// Called when the syringe is attached. The hand appears on each injection until the first push
// clears _firstInjection.
void SerumCreationManager::SetInjectionStage(bool lastInjection) {
  if (_firstInjection)
    if (SerumCreationAnimationController* animation = _animation.Get()) animation->TutorialHand();
  // The syringe is put away before the injection starts listening for drags; the refill below
  // swaps them back in the opposite order.
  if (SyringeBehaviour* syringe = _syringeBehaviour.Get()) syringe->Dispose();
  if (InjectionController* injection = _injectionController.Get()) injection->Initialize();
  if (SerumBehaviour* serum = _serumBehaviour.Get()) serum->PassToNextLiquid();
  // Kept for SetFillingStage, because the event for the emptied syringe carries no argument of its
  // own.
  _lastInjection = lastInjection;
}

// Runs inside the injection's push handler, when the plunger reaches its end. The injection stays
// connected during refillDelay, but its finished flag prevents a second signal and so a second
// refill.
void SerumCreationManager::SetFillingStage() {
  if (SyringeBehaviour* syringe = _syringeBehaviour.Get()) syringe->ReturnToNormal();
  // After the last injection no refill is scheduled; GameFinish disposes of the injection after
  // its own wait.
  if (_lastInjection) {
    GameFinish();
    return;
  }
  Common::After(*this, refillDelay, [](SerumCreationManager& flow) {
    if (InjectionController* injection = flow._injectionController.Get()) injection->Dispose();
    if (SyringeBehaviour* syringe = flow._syringeBehaviour.Get()) syringe->Initialize();
    if (SerumBehaviour* serum = flow._serumBehaviour.Get()) serum->IncreaseLiquidIndex();
  });
}

// The weight is what is left in the syringe, so it falls from 100 towards 0 as the serum fills.
void SerumCreationManager::StartFilling(float weight) {
  if (SerumBehaviour* serum = _serumBehaviour.Get()) serum->Filling(weight);
}

void SerumCreationManager::FirstTimeTouched() {
  _firstInjection = false;
  if (SerumCreationAnimationController* animation = _animation.Get()) animation->CloseTutorialHand();
}

void SerumCreationManager::GameFinish() {
  Common::After(*this, _waitAtEnd, [](SerumCreationManager& flow) {
    if (CameraBehaviour* camera = flow._cameraBehaviour.Get()) camera->MoveToAnimStage();
    if (SerumCreationAnimationController* animation = flow._animation.Get()) {
      animation->DoctorFinal();
      animation->PatientFinal();
    }
    VibrationManager::Vibrate(engine::sdk::HapticTypes::Success);
    // The listeners go before the two senders are disposed, so nothing raised during their
    // disposal can restart a stage.
    flow.Subscribe(false);
    if (SyringeBehaviour* syringe = flow._syringeBehaviour.Get()) syringe->Dispose();
    if (InjectionController* injection = flow._injectionController.Get()) injection->Dispose();
    // The win is reported last, with _waitToFinishGame passed along; without a running manager
    // instance, no finish is reported.
    if (SerumCreationMinigameManager* manager = SerumCreationMinigameManager::Instance.Get())
      manager->FinishMiniGame(true, flow._waitToFinishGame);
  });
}

// Uses of these references test them first and skip the step when one is empty, so a gap in the
// scene's wiring is named here rather than where it is felt.
void SerumCreationManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_cameraBehaviour", static_cast<bool>(_cameraBehaviour));
  report.Need("_serumBehaviour", static_cast<bool>(_serumBehaviour));
  report.Need("_trashBinBehaviour", static_cast<bool>(_trashBinBehaviour));
  report.Need("_syringeBehaviour", static_cast<bool>(_syringeBehaviour));
  report.Need("_injectionController", static_cast<bool>(_injectionController));
  report.Need("_animation", static_cast<bool>(_animation));
}

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
