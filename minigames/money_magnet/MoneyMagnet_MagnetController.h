#pragma once
// The magnet the player drags: on while the finger is down, moved by the
// finger's drags inside its bounds, tilted with its sideways position, the
// camera pivot raised with its height, and a held coin hanging below it.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace MiniGames::MoneyMagnet {

class MoneyMagnet_InputManager;
class MoneyMagnet_CoinController;
class MoneyMagnet_MagnetCollision;

struct MoneyMagnet_MagnetControllerSettings {
  float _deltaToWorld = 0.01f;  // local units per pixel of finger movement
  float _smoothTime = 8.0f;     // 1/s, for the magnet and the camera pivot
  float _leftClamp = -2.4f;
  float _rightClamp = 2.4f;
  float _upClamp = 3.4f;
  float _downClamp = -1.2f;
  float _rotateClamp = 12.0f;  // degrees of roll at the side bounds
  float _camUpClamp = 0.8f;    // pivot height at the upper bound
  float _camDownClamp = -0.8f;
};

class MoneyMagnet_MagnetController : public engine::Component,
                                     public MoneyMagnet_MagnetControllerSettings,
                                     public Common::WiredComponent {
 public:
  engine::Weak<MoneyMagnet_InputManager> _input;
  engine::Weak<MoneyMagnet_CoinController> _coin;
  engine::Weak<engine::Transform> _controlObject;
  engine::Weak<engine::Transform> _targetMoneyPos;
  engine::Weak<MoneyMagnet_MagnetCollision> _collision;
  engine::Weak<engine::Animator> _magnetAnimator;
  engine::Weak<engine::Transform> _rotateObject;
  engine::Weak<engine::Transform> _cameraRotateObject;
  engine::Event<bool> FinishGame;  // isSuccess

  void InitController();
  void Select();
  void Release();
  void Drag(engine::Vector2 delta);
  void FinishLevel(bool isSuccess);
  void Update() override;

  bool IsMoving() const { return _isMoving; }
  bool CoinHold() const { return _coinHold; }
  engine::Vector3 TargetPos() const { return _targetPos; }
  engine::Vector3 TargetRot() const { return _targetRot; }
  engine::Vector3 TargetCamPos() const { return _targetCamPos; }
  float XLerpValue() const { return _xLerpValue; }
  float YLerpValue() const { return _yLerpValue; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _coinHold = false;
  engine::Vector3 _targetRot{0, 0, 0};
  engine::Vector3 _initialRot{0, 0, 0};
  engine::Vector3 _targetPos{0, 0, 0};
  engine::Vector3 _initialPos{0, 0, 0};
  float _xLerpValue = 0;
  float _yLerpValue = 0;
  engine::Vector3 _targetCamPos{0, 0, 0};
  bool _isMoving = false;
};

}  // namespace MiniGames::MoneyMagnet
