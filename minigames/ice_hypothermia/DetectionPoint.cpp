/*
 * Counts an ice spot down from its total and turns each new count into the share its bar moves
 * towards every frame. Callers drive it through SetCounter, ActivateBar and DeactivateBar, and
 * reaching zero runs the melt sequence and closes the spot to further counts. Awake has to run
 * first, since it fills the counter and hands the bar its timing and full size.
 */
#include "minigames/ice_hypothermia/DetectionPoint.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/tween/Tween.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

using MiniGameSystem::Managers::VibrationManager;

void DetectionPoint::Awake() {
  _counter = _totalCounter;
  if (engine::GameObject* bar = _progressBar._barParent.Get()) {
    // Read before the collapse to zero below; read afterwards, the authored size would be lost and
    // shownScale would be zero.
    _initialBarScale = bar->transform().localScale();
    bar->transform().SetLocalScale(engine::kZero);
  }
  _progressBar.shownScale = _initialBarScale;
  _progressBar.showSeconds = _barShowSeconds;
  _progressBar.hideSeconds = _barHideSeconds;
  _progressBar.gapFraction = _barGap;
}

void DetectionPoint::SetCounter(float value) {
  if (Completed) return;
  _counter = value;
  if (_counter <= 0.0f) {
    // Marked first, so the spot melts through once.
    Completed = true;
    MeltCompletely();
  }
  // With a total of 30, a count of 27 gives 0.9; a zero total gives an empty bar instead of a
  // division by zero.
  _barValue = _totalCounter != 0.0f ? _counter / _totalCounter : 0.0f;
}

void DetectionPoint::ActivateBar() {
  if (_barActivated) return;
  _barActivated = true;
  VibrationManager::TransientVibration(_showIntensity, _showSharpness);
  if (engine::GameObject* bar = _progressBar._barParent.Get()) bar->transform().SetLocalScale(engine::kZero);
  _progressBar.Show();
}

void DetectionPoint::DeactivateBar() {
  _barActivated = false;
  HideBar();
}

void DetectionPoint::HideBar() {
  engine::GameObject* bar = _progressBar._barParent.Get();
  if (!bar) return;
  // A show tween still running would go on scaling the bar against the hide.
  engine::Tween::Cancel(*bar);
  _progressBar.Hide();
}

void DetectionPoint::MeltCompletely() {
  OnCompleted.Raise();
  if (engine::GameObject* painter = _painter.Get()) painter->SetActive(true);
  if (engine::ParticleSystem* tick = _tick.Get()) tick->Play();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  Common::After(*this, _painterSeconds, [](DetectionPoint& spot) {
    if (engine::GameObject* painter = spot._painter.Get()) painter->SetActive(false);
    spot.gameObject().SetActive(false);
  });
  // Marked shown, so the flame never brings it back.
  _barActivated = true;
  HideBar();
}

void DetectionPoint::ReportWiring(Common::WiringReport& report) {
  _progressBar.ReportWiring(report, "_progressBar");
  report.Need("_painter", static_cast<bool>(_painter));
  report.Need("_tick", static_cast<bool>(_tick));
}

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
