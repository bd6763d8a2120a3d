#pragma once
// The patient's ragdoll on the bed; once the bed is done its bodies stop
// falling and ride along with the bed as it leaves.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

class PatientBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  PatientBehaviour() : Component(NoUpdates{}) {}

  // Collected from its children when the scene is set up.
  std::vector<engine::Weak<engine::Rigidbody>> _rigs;

  void DisableRigs() {
    for (const auto& rig : _rigs)
      if (engine::Rigidbody* body = rig.Get()) body->isKinematic = true;
  }

  void ReportWiring(Common::WiringReport& report) override { report.NeedAll("_rigs", _rigs); }
};

// Marks a pair of the remote's buttons.
class ButtonPairs : public engine::Component {
 public:
  ButtonPairs() : Component(NoUpdates{}) {}
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
