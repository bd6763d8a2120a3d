/*
 * Keeps weak handles to one level's teeth, which the template fills in and the controller passes
 * to the tooth manager during Init; it has no logic of its own and needs no updates.
 */
#pragma once
// One level entry: the teeth to tap.
#include <vector>

#include "minigames/dental_tomography/ToothController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

class DentalTomographyLevelManager : public engine::Component {
 public:
  DentalTomographyLevelManager() : Component(NoUpdates{}) {}

  const std::vector<engine::Weak<ToothController>>& ToothControllers() const { return _toothControllers; }

  std::vector<engine::Weak<ToothController>> _toothControllers;
};

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
