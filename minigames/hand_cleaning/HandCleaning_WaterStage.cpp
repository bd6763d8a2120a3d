/*
 * Runs a rinsing stage from start to exit. While the stage runs, either the check in Update or a
 * release of the hands can find both counts low enough, and the first to do so clears
 * _stageRunning, which shuts the other out. From there delayed calls and a tween carry control: a
 * wait, a widening of the brush, then the exit.
 */
#include "minigames/hand_cleaning/HandCleaning_WaterStage.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/hand_cleaning/HandCleaning_Hands.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HandCleaning {

using MiniGameSystem::Managers::VibrationManager;

void HandCleaning_WaterStage::StartStage() {
  if (HandCleaning_Hands* hands = _hands.Get()) hands->Init();
  _stageRunning = true;
  if (engine::ParticleSystem* soap = _soapParticle.Get()) soap->Play();
  VibrationManager::ContinuousHaptic(0.25f, 0.0f, 9999.0f, this, true);
  if (HandCleaning_Hands* hands = _hands.Get()) hands->HandReleased.Add(this, &HandCleaning_WaterStage::HandReleased);
}

bool HandCleaning_WaterStage::BothBelow(float factor) {
  // Both results are taken before they are combined, so the right counter is still consulted while
  // the left is too high; a single && expression would skip it.
  const bool left = _left.Below(_leftCounter, _painterEnoughValueL * factor);
  const bool right = _right.Below(_rightCounter, _painterEnoughValueR * factor);
  return left && right;
}

void HandCleaning_WaterStage::Update() {
  if (_stageRunning && BothBelow(1.0f)) SetFinishConditions(holdFinishDelay);
}

void HandCleaning_WaterStage::HandReleased() {
  // With the defaults a release passes below 100 * 1.25 = 125 on each hand, where Update waits for
  // less than 100.
  if (_stageRunning && BothBelow(releaseMargin)) SetFinishConditions(releaseFinishDelay);
}

void HandCleaning_WaterStage::SetFinishConditions(float delay) {
  if (!_stageRunning) return;
  // Cleared before anything is scheduled, otherwise the next Update would start a second finishing
  // chain.
  _stageRunning = false;
  if (engine::paint::PaintBrush* brush = _painter.Get()) brush->opacity = finishOpacity;
  engine::Tween::DelayedCall(gameObject(), delay, [this] {
    engine::Tween::Value(gameObject(), finishRadiusFrom, finishRadiusTo, finishRadiusSeconds)
        .SetOnUpdate([this](float radius) {
          if (engine::paint::PaintBrush* brush = _painter.Get()) brush->radius = radius;
        })
        .SetOnComplete([this] {
          if (HandCleaning_Hands* hands = _hands.Get()) hands->Dispose();
          FinishStage();
        });
  });
}

void HandCleaning_WaterStage::FinishStage() {
  // Both delays start together: with the defaults the stage completes after 0.5 s and the hands
  // stay active until 2.5 s, leaving time for the exit animation.
  engine::Tween::DelayedCall(gameObject(), exitDelay, [this] {
    if (engine::Animator* exit = _exitHands.Get()) exit->SetTrigger("Exit");
    CompleteStage();
  });
  engine::Tween::DelayedCall(gameObject(), hideHandsDelay, [this] {
    if (HandCleaning_Hands* hands = _hands.Get()) hands->gameObject().SetActive(false);
  });
}

}  // namespace MiniGames::HandCleaning
