#pragma once
// On a vein's collider: the needle going in, staying (each physics step drains
// the vein one step, up to its whole) and coming out. The count is kept while
// the needle is out.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {
class Vein;
}

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts::Triggers {

class VeinTrigger : public engine::Component {
 public:
  engine::Weak<Vein> _vein;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  int TriggerCounter() const { return _triggerCounter; }

 private:
  int _triggerCounter = 0;
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts::Triggers
