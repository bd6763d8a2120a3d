#pragma once
// The magnet's pick-up field: a trigger that is on only while the finger is
// down; the coin entering it is held, the coin leaving it is dropped.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine

namespace MiniGames::MoneyMagnet {

class MoneyMagnet_CoinController;

struct MoneyMagnet_MagnetCollisionSettings {
  int coinLayer = 22;
  float holdIntensity = 0.8f;  // the transient haptic of a pick-up
  float holdSharpness = 0.9f;
  float releaseIntensity = 0.7f;  // and of a drop
  float releaseSharpness = 0.3f;
};

class MoneyMagnet_MagnetCollision : public engine::Component,
                                    public MoneyMagnet_MagnetCollisionSettings,
                                    public Common::WiredComponent {
 public:
  engine::Weak<MoneyMagnet_CoinController> _coin;
  engine::Weak<engine::BoxCollider> _collider;
  engine::Weak<engine::ParticleSystem> _particleObject;
  engine::Event<> CoinHold;
  engine::Event<> CoinReleased;

  // On: the field's collider and particles, with the Selection haptic. Off: both stop
  // and the coin is let go where it is.
  void SetCollision(bool isActive);
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::MoneyMagnet
