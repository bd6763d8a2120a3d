/*
 * Moves the coin and decides how the game ends. The magnet sets targets through MoveMoney, the
 * field switches coinHold, and each physics step closes part of the distance to the target.
 * Collisions lead either to a win or to a tap on the damage bar, and both the goal and the bar end
 * the game through FinishGame.
 */
#include "minigames/money_magnet/MoneyMagnet_CoinController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/money_magnet/MoneyMagnet_UIBar.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"

namespace MiniGames::MoneyMagnet {

using MiniGameSystem::Managers::VibrationManager;

void MoneyMagnet_CoinController::InitMoney() {
  // Starting with the target at the coin's own world position keeps it still until the magnet
  // first moves it.
  _initialPos = _targetPos = transform().position();
  _movingEnabled = true;
  if (MoneyMagnet_UIBar* bar = _uiBar.Get()) bar->FinishAction.Add(this, &MoneyMagnet_CoinController::FinishGame);
}

void MoneyMagnet_CoinController::MoveMoney(engine::Vector3 position) {
  _targetPos.x = position.x;
  _targetPos.y = position.y;
}

void MoneyMagnet_CoinController::HoldCoin(bool holding) {
  // The field can report the same state twice, so repeats are dropped and do not restart the
  // animation.
  if (holding == coinHold) return;
  coinHold = holding;
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(holding ? "Hold" : "Idle");
}

void MoneyMagnet_CoinController::FinishGame(bool isSuccess) {
  if (_isFinished) return;
  // Set before the event is raised, so a listener that calls back into FinishGame is turned away.
  _isFinished = true;
  _movingEnabled = false;
  Finished.Raise(isSuccess);
}

void MoneyMagnet_CoinController::FixedUpdate() {
  if (!_movingEnabled) return;
  // Covers a fixed share of the remaining distance: at a step of 0.02 s and _smoothTime 10 that is
  // 0.2, so a gap of 1 shrinks to 0.8, then 0.64.
  transform().SetPosition(
      engine::Lerp(transform().position(), _targetPos, engine::Time::fixedDeltaTime() * _smoothTime));
}

int MoneyMagnet_CoinController::LayerOf(const engine::Collision& collision) const {
  const engine::GameObject* other = collision.gameObject.Get();
  // -1 stands for an object that is gone and matches neither of the default layers.
  return other ? other->layer() : -1;
}

void MoneyMagnet_CoinController::OnCollisionEnter(const engine::Collision& collision) {
  const int layer = LayerOf(collision);
  // Checked before coinHold, so a coin that glides into the goal after its release still wins.
  if (layer == goalLayer) {
    FinishGame(true);
    return;
  }
  // Touching an obstacle costs damage only while the coin is carried.
  if (layer != obstacleLayer || !coinHold) return;
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Hit");
  if (MoneyMagnet_UIBar* bar = _uiBar.Get()) bar->Tap();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
}

void MoneyMagnet_CoinController::OnCollisionExit(const engine::Collision& collision) {
  if (LayerOf(collision) != obstacleLayer || !coinHold) return;
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Hold");
}

void MoneyMagnet_CoinController::ReportWiring(Common::WiringReport& report) {
  report.Need("_uiBar", static_cast<bool>(_uiBar));
  report.Need("_animator", static_cast<bool>(_animator));
}

}  // namespace MiniGames::MoneyMagnet
