#pragma once
// A target that counts the particles hitting its collider, with a light haptic
// for each; at its quota it fires once, plays its bubbles, stops taking hits and,
// after a pause, lets its painter paint nearby for a moment.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

class BubbleTriggerPoint : public engine::Component, public engine::IParticleCollisionReceiver {
 public:
  BubbleTriggerPoint() : Component(NoUpdates{}) {}

  engine::Event<> OnBubbleTriggered;

  void OnParticleCollision(engine::GameObject& other) override;
  void CollapseView() {}

  int ParticleHits() const { return _particleHit; }

  // Set with the scene.
  engine::Weak<engine::Collider> _collider;
  int _totalParticleHit = 0;
  engine::Weak<engine::ParticleSystem> _bubbles;
  // The mesh painter near the point: painting while enabled.
  engine::Weak<engine::Component> _painter;
  bool _collisionEnabled = true;

 private:
  void StartPaintBurst();

  int _particleHit = 0;
};

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
