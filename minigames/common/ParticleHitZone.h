#pragma once
// Where an emitter's particles land, for scenes whose targets count particle
// hits: the particle state simulates no single particles, so a trigger zone in
// front of the emitter stands for their path. Every particle the system emits
// hits each collider inside the zone once; a collider switched off takes none.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::Common {

class ParticleHitZone : public engine::Component, public WiredComponent {
 public:
  engine::Weak<engine::ParticleSystem> _particles;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override;

  void ReportWiring(WiringReport& report) override { report.Need("_particles", static_cast<bool>(_particles)); }

 private:
  float Emitted() const;

  std::vector<engine::Weak<engine::Collider>> _inside;
  float _counted = -1.0f;  // particles emitted when last looked; none looked at yet
  float _pending = 0.0f;   // emitted particles not yet delivered
};

}  // namespace MiniGames::Common
