/*
 * Runs the boss's health as a contest between healing per frame and damage per tap, sending the
 * result to the health bar. InitializeBoss has to come first: it connects the hit points to
 * DemageBoss and enables the component. Once isKilled is set, healing and further taps are
 * ignored, so OnBossKilled is scheduled once.
 */
#include "minigames/microscope_tap/BossBacterium.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/Time.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

using MiniGameSystem::Managers::VibrationManager;

void BossBacterium::InitializeBoss() {
  for (const auto& weak : _bossHitPoints)
    if (BossHitPoint* point = weak.Get()) point->OnHit.Add(this, &BossBacterium::DemageBoss);
  SetEnabled(true);
}

void BossBacterium::Update() {
  // Healing stops only above FullHealth, so it ends slightly over: at 5 per second and a 0.02 s
  // frame, 100 becomes 100.1 and stays there until a tap.
  if (isKilled || _health > FullHealth) return;
  _health += _healBossPerSec * engine::Time::deltaTime();
  ShowHealth();
}

void BossBacterium::DemageBoss(int /*pointIndex*/) {
  if (isKilled) return;
  engine::Animator* animator = _bossAnimator.Get();
  // Health is tested before the damage, so the killing tap is an extra one. Without healing, ten
  // taps of 10 take 100 to 0 and the eleventh kills; a health of exactly 5 still takes damage and
  // drops to -5.
  if (_health >= KillBelow) {
    _health -= _demagePerClick;
    VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
    if (animator) animator->SetTrigger(HitTrigger);
  } else {
    isKilled = true;
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    if (animator) animator->SetTrigger(DestroyTrigger);
    Common::After(*this, _onBossKilledInvokeDelay, [](BossBacterium& boss) { boss.OnBossKilled.Raise(); });
  }
  ShowHealth();
}

void BossBacterium::ShowHealth() {
  if (BossHealthBar* bar = _healthBar.Get()) bar->SetHealth(_health);
}

void BossBacterium::ReportWiring(Common::WiringReport& report) {
  report.Need("_healthBar", static_cast<bool>(_healthBar));
  report.Need("_bossAnimator", static_cast<bool>(_bossAnimator));
  report.NeedAll("_bossHitPoints", _bossHitPoints);
}

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
