/*
 * Starts the hammer, listens for each piece's OnHit and raises OnStageCompleted when the count of
 * hits reaches the number of listed pieces.
 */
#include "minigames/plaster_removal/HammerStageController.h"

#include "minigames/plaster_removal/NewHammerController.h"
#include "minigames/plaster_removal/PlasterPiece.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

void HammerStageController::StartHammerStage() {
  if (NewHammerController* hammer = _hammerController.Get()) hammer->InitializeTool();
  for (const auto& piece : plasterPieces)
    if (PlasterPiece* p = piece.Get()) p->OnHit.Add(this, &HammerStageController::PlasterHit);
}

void HammerStageController::PlasterHit() {
  ++totalPlasterHit;
  // The test is for equality, so the event is not raised again by extra hits: with five pieces the
  // fifth hit raises it and a sixth does not.
  if (totalPlasterHit == static_cast<int>(plasterPieces.size())) OnStageCompleted.Raise();
}

void HammerStageController::ReportWiring(Common::WiringReport& report) {
  report.Need("_hammerController", static_cast<bool>(_hammerController));
  report.NeedAll("plasterPieces", plasterPieces);
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
