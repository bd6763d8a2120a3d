/*
 * Builds up a stone's burn frame by frame between EnterHitState and RemoveHitState, which only
 * flip the touch flag and the ring. Once the rate passes destroyedAt, DestroyRock tells the side's
 * count, the laser stage and the animator. The side count's decrement and its score are here as
 * well.
 */
#include "minigames/tonsil_remover/RockBehaviour.h"

#include <algorithm>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/tonsil_remover/RockDestroyerMoneyManager.h"
#include "minigames/tonsil_remover/TonsilRemoverMinigameManager.h"
#include "minigames/tonsil_remover/ToolStageAnimation.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/sdk/haptics/Haptics.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

void RockBehaviour::Awake() {
  _anim = GetComponent<engine::Animator>();
  if (engine::GameObject* ring = _progressFillerGo.Get()) _progressFiller = ring->GetComponent<engine::Renderer>();
}

void RockBehaviour::Update() {
  // A stone burnt through burns no further.
  if (!_isTouching || _destroySent) return;
  // The clamp bounds one frame's step, not the total. At a speed of 0.5, a 0.02 second frame adds
  // 0.01, so passing a threshold of 0.9 takes about 1.8 seconds of burning, in one hold or
  // several.
  _completionRate += std::clamp(_completionSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  SetAnimationProgress(_completionRate);
  if (_completionRate > destroyedAt) DestroyRock();
}

void RockBehaviour::ShowRing(bool shown) {
  if (engine::GameObject* ring = _progressFillerGo.Get()) ring->SetActive(shown);
}

void RockBehaviour::EnterHitState() {
  ShowRing(true);
  _isTouching = true;
}

void RockBehaviour::RemoveHitState() {
  ShowRing(false);
  _isTouching = false;
}

void RockBehaviour::SetAnimationProgress(float rate) {
  // The ring empties as the burn grows: a rate of 0.25 leaves a fill of 0.75, while the animator
  // gets 0.25 itself.
  if (engine::Renderer* ring = _progressFiller.Get()) ring->material().SetFloat(Common::FillProperty, 1.0f - rate);
  if (engine::Animator* anim = _anim.Get()) anim->SetFloat(TonsilRemoverClips::Progress, rate);
}

void RockBehaviour::DestroyRock() {
  if (_destroySent) return;
  // Set before anything is notified, so a repeated call cannot count the stone twice.
  _destroySent = true;
  ShowRing(false);
  if (RockDestroyerMoneyManager* money = RockDestroyerMoneyManager::Instance.Get()) money->ReduceRockCount(_isLeft);
  engine::sdk::Haptics::Current().Play(engine::sdk::HapticTypes::HeavyImpact);
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (engine::GameObject* laser = _laser.Get())
    if (auto* stage = laser->GetComponent<LaserBehaviour>()) stage->IncreaseDestroyedRockCount();
  if (engine::Animator* anim = _anim.Get()) anim->SetTrigger(TonsilRemoverClips::RockExploding);
}

void RockBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_progressFillerGo", static_cast<bool>(_progressFillerGo));
  report.Need("_laser", static_cast<bool>(_laser));
}

void RockDestroyerMoneyManager::ReduceRockCount(bool _isLeft) {
  int& count = _isLeft ? _leftRockCount : _rightLockCount;
  // The old value picks out the last stone: from 3, the calls see 3, 2 and 1, and the third gains
  // the score. Calls beyond that see 0 or less and gain nothing.
  const int before = count--;
  if (before == 1)
    if (TonsilRemoverMinigameManager* manager = TonsilRemoverMinigameManager::Instance.Get())
      manager->GainScore(sideScore, {});
}

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
