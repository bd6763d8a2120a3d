#pragma once
// The roller's trigger: a wound under the roller heals while the roller is
// massaging; the stage's count is two healed wounds.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/physics/Collider.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

class BearTrapRollerBehaviour : public engine::Component {
 public:
  static constexpr int WoundsToHeal = 2;

  BearTrapRollerBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnBlendsComplete;

  void StartMassage() { _isMassaging = true; }
  void StopMassage() { _isMassaging = false; }
  bool IsMassaging() const { return _isMassaging; }
  void OnBlendCompleted();

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Set with the scene: seconds for a whole wound.
  float _blendTime = 1.0f;

 private:
  bool _isMassaging = false;
  int _blendCounter = 0;
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
