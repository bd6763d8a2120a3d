#pragma once
// The vacuum's reach in front of the hand's nozzle: a spine that comes into it
// is fetched to the vacuum point, with a haptic knock.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class VacuumBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  VacuumBehaviour() : Component(NoUpdates{}) {}

  engine::Weak<engine::Transform> vacuumPoint;

  void OnTriggerEnter(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("vacuumPoint", static_cast<bool>(vacuumPoint));
  }
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
