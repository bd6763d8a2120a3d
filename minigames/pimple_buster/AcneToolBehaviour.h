#pragma once
// The squeezing tool's carrier: brings the tool in, lets it search the face,
// snaps it onto the pimple it finds, hands it to the squeeze, and sends it out.
#include "minigames/common/Wiring.h"
#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class AcneBehaviour;
class SearchingMovement;
class SqueezingMovement;

class AcneToolBehaviour : public engine::Component, public AcneToolSettings, public Common::WiredComponent {
 public:
  // The snap ends this far in front of the pimple.
  static constexpr float SnapInFront = 0.1f;
  // The way out, from wherever the tool is.
  static constexpr float ExitDistance = 0.8f;

  AcneToolBehaviour() : Component(NoUpdates{}) {}

  // The pimple under the tool has burst.
  engine::Event<> OnAcneRemovalCompleted;
  engine::Event<AcneBehaviour&, engine::Transform&> OnLevelAcneFound;

  // Set with the scene.
  engine::Weak<SqueezingMovement> squeezing;
  engine::Weak<SearchingMovement> _searching;
  engine::Weak<engine::Transform> _acneToolTransform;  // the working place

  void Initialize();
  void Activate();
  void Deactivate();
  void ActivateSearching();
  void ActivateSqueezing(AcneBehaviour& acne);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void OnAcneFound(AcneBehaviour& acne, engine::Transform& acneTransform);
  void OnAcneSqueezeCompleted();
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
