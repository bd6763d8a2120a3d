/*
 * Breaks a piece off the cast. StrikePiece throws the struck piece and its direct twins; for each,
 * the body is freed, pushed and then passed to Hit, which reports the break once and books the
 * shrinking and destruction.
 */
#include "minigames/plaster_removal/PlasterPiece.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

void PlasterPiece::Hit() {
  if (_isHit) return;
  // Set before the event is raised, so a handler that leads back to Hit finds the piece already
  // broken.
  _isHit = true;
  OnHit.Raise();
  engine::Weak<PlasterPiece> self(this);
  engine::Tween::DelayedCall(gameObject(), _shrinkDelay, [self] {
    PlasterPiece* piece = self.Get();
    if (!piece) return;
    engine::Weak<engine::GameObject> object(&piece->gameObject());
    engine::Tween::Scale(piece->gameObject(), engine::kZero, piece->_shrinkSeconds).SetOnComplete([object] {
      if (engine::GameObject* gone = object.Get()) gone->world().Destroy(gone);
    });
  });
}

void PlasterPiece::SetRBDynamic() {
  if (engine::Rigidbody* body = _thisRB.Get()) body->isKinematic = false;
}

namespace {

void Throw(PlasterPiece& piece, engine::Vector3 direction, float force) {
  // A kinematic body does not respond to forces, so it is made dynamic before the push.
  piece.SetRBDynamic();
  if (engine::Rigidbody* body = piece.PieceRB()) body->AddForce(engine::Normalized(direction) * force);
  piece.Hit();
}

}  // namespace

void StrikePiece(PlasterPiece& piece, engine::Vector3 from, engine::Vector3 hitPoint, float force) {
  Throw(piece, hitPoint - from, force);
  // Twins are not followed further: a twin's own twins stay on the cast.
  for (const auto& twin : piece.twinPiece)
    if (PlasterPiece* other = twin.Get()) Throw(*other, other->transform().position() - from, force);
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
