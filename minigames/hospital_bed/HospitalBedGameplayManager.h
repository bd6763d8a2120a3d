#pragma once
// The level's flow: the bed of the level index slides in, then plays; when it
// is done the game finishes.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/hospital_bed/HospitalBedSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

class BedBehaviour;

class HospitalBedGameplayManager : public engine::Component,
                                   public HospitalBedGameplaySettings,
                                   public Common::WiredComponent {
 public:
  HospitalBedGameplayManager() : Component(NoUpdates{}) {}

  // One per level index.
  std::vector<engine::Weak<BedBehaviour>> _bedBehaviours;
  engine::Weak<BedBehaviour> _currentBed;

  // A level index the scene has no bed for is logged and wrapped into range.
  void Initialize(int levelIndex);
  void OnBedBehaviourCompleted();

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
