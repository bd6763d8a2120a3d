#pragma once
// The laser's input and beam: a drag turns the laser within its bounds and
// fires it for the hold; every physics step of a hold the beam is cast from
// the muzzle, burning the stone it hits or swinging the uvula, with haptics
// paced on their own gates. Releasing stops the burn of the last stone hit.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

class LaserBehaviour;
class UvulaBehaviour;

class LaserController : public engine::Component, public LaserControllerSettings, public Common::WiredComponent {
 public:
  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::Animator> _laserAnim;
  engine::Weak<engine::Transform> rayDirection;  // behind the muzzle
  engine::Weak<engine::Transform> originalRay;   // the muzzle
  engine::Weak<LaserBehaviour> _laserBehaviour;
  engine::Weak<UvulaBehaviour> _uvulaBehaviour;
  float _animationProgress = 0.0f;  // not read
  engine::Vector3 _deltaRotation{0.0f, 0.0f, 0.0f};
  engine::Vector3 _startingRotation{0.0f, 0.0f, 0.0f};  // not read
  bool _stageRunning = false;
  bool _lastHitCheck = false;
  engine::Weak<engine::GameObject> _lastHitGo;
  bool _onHold = false;
  bool _vibrationAvailable = true;
  bool _uvulaVibrationAvailable = true;

  void Initilize();
  void Rotate(engine::PointerEventData& data);
  void Release(engine::PointerEventData& data);
  void Dispose();
  // The beam test of a hold.
  void FixedUpdate() override;
  void VibrateRocks();
  void VibrateUvula();
  void AddHitState(engine::GameObject& rock);
  void RemoveHitState(engine::GameObject& rock);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Trigger(std::string_view name);
};

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
