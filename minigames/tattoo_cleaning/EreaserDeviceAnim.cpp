/*
 * Switches the eraser's beam, buzz and glow. On and Off start and stop the animator, and while it
 * runs its clip events arrive in OnAnimationEvent, which shows or hides the beam object. Off also
 * fades both glow sprites with tweens tied to this component's game object, the same handle On
 * passes to Cancel to stop them.
 */
#include "minigames/tattoo_cleaning/EreaserDeviceAnim.h"

#include "core/feedback/VibrationManager.h"
#include "platform/tween/Tween.h"

using MiniGames::TattooCleaning_Minigame::TattooCleaningScripts::ActivateToolEvent;
using MiniGames::TattooCleaning_Minigame::TattooCleaningScripts::DeactivateToolEvent;
using MiniGameSystem::Managers::VibrationManager;

void EreaserDeviceAnim::On() {
  // Repeated calls while the tool is held stop here, until Off clears the flag.
  if (_animating) return;
  _animating = true;
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  engine::Tween::Cancel(gameObject());
}

void EreaserDeviceAnim::Off() {
  _animating = false;
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  FadeOut(sr1);
  FadeOut(sr2);
}

void EreaserDeviceAnim::FadeOut(const engine::Weak<engine::SpriteRenderer>& glow) {
  engine::SpriteRenderer* sprite = glow.Get();
  if (!sprite) return;
  // The tween can outlast the sprite, so its callback looks the sprite up again at each step. The
  // fade starts from the present alpha rather than from 1, so a half-faded glow does not jump.
  const engine::Weak<engine::SpriteRenderer> weak(sprite);
  engine::Tween::Value(gameObject(), sprite->color.a, 0.0f, fadeSeconds).SetOnUpdate([weak](float alpha) {
    if (engine::SpriteRenderer* s = weak.Get()) s->color.a = alpha;
  });
}

void EreaserDeviceAnim::ActivateTool() {
  if (engine::GameObject* beam = ereaser.Get()) beam->SetActive(true);
  VibrationManager::ContinuousHaptic(hapticIntensity, hapticSharpness, hapticSeconds, this, true);
}

void EreaserDeviceAnim::DeactivateTool() {
  if (engine::GameObject* beam = ereaser.Get()) beam->SetActive(false);
}

bool EreaserDeviceAnim::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& /*arg*/) {
  if (function == ActivateToolEvent) {
    ActivateTool();
    return true;
  }
  if (function == DeactivateToolEvent) {
    DeactivateTool();
    return true;
  }
  return false;
}

void EreaserDeviceAnim::ReportWiring(MiniGames::Common::WiringReport& report) {
  report.Need("animator", static_cast<bool>(animator));
  report.Need("ereaser", static_cast<bool>(ereaser));
  report.Need("sr1", static_cast<bool>(sr1));
  report.Need("sr2", static_cast<bool>(sr2));
}
