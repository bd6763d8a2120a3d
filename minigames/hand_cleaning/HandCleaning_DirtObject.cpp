/*
 * Ends a dirt spot in one of two ways, and whichever comes first blocks the other. The soap's
 * trigger washes it and raises DirtWashed, which the soap stage counts; the water's trigger or the
 * end of the soap stage pours it away uncounted.
 */
#include "minigames/hand_cleaning/HandCleaning_DirtObject.h"

#include "core/feedback/VibrationManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace MiniGames::HandCleaning {

using MiniGameSystem::Managers::VibrationManager;

namespace {
// A spot without an animator still changes state; it just plays nothing.
void Fire(engine::Component& spot, const char* trigger) {
  if (engine::Animator* animator = spot.gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}
}  // namespace

void HandCleaning_DirtObject::WashDirt() {
  if (_dirtWashed || _dirtDestroyed) return;
  Fire(*this, "Destroy");
  _dirtWashed = true;
  DirtWashed.Raise();
  VibrationManager::TransientVibration(0.4f, 0.1f);
}

void HandCleaning_DirtObject::DestroyDirt() {
  if (_dirtWashed || _dirtDestroyed) return;
  _dirtDestroyed = true;
  Fire(*this, "Pour");
}

void HandCleaning_SoapCollision::OnTriggerEnter(engine::Collider& other) {
  if (auto* spot = other.gameObject().GetComponent<HandCleaning_DirtObject>()) spot->WashDirt();
}

void HandCleaning_DirtDestroyer::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != DirtLayer) return;
  if (auto* spot = other.gameObject().GetComponent<HandCleaning_DirtObject>()) spot->DestroyDirt();
}

}  // namespace MiniGames::HandCleaning
