/*
 * Holds the syringes of one level entry, which the template fills in and Controller reads through
 * SyringeControllers().
 */
#pragma once
// One level entry: its syringes.
#include <vector>

#include "minigames/check_draw/SyringeController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

class CheckDrawLevelManager : public engine::Component {
 public:
  CheckDrawLevelManager() : Component(NoUpdates{}) {}

  const std::vector<engine::Weak<SyringeController>>& SyringeControllers() const { return _syringeControllers; }

  // The handles are weak, so Get() can give null and readers test it.
  std::vector<engine::Weak<SyringeController>> _syringeControllers;
};

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
