/*
 * Keeps a push limit in step with the rings and moves the stick along its local x. Each opening
 * ring raises an event that leads to ReadRings, which turns the open flags into either a limit or
 * _freeToGo. A press rereads the rings, then either pushes the stick out and back or removes it.
 * The ring subscriptions made in Initialize last until the removal has finished shrinking the
 * stick.
 */
#include "minigames/piercing_hero/StickPiercingBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/piercing_hero/RingPiercingBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

using MiniGameSystem::Managers::VibrationManager;

void StickPiercingBehaviour::Initialize() {
  for (auto& ring : _ringPiercingBehaviours)
    if (RingPiercingBehaviour* r = ring.Get())
      r->IncreaseStickMovementRange.Add(this, &StickPiercingBehaviour::IncreaseMaximumY);
  // Catches rings that were opened before the subscriptions above existed.
  ReadRings();
}

void StickPiercingBehaviour::Unsubscribe() {
  for (auto& ring : _ringPiercingBehaviours)
    if (RingPiercingBehaviour* r = ring.Get())
      r->IncreaseStickMovementRange.Remove(this, &StickPiercingBehaviour::IncreaseMaximumY);
}

// Only the index counts here; the limit comes from the stick's own positions, not from the value
// the ring sends.
void StickPiercingBehaviour::IncreaseMaximumY(float /*maxY*/, int index) {
  if (index == 0) _firstOpen = true;
  if (index == 1) _secondOpen = true;
  if (index == 2) _thirdOpen = true;
  ReadRings();
}

// The flags are only ever set, never cleared, so a repeated call does no harm. The limit follows
// the rings in order: none open gives _firstPos, ring 0 gives _secondPos, rings 0 and 1 give
// _thirdPos, and all three free the stick. Ring 1 open without ring 0 still leaves it at
// _firstPos.
void StickPiercingBehaviour::ReadRings() {
  for (auto& ring : _ringPiercingBehaviours) {
    const RingPiercingBehaviour* r = ring.Get();
    if (!r || !r->_opened) continue;
    if (r->_index == 0) _firstOpen = true;
    if (r->_index == 1) _secondOpen = true;
    if (r->_index == 2) _thirdOpen = true;
  }
  if (!_firstOpen)
    _maximumYMovement = _firstPos;
  else if (!_secondOpen)
    _maximumYMovement = _secondPos;
  else if (_thirdOpen)
    _freeToGo = true;
  else
    _maximumYMovement = _thirdPos;
}

void StickPiercingBehaviour::OnPointerDown(engine::PointerEventData& /*data*/) {
  ReadRings();
  if (_freeToGo)
    Remove();
  else if (!_isMoving)
    Push();
}

// _isMoving stays set through both legs, so presses on the way are ignored. At a _movementSpeed of
// 4 each leg takes 0.25 s and the next push can start after half a second.
void StickPiercingBehaviour::Push() {
  _isMoving = true;
  const float seconds = 1.0f / _movementSpeed;
  engine::Weak<StickPiercingBehaviour> self(this);
  engine::Tween::MoveLocalX(gameObject(), _maximumYMovement, seconds).SetOnComplete([self, seconds] {
    StickPiercingBehaviour* stick = self.Get();
    if (!stick) return;
    engine::Tween::MoveLocalX(stick->gameObject(), 0.0f, seconds).SetOnComplete([self] {
      if (StickPiercingBehaviour* s = self.Get()) s->_isMoving = false;
    });
  });
}

void StickPiercingBehaviour::Remove() {
  if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
  // A push still under way gives way to the exit.
  engine::Tween::Cancel(gameObject());
  VibrationManager::Vibrate(engine::sdk::HapticTypes::Failure);
  // Raised as the exit begins, so listeners do not wait for the slide and the shrink.
  OnStickRemoved.Raise();
  engine::Weak<StickPiercingBehaviour> self(this);
  engine::Tween::MoveLocalX(gameObject(), _removedX, 1.0f / _removingSpeed).SetOnComplete([self] {
    StickPiercingBehaviour* stick = self.Get();
    if (!stick) return;
    engine::Tween::Scale(stick->gameObject(), engine::Vector3{0.0f, 0.0f, 0.0f}, stick->_shrinkTime)
        .SetOnComplete([self] {
          if (StickPiercingBehaviour* s = self.Get()) s->Unsubscribe();
        });
  });
}

void StickPiercingBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_collider", static_cast<bool>(_collider));
  report.NeedAll("_ringPiercingBehaviours", _ringPiercingBehaviours);
}

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
