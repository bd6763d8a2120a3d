#pragma once
// The hammer's head: its trigger knocks out every broken piece it enters, each
// piece once, and the last piece cleans the glass.
#include <string_view>
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestHammerBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  static constexpr std::string_view HitTrigger = "Hit";
  static constexpr std::string_view IdleTrigger = "Idle";
  static constexpr float KnockDegrees = 45.0f;

  EyeTestHammerBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnGlassCleaned;

  void PlayHitAnim();
  void StopHit();
  void OnTriggerEnter(engine::Collider& other) override;

  int TotalBrokenGlass() const { return _totalBrokenGlass; }
  void SetTotalBrokenGlass(int total) { _totalBrokenGlass = total; }
  int GlassCounter() const { return _glassCounter; }

  // Set with the scene.
  engine::Weak<engine::Animator> _animator;
  float _pushTime = 0.0f;
  engine::Weak<engine::Transform> _targetPoint;
  engine::Weak<engine::ParticleSystem> _hitParticle;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool AlreadyKnocked(const engine::GameObject& piece) const;

  int _totalBrokenGlass = 0;
  int _glassCounter = 0;
  bool _cleaned = false;
  // A piece stays in reach while it falls: it counts only at its first entry.
  std::vector<engine::Weak<engine::GameObject>> _knocked;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
