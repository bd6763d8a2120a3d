/*
 * Pairs the two managers that the controller looks up for the level being played, so the stage
 * flow needs no knowledge of how a level is built.
 */
#pragma once
// One level entry of the scene: its metal objects and its body parts.
#include "minigames/common/Wiring.h"
#include "minigames/mri_machine/CollectableManager.h"
#include "minigames/mri_machine/TapManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

class Level : public engine::Component, public Common::WiredComponent {
 public:
  Level() : Component(NoUpdates{}) {}

  engine::Weak<CollectableManager> _collectableManager;
  engine::Weak<TapManager> _tapManager;

  // Gives a plain pointer that can be null, so callers check it before use, as with GetTapManager.
  CollectableManager* GetCollectableManager() const { return _collectableManager.Get(); }
  TapManager* GetTapManager() const { return _tapManager.Get(); }

  // Names whichever of the two links is unset.
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_collectableManager", static_cast<bool>(_collectableManager));
    report.Need("_tapManager", static_cast<bool>(_tapManager));
  }
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
