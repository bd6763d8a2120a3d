#pragma once
// A listening point on the chest (on the listening layer, with a collider):
// its organ on the result table, and the tick it shows once listened to.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

class OrganUI;

class BeatingPoint : public engine::Component, public Common::WiredComponent {
 public:
  engine::Weak<engine::ParticleSystem> _tick;
  engine::Weak<engine::Collider> _collider;
  engine::Weak<OrganUI> _organUI;

  BeatingPoint() : Component(NoUpdates{}) {}

  bool Completed() const { return _completed; }
  void ActivateUI();
  void OnComplete();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _completed = false;
};

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
