#pragma once
// The drill's head: every dirt piece it touches is flung off with a haptic tap
// and a short burst of the drill's particles, and once DirtCount pieces are
// off it raises OnDirtCompleted (again for every further piece).
#include "minigames/common/Wiring.h"
#include "minigames/nail_repair/NailRepairSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class DrillBehaviour : public engine::Component, public DrillBehaviourSettings, public Common::WiredComponent {
 public:
  engine::Event<> OnDirtCompleted;
  engine::Weak<engine::GameObject> _particleObject;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void CreateParticles();
  void ReportWiring(Common::WiringReport& report) override;

  int Removed() const { return _index; }

 private:
  engine::Weak<engine::ParticleSystem> _particles;
  int _index = 0;
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
