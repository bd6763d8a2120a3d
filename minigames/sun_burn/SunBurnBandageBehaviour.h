#pragma once
// The bandage: drags roll it sideways across the burn, its roll turning with
// the drag, and its painter lays the bandage on the skin as it goes.
#include "minigames/sun_burn/SunBurnBehaviourBase.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

class SunBurnBandageBehaviour : public SunBurnBehaviourBase, public SunBurnBandageSettings {
 public:
  SunBurnBandageBehaviour() : SunBurnBehaviourBase(false, true) {}

  engine::Weak<engine::Animator> _animator;  // not used
  engine::Weak<engine::GameObject> _painter;
  engine::Weak<engine::GameObject> _rotateObject;
  engine::Vector3 _targetHorizontal{0.0f, 0.0f, 0.0f};
  engine::Vector3 _targetAngle{0.0f, 0.0f, 0.0f};
  engine::Vector3 _refVel{0.0f, 0.0f, 0.0f};

  void Update() override;
  void BandageHorizontal(engine::PointerEventData& data);
  void Dispose() override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;
  void Unsubscribe() override;
};

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
