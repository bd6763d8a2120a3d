/*
 * Chains the level's steps by events: Start subscribes to the pincher, the wound and both
 * plasters, and each handler but the last calls Initialize on the tool that comes next. Progress
 * is reported to the running NailRemoveMinigameManager along the way.
 */
#include "minigames/nail_remove/NailRemoveGameplayManager.h"

#include "minigames/nail_remove/NailRemoveMinigameManager.h"
#include "minigames/nail_remove/PincherBehaviour.h"
#include "minigames/nail_remove/PlasterBandBehaviour.h"
#include "minigames/nail_remove/RollOnController.h"
#include "minigames/nail_remove/WoundBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

void NailRemoveGameplayManager::Start() {
  if (PincherBehaviour* pincher = _pincherBehaviour.Get())
    pincher->OnNailRemoved.Add(this, &NailRemoveGameplayManager::OnNailRemoved);
  if (WoundBehaviour* wound = _woundBehaviour.Get())
    wound->OnWoundHealed.Add(this, &NailRemoveGameplayManager::OnWoundHealed);
  if (PlasterBandBehaviour* left = _leftPlaster.Get())
    left->OnPlasterCompleted.Add(this, &NailRemoveGameplayManager::OnLeftPlasterCompleted);
  if (PlasterBandBehaviour* right = _rightPlaster.Get())
    right->OnPlasterCompleted.Add(this, &NailRemoveGameplayManager::OnRightPlasterCompleted);
}

void NailRemoveGameplayManager::OnNailRemoved() {
  // Without a running manager only the stage and the score are skipped; the roll-on still starts.
  if (NailRemoveMinigameManager* manager = NailRemoveMinigameManager::Instance.Get()) {
    manager->StageCompleted(true);
    manager->GainScore(_stageScore, {});
  }
  if (RollOnController* rollOn = _rollOnController.Get()) rollOn->Initialize();
}

void NailRemoveGameplayManager::OnWoundHealed() {
  if (RollOnController* rollOn = _rollOnController.Get()) rollOn->Dispose();
  if (PlasterBandBehaviour* left = _leftPlaster.Get()) left->Initialize();
  if (NailRemoveMinigameManager* manager = NailRemoveMinigameManager::Instance.Get()) {
    manager->GainScore(_stageScore, {});
    manager->StageCompleted(true);
  }
}

void NailRemoveGameplayManager::OnLeftPlasterCompleted() {
  if (PlasterBandBehaviour* right = _rightPlaster.Get()) right->Initialize();
  // Ends at the same _halfFadedAlpha that the right plaster's fade starts from, so the second fade
  // picks up where a completed first one stopped.
  FadeWound(1.0f, _halfFadedAlpha);
}

void NailRemoveGameplayManager::OnRightPlasterCompleted() {
  FadeWound(_halfFadedAlpha, 0.0f);
  // The finish is requested while the fade has only just begun. By default the delay is 0.6 s and
  // the fade 0.4 s; keep the delay the longer one if the wound should be gone by the end.
  if (NailRemoveMinigameManager* manager = NailRemoveMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _finishDelay);
}

void NailRemoveGameplayManager::FadeWound(float from, float to) {
  engine::SpriteRenderer* sprite = _woundSprite.Get();
  if (!sprite) return;
  // The callback runs after this method has returned, so it holds a weak handle and tests it on
  // each update, in case the sprite is destroyed during the fade. Only the alpha is written, which
  // keeps the sprite's tint.
  engine::Weak<engine::SpriteRenderer> weak(sprite);
  engine::Tween::Value(sprite->gameObject(), from, to, _fadeSeconds).SetOnUpdate([weak](float alpha) {
    if (weak) weak->color.a = alpha;
  });
}

void NailRemoveGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_pincherBehaviour", static_cast<bool>(_pincherBehaviour));
  report.Need("_rollOnController", static_cast<bool>(_rollOnController));
  report.Need("_woundBehaviour", static_cast<bool>(_woundBehaviour));
  report.Need("_woundSprite", static_cast<bool>(_woundSprite));
  report.Need("_leftPlaster", static_cast<bool>(_leftPlaster));
  report.Need("_rightPlaster", static_cast<bool>(_rightPlaster));
}

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
