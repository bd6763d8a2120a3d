#pragma once
// The coin: closes in on its target each physics step, hangs from the magnet
// while held, takes damage on the damage bar when carried into an obstacle,
// and ends the game when it reaches the goal (a win) or the bar overflows.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace MiniGames::MoneyMagnet {

class MoneyMagnet_UIBar;

struct MoneyMagnet_CoinControllerSettings {
  float _smoothTime = 10.0f;  // 1/s
  // The only collider on this layer the coin can reach is the goal.
  int goalLayer = 0;
  int obstacleLayer = 21;
};

class MoneyMagnet_CoinController : public engine::Component,
                                   public MoneyMagnet_CoinControllerSettings,
                                   public Common::WiredComponent {
 public:
  engine::Weak<MoneyMagnet_UIBar> _uiBar;
  engine::Weak<engine::Animator> _animator;
  engine::Event<bool> Finished;  // isSuccess
  bool coinHold = false;

  void InitMoney();
  // A new target in x and y; z stays.
  void MoveMoney(engine::Vector3 position);
  void HoldCoin(bool holding);
  // The first call stops the coin and raises Finished; later ones do nothing.
  void FinishGame(bool isSuccess);

  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  bool MovingEnabled() const { return _movingEnabled; }
  bool IsFinished() const { return _isFinished; }
  engine::Vector3 TargetPos() const { return _targetPos; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  int LayerOf(const engine::Collision& collision) const;

  engine::Vector3 _initialPos{0, 0, 0};
  engine::Vector3 _targetPos{0, 0, 0};
  bool _movingEnabled = false;
  bool _isFinished = false;
};

}  // namespace MiniGames::MoneyMagnet
