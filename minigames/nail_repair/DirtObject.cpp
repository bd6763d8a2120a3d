/*
 * Turns a resting kinematic piece into a thrown one. DrillBehaviour's trigger handler shows the
 * order of calls: StillOnTheNail finds the piece, the caller sets Removed, and DestroyDirtObject
 * then throws it.
 */
#include "minigames/nail_repair/DirtObject.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

void DirtObject::Awake() { rb = GetComponent<engine::Rigidbody>(); }

DirtObject* DirtObject::StillOnTheNail(engine::Collider& other) {
  // Only the pieces carry one; the nail and the toe are passed over.
  DirtObject* piece = other.gameObject().GetComponent<DirtObject>();
  return piece && !piece->Removed ? piece : nullptr;
}

void DirtObject::DestroyDirtObject() {
  if (engine::Rigidbody* body = rb.Get()) {
    body->useGravity = true;
    body->isKinematic = false;
    engine::Random& random = engine::Random::Shared();
    // One random factor blends all three axes, so the velocity lies on the straight line between
    // the two range ends: at 0.5 the defaults give {0, 0.55, 0.85}.
    body->velocity = engine::Lerp(randomDirectionsMinimumRange, randomDirectionsMaximumRange, random.Range(0.0f, 1.0f));
    body->angularVelocity =
        engine::Lerp(randomDirectionsMinimumRange, randomDirectionsMaximumRange, random.Range(0.0f, 1.0f));
  }
  Common::After(*this, _destroyDelay, [](DirtObject& piece) { piece.world().Destroy(&piece.gameObject()); });
}

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
