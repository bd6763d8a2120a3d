/*
 * Takes a drop from growth through falling to removal. Start scales it up and hands it to gravity
 * when the growth completes; the first trigger contact freezes it, shrinks it and destroys it.
 * Both callbacks check _landed, so a contact during growth keeps the fall from starting.
 */
#include "minigames/allergy_alchemist/DroppingMedicineBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

void DroppingMedicineBehaviour::Start() {
  engine::Weak<DroppingMedicineBehaviour> self(this);
  engine::Tween::Scale(gameObject(), _dropScale, _scaleInSpeed).SetOnComplete([self] {
    DroppingMedicineBehaviour* drop = self.Get();
    if (!drop || drop->_landed) return;
    if (engine::Rigidbody* body = drop->_rb.Get()) {
      body->isKinematic = false;
      body->useGravity = true;
    }
  });
}

void DroppingMedicineBehaviour::OnTriggerEnter(engine::Collider& /*other*/) {
  if (_landed) return;
  _landed = true;
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  if (engine::Rigidbody* body = _rb.Get()) {
    body->isKinematic = true;
    body->velocity = engine::kZero;
  }
  // The growth tween may still be running; left alive, it would pull the scale up against the
  // shrink.
  engine::Tween::Cancel(gameObject());
  engine::Weak<engine::GameObject> self(&gameObject());
  engine::Tween::Scale(gameObject(), engine::kZero, _scaleOutSpeed).SetOnComplete([self] {
    if (engine::GameObject* drop = self.Get()) drop->world().Destroy(drop);
  });
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
