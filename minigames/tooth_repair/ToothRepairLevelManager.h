/*
 * Keeps weak references to one set-up's gaps, implants and stone counter, filled by the template
 * and read through the accessors.
 */
#pragma once
// The level data of one variant: its gaps, its implants and its stone counter.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

// Declared only, since this header just stores and returns handles and pointers; code that uses
// their members must include their headers.
class ObjectPlace;
class PlaceableObject;
class StoneController;

class ToothRepairLevelManager : public engine::Component, public Common::WiredComponent {
 public:
  ToothRepairLevelManager() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<ObjectPlace>> _objectPlaces;
  std::vector<engine::Weak<PlaceableObject>> _placeableObjects;
  engine::Weak<StoneController> _stoneController;

  const std::vector<engine::Weak<ObjectPlace>>& ObjectPlaces() const { return _objectPlaces; }
  const std::vector<engine::Weak<PlaceableObject>>& PlaceableObjects() const { return _placeableObjects; }
  // Null when the reference does not resolve, so test the result before use; entries of the two
  // lists need the same test.
  StoneController* GetStoneController() const { return _stoneController.Get(); }

  void ReportWiring(Common::WiringReport& report) override {
    report.NeedAll("_objectPlaces", _objectPlaces);
    report.NeedAll("_placeableObjects", _placeableObjects);
    report.Need("_stoneController", static_cast<bool>(_stoneController));
  }
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
