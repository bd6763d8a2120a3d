#pragma once
// One tartar stone: armed for the scaler stage, knocked off by the first
// collider it meets (it flies, grows and goes), counted once.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

struct StoneSettings {
  float _speedMultiplier = 10.0f;
  float _knockScale = 2.0f;  // grows to this scale as it flies
  float _knockScaleTime = 0.2f;
  float _hideDelay = 2.0f;  // seconds from the knock to its going
};

class StoneBehaviour : public engine::Component, public StoneSettings, public Common::WiredComponent {
 public:
  StoneBehaviour() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Weak<engine::BoxCollider> _collider;
  engine::Weak<engine::Rigidbody> _rigidbody;
  engine::Weak<engine::ParticleSystem> _particle;

  engine::Event<> OnStoneFound;

  void Init();
  void Activate();
  void OnTriggerEnter(engine::Collider& other) override;

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
