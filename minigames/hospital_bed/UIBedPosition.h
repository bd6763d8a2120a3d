#pragma once
// The pictures of the target positions, one per level index, each with its
// tick: the level's picture pops up at the start; at the end its tick pops up
// and the picture leaves to the left.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/hospital_bed/HospitalBedSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

class UIBedPosition : public engine::Component, public UIBedPositionSettings, public Common::WiredComponent {
 public:
  UIBedPosition() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<engine::GameObject>> _positions;
  std::vector<engine::Weak<engine::GameObject>> _ticks;
  int _index = 0;

  void Initialize(int levelIndex);
  void Iterate() { Disappear(); }
  void Disappear();

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
