#include "minigames/hand_cleaning/HandCleaning_WaterStage.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/hand_cleaning/HandCleaning_Hands.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdk/painting/MeshPainting.h"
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

bool HandCleaning_WaterStage::BothBelow(float factor) const {
  const engine::sdk::ChangeCounter* left = _leftCounter.Get();
  const engine::sdk::ChangeCounter* right = _rightCounter.Get();
  if (!left || !right || !left->HasMeasured() || !right->HasMeasured()) return false;
  return static_cast<float>(left->Count()) < tuning._painterEnoughValueL * factor &&
         static_cast<float>(right->Count()) < tuning._painterEnoughValueR * factor;
}

void HandCleaning_WaterStage::Update() {
  if (_stageRunning && BothBelow(1.0f)) SetFinishConditions(tuning.holdFinishDelay);
}

void HandCleaning_WaterStage::HandReleased() {
  if (_stageRunning && BothBelow(tuning.releaseMargin)) SetFinishConditions(tuning.releaseFinishDelay);
}

void HandCleaning_WaterStage::SetFinishConditions(float delay) {
  if (!_stageRunning) return;
  _stageRunning = false;
  if (engine::sdk::PaintBrush* brush = _painter.Get()) brush->opacity = tuning.finishOpacity;
  engine::Tween::DelayedCall(gameObject(), delay, [this] {
    engine::Tween::Value(gameObject(), tuning.finishRadiusFrom, tuning.finishRadiusTo, tuning.finishRadiusSeconds)
        .SetOnUpdate([this](float radius) {
          if (engine::sdk::PaintBrush* brush = _painter.Get()) brush->radius = radius;
        })
        .SetOnComplete([this] {
          if (HandCleaning_Hands* hands = _hands.Get()) hands->Dispose();
          FinishStage();
        });
  });
}

void HandCleaning_WaterStage::FinishStage() {
  engine::Tween::DelayedCall(gameObject(), tuning.exitDelay, [this] {
    if (engine::Animator* exit = _exitHands.Get()) exit->SetTrigger("Exit");
    CompleteStage();
  });
  engine::Tween::DelayedCall(gameObject(), tuning.hideHandsDelay, [this] {
    if (HandCleaning_Hands* hands = _hands.Get()) hands->gameObject().SetActive(false);
  });
}

}  // namespace MiniGames::HandCleaning
