#pragma once
// The frozen patient: five body parts, each held by the ice until its spot
// melts through; a freed part drops loose, the freed head wakes the face and
// starts the breathing, and when all five are free the patient is done.
#include <optional>
#include <vector>

#include "minigames/common/CompletionCounter.h"
#include "minigames/common/Wiring.h"
#include "minigames/ice_hypothermia/IceHypothermiaSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

class DetectionPoint;

class HypothermiaPatient : public engine::Component, public HypothermiaPatientSettings, public Common::WiredComponent {
 public:
  // One body part and its ice spot.
  struct Rig {
    engine::Event<> OnCompleted;
    engine::Event<> OnCustomEvent;
    std::vector<engine::Weak<engine::Rigidbody>> Components;  // kinematic while frozen
    engine::Weak<IceHypothermiaScripts::DetectionPoint> DetectionPoint;

    // Hears its spot (for as long as `owner` lives).
    void Construct(const engine::Object& owner);
    void Release();
  };

  engine::Event<> OnCompleted;
  Rig _head;
  Rig _leftArm;
  Rig _rightArm;
  Rig _leftLeg;
  Rig _rightLeg;
  // Blend shape 0 relaxed, 1 the frozen expression.
  engine::Weak<engine::SkinnedMeshRenderer> _blendShapeFace;
  engine::Weak<engine::GameObject> _body;
  engine::Weak<engine::ParticleSystem> _breathParticle;
  std::vector<Rig*> _releasableRigs;

  void Start() override;
  int RigReleased() const { return _released ? _released->Counter() : 0; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void WakeUp();

  std::optional<Common::CompletionCounter> _released;
};

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
