/*
 * Runs the rinsing stage from the spray's OnSpraying event. A press goes to FillBar, which starts
 * the water and tweens the bar down; a release, or the end of that tween, goes to DrainBar, which
 * stops the spray and lets the bar climb back. Reaching zero goes to Rinsed, which detaches from
 * the spray and raises OnDirtCompleted. The _draining flag decides whether DrainBar may act, and
 * new tweens on the fill replace the running one.
 */
#include "minigames/earwax/EarBehaviour.h"

#include "minigames/earwax/EarWaxWaterParticle.h"
#include "minigames/earwax/WaterSprayBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

void EarBehaviour::Start() {
  if (WaterSprayBehaviour* spray = _waterSprayBehaviour.Get()) {
    spray->OnSpraying.Add(this, &EarBehaviour::OnSpraying);
    spray->OnSpraying.Add(this, &EarBehaviour::ActivateBar);
  }
}

void EarBehaviour::ActivateBar(bool /*value*/) {
  // Unsubscribes itself, so the show tween starts on the first event and not on later presses.
  if (WaterSprayBehaviour* spray = _waterSprayBehaviour.Get())
    spray->OnSpraying.Remove(this, &EarBehaviour::ActivateBar);
  // The bar pops up on the first press; its own object scales, the fill's tweens are apart.
  if (engine::GameObject* bar = _progressBar._barParent.Get())
    engine::Tween::Scale(*bar, {_barScale, _barScale, 0.0f}, _barShowSeconds).SetEase(engine::EaseType::OutBack);
}

void EarBehaviour::DeactivateBar() {
  if (engine::GameObject* bar = _progressBar._barParent.Get())
    engine::Tween::Scale(*bar, engine::kZero, _barHideSeconds).SetEase(engine::EaseType::InBack);
}

void EarBehaviour::OnSpraying(bool spraying) {
  if (spraying)
    FillBar();
  else
    DrainBar();
}

void EarBehaviour::StopFillBar() {
  if (engine::SpriteRenderer* fill = _progressBar._fill.Get()) engine::Tween::Cancel(fill->gameObject());
}

void EarBehaviour::FillBar() {
  StartCleaning();
  StopFillBar();
  _draining = false;
  engine::SpriteRenderer* fill = _progressBar._fill.Get();
  if (!fill) return;
  const float from = _progressBar.Fill();
  engine::Weak<EarBehaviour> self(this);
  // A press takes at most 0.3 off what is left: 1.0 goes to 0.7, while 0.2 is clamped to 0.
  // Emptying the bar therefore needs several presses that follow before it has climbed back.
  engine::Tween::Value(fill->gameObject(), from, engine::Clamp01(from - _pressStep), _pressSeconds)
      .SetOnUpdate([self](float value) {
        EarBehaviour* ear = self.Get();
        if (!ear) return;
        ear->_progressBar.SetFill(value);
        if (value <= 0.0f) ear->Rinsed();
      })
      .SetOnComplete([self] {
        // Holding on doesn't help: once the step is done, the bar climbs back even without a
        // release.
        if (EarBehaviour* ear = self.Get()) ear->DrainBar();
      });
}

void EarBehaviour::Rinsed() {
  // Cancels the tween that called this, so its completion doesn't go on to DrainBar.
  StopFillBar();
  engine::Weak<EarBehaviour> self(this);
  engine::Tween::DelayedCall(gameObject(), _doneStopDelay, [self] {
    if (EarBehaviour* ear = self.Get()) ear->StopCleaning(0.0f);
  });
  if (WaterSprayBehaviour* spray = _waterSprayBehaviour.Get()) {
    // Unsubscribed before Dispose, so spraying events raised from then on no longer move the bar.
    spray->OnSpraying.Remove(this, &EarBehaviour::OnSpraying);
    spray->Dispose();
  }
  // Makes any later DrainBar return at once, so the emptied bar isn't refilled.
  _draining = true;
  DeactivateBar();
  OnDirtCompleted.Raise();
}

void EarBehaviour::DrainBar() {
  if (_draining) return;
  // Set before StopSpray, so a release event raised from inside that call would return at the
  // guard above. The same guard covers a release that follows a finished step.
  _draining = true;
  if (WaterSprayBehaviour* spray = _waterSprayBehaviour.Get()) spray->StopSpray();
  StopCleaning(_releaseStopDelay);
  StopFillBar();
  engine::SpriteRenderer* fill = _progressBar._fill.Get();
  if (!fill) return;
  const float from = _progressBar.Fill();
  // The same time whatever is left to climb: 1 / fill clamps to one for every fill below one.
  const float seconds = from > 0.0f ? engine::Clamp01(1.0f / from) * _refillSeconds : _refillSeconds;
  engine::Weak<EarBehaviour> self(this);
  engine::Tween::Value(fill->gameObject(), from, 1.0f, seconds).SetOnUpdate([self](float value) {
    if (EarBehaviour* ear = self.Get()) ear->_progressBar.SetFill(value);
  });
}

void EarBehaviour::StartCleaning() {
  EarWaxWaterParticle* particle = _earWaxWaterParticle.Get();
  if (!particle) return;
  engine::GameObject& owner = particle->gameObject();
  // Drops a stop still pending from the last release; otherwise a quick new press would lose its
  // water after 0.3 s.
  engine::Tween::Cancel(owner);
  engine::Weak<EarWaxWaterParticle> water(particle);
  const float rise = _waterRiseSeconds;
  engine::Tween::DelayedCall(owner, _waterStartDelay, [water, rise] {
    EarWaxWaterParticle* p = water.Get();
    if (!p) return;
    engine::Tween::Value(p->gameObject(), p->Volume(), 1.0f, rise).SetOnUpdate([water](float value) {
      if (EarWaxWaterParticle* q = water.Get()) q->SetVolume(value);
    });
  });
}

void EarBehaviour::StopCleaning(float delay) {
  EarWaxWaterParticle* particle = _earWaxWaterParticle.Get();
  if (!particle) return;
  // Drops a start or volume rise still pending, so a press shorter than the start delay doesn't
  // switch the water on after its release.
  engine::Tween::Cancel(particle->gameObject());
  engine::Weak<EarWaxWaterParticle> water(particle);
  engine::Tween::DelayedCall(particle->gameObject(), delay, [water] {
    if (EarWaxWaterParticle* p = water.Get()) p->StopParticle();
  });
}

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
