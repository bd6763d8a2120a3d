/*
 * Measures how long the plaster touches the wound, using the progress bar's fill as the time left.
 * Entering the trigger starts or resumes a tween towards zero, and leaving cancels it with the
 * fill kept, so separate touches add up. When the fill runs out, the job is marked done, listeners
 * are told, and the plaster wraps while the wound closes.
 */
#include "minigames/bug_therapy/WoundBehaviour.h"

#include <utility>

#include "core/feedback/VibrationManager.h"
#include "minigames/bug_therapy/BugBehaviour.h"
#include "minigames/bug_therapy/PlasterController.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

void WoundBehaviour::Start() {
  if (engine::GameObject* bar = _progressBar._barParent.Get()) bar->transform().SetLocalScale(engine::kZero);
}

void WoundBehaviour::OnTriggerEnter(engine::Collider& other) {
  // A healed wound takes no second plaster: the stage would end twice.
  if (_jobCompleted || !other.gameObject().CompareTag(BugBehaviour::PlasterTag)) return;
  VibrationManager::TransientVibration(0.4f, 0.4f);
  _progressBar.Show();
  // The plaster may be gone when the tween ends, so it is held weakly; the wound heals either way.
  engine::Weak<engine::Collider> plaster(&other);
  Progress(HealSeconds, [this, plaster] {
    if (engine::Collider* collider = plaster.Get()) {
      if (auto* controller = collider->gameObject().GetComponentInParent<PlasterController>(true)) {
        controller->Apply();
        controller->OnHealing();
      }
    }
    Heal();
  });
}

void WoundBehaviour::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag(BugBehaviour::PlasterTag)) ForceTriggerExit();
}

void WoundBehaviour::ForceTriggerExit() {
  Tween::Cancel(_id);
  _id = 0;
}

void WoundBehaviour::Progress(float time, std::function<void()> callback) {
  const float fill = Fill();
  Tween::Cancel(_id);
  // The duration shrinks with the fill, so the pace stays the same after a break: at fill 0.6, 0.6
  // * 0.75 = 0.45 s remain.
  _id = _progressBar.TweenTo(gameObject(), 0.0f, fill * time)
            .SetOnComplete([this, callback = std::move(callback)] {
              _id = 0;
              if (_jobCompleted) return;
              // Set before the event is raised, so a listener that asks JobCompleted already gets
              // true.
              _jobCompleted = true;
              OnJobCompleted.Raise();
              if (callback) callback();
              _progressBar.SetFill(1.0f);
              _progressBar.Hide();
            })
            .Id();
}

void WoundBehaviour::Heal() {
  engine::SkinnedMeshRenderer* wound = _wound.Get();
  if (!wound) return;
  engine::Weak<engine::SkinnedMeshRenderer> weak(wound);
  Tween::Value(wound->gameObject(), OpenWeight, 0.0f, 1.0f).SetDelay(0.25f).SetOnUpdate([weak](float weight) {
    if (weak) weak->SetBlendShapeWeight(0, weight);
  });
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
