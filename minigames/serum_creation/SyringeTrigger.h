#pragma once
// The trigger at the syringe's needle: what it enters (a bottle, the serum, the
// trash bin) is told with that piece's spot.
#include "minigames/serum_creation/LiquidType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

class SyringeTrigger : public engine::Component {
 public:
  SyringeTrigger() : Component(NoUpdates{}) {}

  engine::Event<engine::Vector3, LiquidType> TouchedBottle;  // the fill spot
  engine::Event<engine::Vector3> TouchedSerum;               // the drop spot
  engine::Event<engine::Transform&> SentToTrash;             // the bin's attach point

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
