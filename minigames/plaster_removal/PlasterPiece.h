#pragma once
// One breakable piece of the cast: kinematic until struck, then thrown off,
// shrunk away and destroyed. Its twins break with it.
#include <vector>

#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class PlasterPiece : public engine::Component, public PlasterPieceSettings {
 public:
  engine::Weak<engine::Rigidbody> _thisRB;
  engine::Event<> OnHit;
  std::vector<engine::Weak<PlasterPiece>> twinPiece;

  PlasterPiece() : Component(NoUpdates{}) {}

  engine::Rigidbody* PieceRB() const { return _thisRB.Get(); }
  bool isHit() const { return _isHit; }

  // A piece breaks once: a second strike (a piece struck again while it
  // shrinks, or struck after a twin broke it) throws it but is not reported.
  void Hit();
  void SetRBDynamic();

 private:
  bool _isHit = false;
};

// A strike from `from` that lands on `piece` at `hitPoint`: the piece is thrown
// away from the striker with `force` and hit, and so is each of its twins.
void StrikePiece(PlasterPiece& piece, engine::Vector3 from, engine::Vector3 hitPoint, float force);

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
