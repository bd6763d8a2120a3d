#pragma once
// The lab colour sort mini-game: plays the rack set-up at the variant index,
// which finishes through Finish once enough tubes are filled; the tutorial hand
// points at the tubes on the tutorial level. It cannot be lost.
#include <string_view>

#include "minigames/common/ManagerStyles.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"

namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts {

class ColorSortLevelManager;

class LabColorSortMinigameManager : public Common::ShownLevelStyle<LabColorSortMinigameManager, ColorSortLevelManager> {
 public:
  static constexpr std::string_view SecondTubeTrigger = "SecondTube";

  engine::Weak<engine::Animator> _tutorialHand;

  // Shows or hides the hand; the "SecondTube" trigger moves it on to the next pour.
  void SetTutorialAnim(std::string_view trigger, bool setActive);

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts
