#pragma once
// The particle transition between mini-games: one effect under its own main
// object, shown by switching the main object and the transition's parent on.
#include "core/ui/ISaltScripts.h"
#include "core/ui/TransitionParticleUI.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGameSystem::UI {

class MinigameTransitionParticleUI : public TransitionParticleUI, public ISaltScripts {
 public:
  engine::Weak<engine::GameObject> _mainObject;          // set with the scene
  engine::Weak<engine::ParticleSystem> _particleSystem;  // set with the scene

  // The effect's emission time plus the longest start lifetime.
  float MaxParticleLifeTime() const override;

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override;
  void Disable() override;

 protected:
  void OnInitialize() override { Disable(); }
};

}  // namespace MiniGameSystem::UI
