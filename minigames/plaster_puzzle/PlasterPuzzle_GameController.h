#pragma once
// The bandage rule: only the bandage on top (the last of the list) may be
// pulled; a tap on another one warns and points at the top one. When the
// last bandage is off, the level moves on to the T-shirt.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::PlasterPuzzle {

class PlasterPuzzle_BandageController;
class PlasterPuzzle_Level;

struct PlasterPuzzle_GameControllerSettings {
  float readySeconds = 2.0f;        // from the start to the first tap taken
  float finishStageSeconds = 0.5f;  // from the last bandage off to the T-shirt
};

class PlasterPuzzle_GameController : public engine::Component,
                                     public PlasterPuzzle_GameControllerSettings,
                                     public Common::WiredComponent {
 public:
  std::vector<engine::Weak<PlasterPuzzle_BandageController>> _bandages;  // stacking order, the last on top
  engine::Weak<PlasterPuzzle_Level> _level;
  bool InputEnabled = false;
  int _currentBandageIndex = -1;                                  // the bandage last tapped
  engine::Weak<PlasterPuzzle_BandageController> _currentBandage;  // kept for the scene; the rule never reads it

  void InitController(PlasterPuzzle_Level& level);
  void PlasterStartsAskControllerForRolling(PlasterPuzzle_BandageController& bandage);
  void PlasterRemovalCompleted(PlasterPuzzle_BandageController& bandage);

  void ReportWiring(Common::WiringReport& report) override { report.NeedAll("_bandages", _bandages); }

 private:
  void Ready();
};

}  // namespace MiniGames::PlasterPuzzle
