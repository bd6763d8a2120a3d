/*
 * Turns the finger's state into a pick-up area and reports what enters or leaves it. Each pick-up
 * or drop goes two ways: the events tell the magnet whether to feed the coin new targets, and
 * HoldCoin tells the coin whether obstacles hurt it. Switching the field off lets go of the coin
 * directly, without raising CoinReleased.
 */
#include "minigames/money_magnet/MoneyMagnet_MagnetCollision.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/money_magnet/MoneyMagnet_CoinController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::MoneyMagnet {

using MiniGameSystem::Managers::VibrationManager;

void MoneyMagnet_MagnetCollision::SetCollision(bool isActive) {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(isActive);
  engine::ParticleSystem* particles = _particleObject.Get();
  if (isActive) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
    if (particles) particles->Play();
    return;
  }
  if (particles) particles->Stop();
  // Called here so that letting go does not depend on a trigger exit from the disabled collider;
  // should one come as well, HoldCoin ignores the repeat.
  if (MoneyMagnet_CoinController* coin = _coin.Get()) coin->HoldCoin(false);
}

void MoneyMagnet_MagnetCollision::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != coinLayer) return;
  VibrationManager::TransientVibration(holdIntensity, holdSharpness);
  CoinHold.Raise();
  if (MoneyMagnet_CoinController* coin = _coin.Get()) coin->HoldCoin(true);
}

// Also ends a hold while the finger is down, for instance when the wall keeps the coin back and
// the magnet moves on.
void MoneyMagnet_MagnetCollision::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().layer() != coinLayer) return;
  VibrationManager::TransientVibration(releaseIntensity, releaseSharpness);
  CoinReleased.Raise();
  if (MoneyMagnet_CoinController* coin = _coin.Get()) coin->HoldCoin(false);
}

void MoneyMagnet_MagnetCollision::ReportWiring(Common::WiringReport& report) {
  report.Need("_coin", static_cast<bool>(_coin));
  report.Need("_collider", static_cast<bool>(_collider));
  report.Need("_particleObject", static_cast<bool>(_particleObject));
}

}  // namespace MiniGames::MoneyMagnet
