/*
 * Turns contact and squeezing into stage progress. The bar starts full and drains while the work
 * goes on; an interruption cancels the tween and leaves the fill for the next start to resume.
 * When it reaches zero the bar locks until Init and OnStageCompleted is raised. InitNextStage must
 * run before the compress or salve stage, as it refills the bar and, for the compress, subscribes
 * to the wound's trigger.
 */
#include "minigames/sun_burn/SunBurnWoundedBehaviour.h"

#include <utility>

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

void SunBurnWoundedBehaviour::ProgressBar::Init() {
  Show();
  SetFill(1.0f);
  _isCompressed = false;
}

void SunBurnWoundedBehaviour::ProgressBar::StartProgress(float time, std::function<void()> onComplete) {
  engine::GameObject* parent = _barParent.Get();
  if (_isCompressed || !parent) return;
  const float from = Fill();
  // Scaling the time by the remaining fill keeps the speed constant: half a bar at 2 s for a full
  // one drains in 1 s.
  TweenTo(*parent, 0.0f, from * time).SetOnComplete([this, onComplete = std::move(onComplete)] {
    // The lock and the hiding come before the callback, since that may lead to the next Init,
    // which unlocks and shows the bar again.
    _isCompressed = true;
    Hide();
    if (onComplete) onComplete();
  });
}

void SunBurnWoundedBehaviour::ProgressBar::StopProgress() {
  engine::GameObject* parent = _barParent.Get();
  if (_isCompressed || !parent || !engine::Tween::IsTweening(*parent)) return;
  engine::Tween::Cancel(*parent);  // the fill stays where it is
}

void SunBurnWoundedBehaviour::ProgressBar::Dispose() { Hide(); }

void SunBurnWoundedBehaviour::ProgressBar::OneTimeProgress(float time, float target) {
  if (engine::GameObject* parent = _barParent.Get()) TweenTo(*parent, target, Fill() * time);
}

void SunBurnWoundedBehaviour::InitNextStage(StageState state) {
  switch (state) {
    case StageState::Compress:
      if (SunBurnWoundedTrigger* trigger = _triggerEvent.Get())
        trigger->OnTriggered.Add(this, &SunBurnWoundedBehaviour::OnTrigger);
      _progressBar.Init();
      return;
    case StageState::Salve:
      _progressBar.Init();
      return;
    case StageState::Bandage:
      return;
  }
}

void SunBurnWoundedBehaviour::OnTrigger(TriggerState state) {
  if (state == TriggerState::Exit) {
    _progressBar.StopProgress();
    return;
  }
  _progressBar.StartProgress(_totalCompressTime, [this] { CompleteStage(); });
  // The drops dry over the press; leaving the wound does not stop them.
  for (const auto& weak : _waterBlobs) {
    engine::GameObject* blob = weak.Get();
    if (!blob || !blob->activeSelf()) continue;
    // A new contact replaces the running shrink, so two tweens never compete for one drop's scale.
    engine::Tween::Cancel(*blob);
    engine::Weak<engine::GameObject> held(blob);
    // A press of 2.0 s gives a shrink of 1.7 s, so in an unbroken press the drops are gone before
    // the bar ends.
    engine::Tween::Scale(*blob, {0.0f, 0.0f, 0.0f}, _totalCompressTime - 0.3f).SetOnComplete([held] {
      if (engine::GameObject* b = held.Get()) b->SetActive(false);
    });
  }
}

void SunBurnWoundedBehaviour::SuccessSqueeze() {
  _progressBar.StartProgress(_totalSalveCount, [this] {
    _progressBar.Dispose();
    CompleteStage();
  });
}

void SunBurnWoundedBehaviour::FinishAnim() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Finish");
}

void SunBurnWoundedBehaviour::Dispose() {
  if (SunBurnWoundedTrigger* trigger = _triggerEvent.Get())
    trigger->OnTriggered.Remove(this, &SunBurnWoundedBehaviour::OnTrigger);
}

void SunBurnWoundedBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_triggerEvent", static_cast<bool>(_triggerEvent));
  report.Need("_animator", static_cast<bool>(_animator));
  report.NeedAll("_waterBlobs", _waterBlobs);
  _progressBar.ReportWiring(report, "_progressBar");
}

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
