/*
 * Passes a finger down on the bandage to the game controller as an event, and links the bandage to
 * the movement that rolls it up. InitPlaster comes first, since a touch with no controller set is
 * dropped.
 */
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageController.h"

#include "minigames/plaster_puzzle/PlasterPuzzle_BandageMovement.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_GameController.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::PlasterPuzzle {

void PlasterPuzzle_BandageController::InitPlaster(PlasterPuzzle_GameController& controller) {
  _controller = &controller;
  // The movement needs this bandage to report the removal when its roll ends.
  if (PlasterPuzzle_BandageMovement* movement = _movement.Get()) movement->InitMovement(*this);
}

void PlasterPuzzle_BandageController::RollBandage(bool /*roll*/) {
  if (PlasterPuzzle_BandageMovement* movement = _movement.Get()) movement->StartMovement();
}

void PlasterPuzzle_BandageController::ShowTapHereParticle() {
  if (engine::ParticleSystem* particle = _tapHereParticle.Get()) particle->Play();
}

void PlasterPuzzle_BandageController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  const PlasterPuzzle_GameController* controller = _controller.Get();
  // InputEnabled is false before the controller is ready and while a bandage rolls, so taps are
  // dropped then.
  if (controller && controller->InputEnabled) AskControllerForRolling.Raise(*this);
}

void PlasterPuzzle_BandageController::ReportWiring(Common::WiringReport& report) {
  report.Need("_movement", static_cast<bool>(_movement));
  report.Need("_tapHereParticle", static_cast<bool>(_tapHereParticle));
}

}  // namespace MiniGames::PlasterPuzzle
