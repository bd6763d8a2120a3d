/*
 * Runs the glove stage on delayed calls: the camera turns at once, then the gloves and bar open,
 * then the bar starts taking taps. The bar's FinishAction leads to FinishStage, which waits once
 * more before completing the stage.
 */
#include "minigames/hand_cleaning/HandCleaning_GloveStage.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/hand_cleaning/HandCleaning_TapTap.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HandCleaning {

using MiniGameSystem::Managers::VibrationManager;

void HandCleaning_GloveStage::StartStage() {
  if (engine::Animator* camera = _cameraAnimator.Get()) camera->SetTrigger("ThirdStage");
  engine::Tween::DelayedCall(gameObject(), openObjectsDelay, [this] {
    for (auto& object : _objectsToBeOpened)
      if (engine::GameObject* o = object.Get()) o->SetActive(true);
  });
  engine::Tween::DelayedCall(gameObject(), barDelay, [this] {
    if (HandCleaning_TapTap* bar = _taptap.Get()) {
      // Taps count only from here on, since InitBar subscribes to the input; with the default
      // delays that is 1.5 s after the bar appears.
      bar->InitBar();
      bar->FinishAction.Add(this, &HandCleaning_GloveStage::FinishStage);
    }
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
  });
}

void HandCleaning_GloveStage::FinishStage() {
  engine::Tween::DelayedCall(gameObject(), completeDelay, [this] { CompleteStage(); });
}

}  // namespace MiniGames::HandCleaning
