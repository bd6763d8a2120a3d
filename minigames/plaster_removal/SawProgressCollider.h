#pragma once
// One cut point of an area: while the running saw stays on it, its time adds
// up; past the time it needs, the point is cut once: its marker hides and it
// reports OnCutComplete.
#include "minigames/common/Wiring.h"
#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class SawProgressCollider : public engine::Component, public SawProgressSettings, public Common::WiredComponent {
 public:
  engine::Weak<engine::MeshRenderer> _meshRenderer;
  engine::Weak<engine::SphereCollider> thisCollider;
  engine::Event<> OnCutComplete;
  bool cutForOnce = false;
  float elapsedTime = 0.0f;

  SawProgressCollider() : Component(NoUpdates{}) {}

  void OnTriggerStay(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
