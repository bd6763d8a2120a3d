#pragma once
// The boss bacterium after the stages: while in play it heals every frame up
// to a little over full health; each tap on one of its hit points damages it,
// and a tap once its health is below 5 destroys it, which a moment later
// raises the scene-linked OnBossKilled. The component's enabled flag is
// whether the boss is in play.
#include <string_view>
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/microscope_tap/BossParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

struct BossBacteriumSettings {
  float _health = 100.0f;  // of 100
  float _demagePerClick = 10.0f;
  float _onBossKilledInvokeDelay = 0.5f;
  float _healBossPerSec = 0.0f;
};

class BossBacterium : public engine::Component, public BossBacteriumSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view HitTrigger = "Hit";
  static constexpr std::string_view DestroyTrigger = "Destroy";
  // Below this a tap destroys the boss instead of damaging it.
  static constexpr float KillBelow = 5.0f;
  static constexpr float FullHealth = 100.0f;

  // Set with the scene.
  engine::Weak<BossHealthBar> _healthBar;
  engine::Weak<engine::Animator> _bossAnimator;
  std::vector<engine::Weak<BossHitPoint>> _bossHitPoints;
  // Linked by the scene to the win.
  engine::Event<> OnBossKilled;

  bool isKilled = false;

  void InitializeBoss();
  // The index of the point is not used.
  void DemageBoss(int pointIndex);
  void Update() override;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void ShowHealth();
};

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
