/*
 * Passes trigger contacts in the corridor on to the piece that was touched. CorridorPiece filters
 * the contact and calls Reached, where each kind of piece tells the stretcher or plays its own
 * animation. Obstacles have a second path: the early trigger animates them without using up their
 * single reaction to the stretcher.
 */
#include "minigames/stretch_er/CorridorPieces.h"

#include "minigames/stretch_er/PlayerCollisionBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

void CorridorPiece::OnTriggerEnter(engine::Collider& other) {
  auto* stretcher = other.gameObject().GetComponent<PlayerCollisionBehaviour>();
  // Other colliders leave before the flag is set, so they do not use up the piece's one reaction.
  if (!stretcher || _triggerForOnce) return;
  // Set before the call, so a second contact raised from inside Reached is ignored.
  _triggerForOnce = true;
  Reached(*stretcher);
}

void Obstacle::AnimateObstacle() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Animate");
  if (ColliderPositionUpdater* updater = _colliderPositionUpdater.Get()) updater->UpdateColliderPos();
}

void Obstacle::ReportWiring(Common::WiringReport& report) { report.Need("animator", static_cast<bool>(animator)); }

void Obstacle::Reached(PlayerCollisionBehaviour& stretcher) { stretcher.EncounteredWithObstacle(); }

void Collectable::Reached(PlayerCollisionBehaviour& stretcher) {
  stretcher.EncounteredWithCollectable();
  // Comes last, after the stretcher has been told, because it removes this piece's own object.
  world().Destroy(&gameObject());
}

void EarlyCollisionController::OnTriggerEnter(engine::Collider& other) {
  if (auto* obstacle = other.gameObject().GetComponent<Obstacle>()) obstacle->AnimateObstacle();
}

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts

void GameFinalCollider::Reached(MiniGames::StretchER_Minigame::StretchERScripts::PlayerCollisionBehaviour& stretcher) {
  stretcher.EncounteredWithFinalCollider();
}

void FinishDoor::Reached(MiniGames::StretchER_Minigame::StretchERScripts::PlayerCollisionBehaviour& /*stretcher*/) {
  if (engine::Animator* a = doorAnim.Get()) a->SetTrigger("OpenDoor");
}

void FinishDoor::ReportWiring(MiniGames::Common::WiringReport& report) {
  report.Need("doorAnim", static_cast<bool>(doorAnim));
}

// Replaces the centre in the box's local space; calling it again changes nothing further.
void ColliderPositionUpdater::UpdateColliderPos() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->center = afterPositionUpdateCenter;
}
