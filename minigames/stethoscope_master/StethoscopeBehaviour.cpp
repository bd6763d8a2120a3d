/*
 * Runs each listen from trigger contacts: entering an unfinished point starts a set of tweens on
 * the bar, leaving it cancels them, and the end of the countdown completes the point and raises
 * OnBeatCompleted. _loading is the gate between these paths: an enter is ignored while it is set,
 * an exit while it is clear. _index chooses the point the compass aims at, whereas _currentPoint
 * is the one touched and the one Loaded completes.
 */
#include "minigames/stethoscope_master/StethoscopeBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/stethoscope_master/BeatingPoint.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

using MiniGameSystem::Managers::VibrationManager;

// Returns null for an index outside the list as well as for a point that no longer exists. After
// the last point _index equals the list's size, so the compass stops turning and Loaded finds no
// next point.
BeatingPoint* StethoscopeBehaviour::PointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_beatingPoints.size())) return nullptr;
  return _beatingPoints[static_cast<std::size_t>(index)].Get();
}

void StethoscopeBehaviour::Start() {
  // The scale is kept before the first contact shrinks the compass to zero, so that CompassTo can
  // restore it later.
  if (engine::GameObject* compass = _compass.Get()) _compassScale = compass->transform().localScale();
  if (BeatingPoint* first = PointAt(0))
    first->ActivateUI();
  else
    engine::Debug::LogErrorFormat("StethoscopeBehaviour: no listening points; nothing can be listened to");
}

void StethoscopeBehaviour::LateUpdate() {
  engine::GameObject* compass = _compass.Get();
  BeatingPoint* point = PointAt(_index);
  if (!compass || !point) return;
  engine::Transform& arrow = compass->transform();
  arrow.LookAt(point->transform().position());
  // LookAt turns the arrow on all axes; keeping only the local y angle leaves it flat in its
  // parent's plane.
  arrow.SetLocalEulerAngles({0.0f, arrow.localEulerAngles().y, 0.0f});
}

void StethoscopeBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != _pointLayer || _loading) return;
  CompassTo(engine::kZero, false);
  auto* point = other.gameObject().GetComponent<BeatingPoint>();
  _currentPoint = point;
  if (!point || point->Completed()) return;
  _loading = true;
  StartLoading();
}

void StethoscopeBehaviour::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().layer() != _pointLayer || !_loading) return;
  // The shrink begun on entering may still be running, so it is cancelled before the compass grows
  // back.
  CompassTo(_compassScale, true);
  auto* point = other.gameObject().GetComponent<BeatingPoint>();
  _currentPoint = point;
  if (!point || point->Completed()) return;
  _loading = false;
  CancelLoading();
}

void StethoscopeBehaviour::StartLoading() {
  engine::SpriteRenderer* bar = _loadingBar.Get();
  if (!bar) return;
  // Every step of a listen is a tween of the bar's object, so a cancel stops them all.
  engine::GameObject& barObject = bar->gameObject();
  engine::Tween::Scale(barObject, engine::Vector3(_barShownScale), _barShowSeconds).SetEase(engine::EaseType::OutBack);
  engine::Weak<StethoscopeBehaviour> self(this);
  SetFill(1.0f);
  // This countdown alone decides when a listen is done: its completion calls Loaded, so cancelling
  // it means the point is not counted.
  engine::Tween::Value(barObject, 1.0f, 0.0f, _listenSeconds)
      .SetOnUpdate([self](float fill) {
        if (StethoscopeBehaviour* listening = self.Get()) listening->SetFill(fill);
      })
      .SetOnComplete([self] {
        if (StethoscopeBehaviour* listening = self.Get()) listening->Loaded();
      });
  // With the default times, pulses come at 0.2, 0.45, 1.2 and 1.45 seconds, all within the 2
  // second listen.
  for (const float at : _heartbeatsAt)
    engine::Tween::DelayedCall(barObject, at, [self] {
      if (StethoscopeBehaviour* listening = self.Get()) listening->Heartbeat();
    });
}

void StethoscopeBehaviour::Heartbeat() {
  VibrationManager::TransientVibration(_beatIntensity, _beatSharpness);
  if (engine::SpriteRenderer* bar = _loadingBar.Get()) {
    const float intensity = _beatIntensity;
    const float sharpness = _beatSharpness;
    // The second pulse is tied to the bar's object, so CancelLoading stops it too. Its values are
    // copied, so it does not need this component when it fires.
    engine::Tween::DelayedCall(bar->gameObject(), _secondPulseAfter,
                               [intensity, sharpness] { VibrationManager::TransientVibration(intensity, sharpness); });
  }
  if (engine::ParticleSystem* particles = _beatingParticle.Get()) particles->Play();
}

void StethoscopeBehaviour::CancelLoading() {
  engine::SpriteRenderer* bar = _loadingBar.Get();
  if (!bar) return;
  // The cancel has to come before the hiding tween, which runs on the same object and would
  // otherwise be stopped with the rest.
  engine::Tween::Cancel(bar->gameObject());
  engine::Tween::Scale(bar->gameObject(), engine::kZero, _barHideSeconds);
  SetFill(1.0f);
}

void StethoscopeBehaviour::Loaded() {
  if (engine::SpriteRenderer* bar = _loadingBar.Get())
    engine::Tween::Scale(bar->gameObject(), engine::kZero, _barHideSeconds);
  if (BeatingPoint* point = _currentPoint.Get()) point->OnComplete();
  _loading = false;
  ++_index;
  if (BeatingPoint* next = PointAt(_index)) {
    next->gameObject().SetActive(true);
    next->ActivateUI();
  }
  CompassTo(_compassScale, true);
  // Raised last, so handlers find _loading cleared and _index already moved to the next point.
  OnBeatCompleted.Raise();
}

void StethoscopeBehaviour::CompassTo(engine::Vector3 scale, bool cancelFirst) {
  engine::GameObject* compass = _compass.Get();
  if (!compass) return;
  if (cancelFirst) engine::Tween::Cancel(*compass);
  engine::Tween::Scale(*compass, scale, _compassSeconds);
}

void StethoscopeBehaviour::SetFill(float fill) {
  if (engine::SpriteRenderer* bar = _loadingBar.Get()) bar->material().SetFloat(Common::FillProperty, fill);
}

void StethoscopeBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_loadingBar", static_cast<bool>(_loadingBar));
  report.Need("_beatingParticle", static_cast<bool>(_beatingParticle));
  report.Need("_compass", static_cast<bool>(_compass));
  report.NeedAll("_beatingPoints", _beatingPoints);
}

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
