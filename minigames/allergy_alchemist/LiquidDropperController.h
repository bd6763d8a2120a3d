#pragma once
// The pipette as a drag tool in its controller's space: x and y with the
// finger, z pushed back six times the sideways drag and held to one plane by
// the bounds: behind the vials while empty, in front of them while full.
#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "minigames/common/DragTool.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class LiquidDropperController : public Common::DragToolController, public PipetteSettings {
 public:
  LiquidDropperController();

  // Slides the controller in, then takes the finger.
  void Starting();
  void TakeControlFromUser() { DragToolController::Dispose(); }
  void ChangeZToForward();
  void ChangeZToBack();
  // Moves the pipette out to the left.
  void Dispose() override;
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
