#pragma once
// The corridor's pieces: each reacts once, and only to the stretcher's
// collider (one that carries a PlayerCollisionBehaviour). Obstacles crash it,
// serum pick-ups refill its bag, the door opens, the final trigger wins; the
// early trigger carried ahead of the stretcher starts obstacles' animations.
#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

class ColliderPositionUpdater;

namespace MiniGames::StretchER_Minigame::StretchERScripts {

class PlayerCollisionBehaviour;

// What the pieces share: the once-only reaction to the entering stretcher.
class CorridorPiece : public engine::Component {
 public:
  CorridorPiece() : Component(NoUpdates{}) {}
  void OnTriggerEnter(engine::Collider& other) final;

  bool _triggerForOnce = false;

 protected:
  virtual void Reached(PlayerCollisionBehaviour& stretcher) = 0;
};

class Obstacle : public CorridorPiece, public Common::WiredComponent {
 public:
  engine::Weak<engine::Animator> animator;
  engine::Weak<engine::BoxCollider> physicsCollider;  // not read
  engine::Weak<ColliderPositionUpdater> _colliderPositionUpdater;

  // "Animate", then the hit box to where the animation takes it.
  void AnimateObstacle();
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void Reached(PlayerCollisionBehaviour& stretcher) override;
};

// A serum pick-up: refills the bag and goes.
class Collectable : public CorridorPiece {
 protected:
  void Reached(PlayerCollisionBehaviour& stretcher) override;
};

class EarlyCollisionController : public engine::Component {
 public:
  EarlyCollisionController() : Component(NoUpdates{}) {}
  // Every time, with no once-only guard.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts

class GameFinalCollider : public MiniGames::StretchER_Minigame::StretchERScripts::CorridorPiece {
 protected:
  void Reached(MiniGames::StretchER_Minigame::StretchERScripts::PlayerCollisionBehaviour& stretcher) override;
};

class FinishDoor : public MiniGames::StretchER_Minigame::StretchERScripts::CorridorPiece,
                   public MiniGames::Common::WiredComponent {
 public:
  engine::Weak<engine::Animator> doorAnim;
  void ReportWiring(MiniGames::Common::WiringReport& report) override;

 protected:
  void Reached(MiniGames::StretchER_Minigame::StretchERScripts::PlayerCollisionBehaviour& stretcher) override;
};

// Moves the box collider of its object to where an obstacle's animation takes it.
class ColliderPositionUpdater : public engine::Component {
 public:
  ColliderPositionUpdater() : Component(NoUpdates{}) {}
  engine::Vector3 afterPositionUpdateCenter{0.0f, 0.0f, 0.0f};
  void UpdateColliderPos();
};
