/*
 * Turns trigger contacts into collected lice. Nothing counts until the bar has been shown; after
 * that each accepted louse gives a vibration, is hung on the comb, is announced through
 * OnHeadLouseCollected and lowers the bar by one step.
 */
#include "minigames/head_louse/CombBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/head_louse/Headlouse.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

using MiniGameSystem::Managers::VibrationManager;

void CombBehaviour::Initialize() {
  engine::Weak<CombBehaviour> self(this);
  engine::TweenDescr shown = _progressBar.Show();
  // Without a tween there is no completion to wait for, so the trigger goes on at once.
  if (shown.IsNull()) {
    _trigger = true;
    return;
  }
  shown.SetOnComplete([self] {
    if (self) self->_trigger = true;
  });
}

void CombBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (!_trigger) return;
  Headlouse* louse = Headlouse::Met(other);
  if (!louse || !louse->Spotted() || louse->Collected()) return;
  VibrationManager::TransientVibration(_collectIntensity, _collectSharpness);
  if (engine::Transform* small = louse->OnCollect()) {
    // Reparenting comes first because the tweens below work in the local space of the new parent.
    if (engine::Transform* parent = _collectParent.Get()) small->SetParent(parent, true);
    engine::GameObject& hanging = small->gameObject();
    engine::Tween::MoveLocalY(hanging, 0.0f, _hangSeconds);
    engine::Tween::MoveLocalZ(hanging, engine::Random::Shared().Range(0.0f, _hangDepth), _hangSeconds);
  }
  OnHeadLouseCollected.Raise();
  FillBar();
}

void CombBehaviour::FillBar() {
  // _fillAmount holds the target, not the displayed fill, so a louse caught mid-tween still takes
  // a full step: three lice lead to about 0.7.
  _fillAmount -= _fillStep;
  _progressBar.TweenTo(gameObject(), _fillAmount);
}

void CombBehaviour::Dispose() {
  _progressBar.Hide();
  _trigger = false;
}

void CombBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_collectParent", static_cast<bool>(_collectParent));
  _progressBar.ReportWiring(report, "_progressBar");
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
