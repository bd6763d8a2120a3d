#include "core/followers/BubbleTriggerPoint.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
constexpr float kPaintDelay = 2.0f;
constexpr float kPaintTime = 0.5f;
}  // namespace

void BubbleTriggerPoint::OnParticleCollision(engine::GameObject& /*other*/) {
  if (!_collisionEnabled) return;
  // Particles meet the collider, so a disabled one takes no more hits.
  if (engine::Collider* c = _collider.Get(); c && !c->IsActiveAndEnabled()) return;
  VibrationManager::TransientVibration(0.25f, 0.5f);
  ++_particleHit;
  if (_particleHit != _totalParticleHit) return;
  OnBubbleTriggered.Raise();
  if (engine::ParticleSystem* bubbles = _bubbles.Get()) bubbles->Play();
  StartPaintBurst();
  if (engine::Collider* c = _collider.Get()) c->SetEnabled(false);
}

void BubbleTriggerPoint::StartPaintBurst() {
  // The calls end with the point's object; the painter may go before them.
  const engine::Weak<engine::Component> painter = _painter;
  engine::GameObject& owner = gameObject();
  engine::Tween::DelayedCall(owner, kPaintDelay, [painter, &owner] {
    if (engine::Component* p = painter.Get()) p->SetEnabled(true);
    engine::Tween::DelayedCall(owner, kPaintTime, [painter] {
      if (engine::Component* p = painter.Get()) p->SetEnabled(false);
    });
  });
}

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
