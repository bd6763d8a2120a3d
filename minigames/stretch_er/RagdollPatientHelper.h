#pragma once
// The patient on the stretcher: a crash throws it off, its parts' bodies let
// go and pushed away from a point under the stretcher's head.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/stretch_er/StretchERSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

class RagdollPatientHelper : public engine::Component, public RagdollSettings, public Common::WiredComponent {
 public:
  RagdollPatientHelper() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<engine::Rigidbody>> _rbs;  // the parts, collected with the scene
  engine::Weak<engine::Transform> addForcePoint;
  engine::Weak<engine::MeshRenderer> cloth;  // not read
  std::vector<engine::Weak<engine::BoxCollider>> patientBelowColliders;

  void ThrowPatient();
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
