#pragma once
// One bandage's touch: a finger down on it asks the game controller for the
// roll while taps are taken; it shows its tap hint when asked and reports its
// removal once the roll is done.
#include "core/input/PlayerInputBase.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace MiniGames::PlasterPuzzle {

class PlasterPuzzle_BandageMovement;
class PlasterPuzzle_GameController;

class PlasterPuzzle_BandageController : public MiniGameSystem::Utilities::PlayerInputBase,
                                        public Common::WiredComponent {
 public:
  engine::Weak<PlasterPuzzle_BandageMovement> _movement;
  engine::Weak<engine::ParticleSystem> _tapHereParticle;
  engine::Weak<PlasterPuzzle_GameController> _controller;
  engine::Event<PlasterPuzzle_BandageController&> AskControllerForRolling;
  engine::Event<PlasterPuzzle_BandageController&> PlasterRemovalCompleted;

  void InitPlaster(PlasterPuzzle_GameController& controller);
  // Starts the roll (the argument is unused by the game).
  void RollBandage(bool roll);
  void ShowTapHereParticle();
  void RemovalCompleted() { PlasterRemovalCompleted.Raise(*this); }

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectReleased(engine::PointerEventData& /*data*/) override {}
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override { MultiTouchSupport = false; }
};

}  // namespace MiniGames::PlasterPuzzle
