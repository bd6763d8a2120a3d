#pragma once
// One bed configuration: its sections with their targets, the target picture,
// the patient and the remote. It hears every section that fits; when all fit,
// it pays the level's score, shows the tick, lets go of the sections and
// leaves, remote first.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/hospital_bed/HospitalBedSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

class AdjustableBedPart;
class PatientBehaviour;
class UIBedPosition;

struct TargetPositionConfig {
  std::vector<float> TargetPoints;  // one per configuration index
  engine::Weak<AdjustableBedPart> BedPart;
};

class BedBehaviour : public engine::Component, public BedBehaviourSettings, public Common::WiredComponent {
 public:
  BedBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnCompleted;
  std::vector<TargetPositionConfig> TargetPositionConfigs;
  engine::Weak<UIBedPosition> _uiBedPosition;
  engine::Weak<PatientBehaviour> _patientBehaviour;
  engine::Weak<engine::GameObject> _remote;
  bool _stageCompleted = false;
  bool _levelCompleted = false;

  void Initialize(int levelIndex);
  void SetTargetPosition();
  void OnAdjusted();
  void Dispose();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  // What follows the completion's delay: the score, the tick and the exit.
  void Complete();
  void Leave();
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
