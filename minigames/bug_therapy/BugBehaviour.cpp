/*
 * Turns a tool's contact into timed progress on the bug. The tool's tag selects the duration and
 * the completion action, and Progress then runs the bar and the bug's tint side by side. Leaving
 * the trigger cancels both, and the next contact starts from the fill that is left, whichever tool
 * makes it.
 */
#include "minigames/bug_therapy/BugBehaviour.h"

#include <utility>

#include "core/feedback/VibrationManager.h"
#include "minigames/bug_therapy/PickerController.h"
#include "minigames/bug_therapy/PlasterController.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

namespace {
constexpr engine::Color TreatedTint{0.1f, 1.0f, 0.0f, 1.0f};
}

void BugBehaviour::Start() {
  if (engine::GameObject* bar = _progressBar._barParent.Get()) bar->transform().SetLocalScale(engine::kZero);
}

void BugBehaviour::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& tool = other.gameObject();
  // Held weakly because the completion comes seconds after the contact, when the tool's collider
  // may be gone.
  engine::Weak<engine::Collider> collider(&other);
  if (tool.CompareTag(SprayTag)) {
    // The spray passes no callback: its completion is announced by OnJobCompleted, which the last
    // argument switches on.
    Progress(SprayJobSeconds, {}, true);
  } else if (tool.CompareTag(PickerTag)) {
    Progress(
        PickSeconds, [this, collider] { Grab(collider); }, false);
  } else if (tool.CompareTag(PlasterTag)) {
    Progress(
        PlasterSeconds, [this, collider] { ApplyPlaster(collider); }, false);
  }
}

void BugBehaviour::OnTriggerExit(engine::Collider& other) {
  const engine::GameObject& tool = other.gameObject();
  if (tool.CompareTag(SprayTag) || tool.CompareTag(PickerTag) || tool.CompareTag(PlasterTag)) ForceTriggerExit();
}

// Stops the bar and the tint without hiding or refilling the bar.
void BugBehaviour::ForceTriggerExit() {
  Tween::Cancel(_id);
  _id = 0;
  if (engine::SkinnedMeshRenderer* renderer = _bugRenderer.Get()) Tween::Cancel(renderer->gameObject());
}

void BugBehaviour::Progress(float time, std::function<void()> callback, bool jobDepends) {
  _progressBar.Show();
  VibrationManager::TransientVibration(0.4f, 0.4f);
  const float fill = Fill();
  // Only the remaining share is timed: a fill of 0.4 leaves 2 of the spray's 5 seconds.
  _timeRemaining = fill * time;
  // Two contacts at once would otherwise finish the job twice.
  Tween::Cancel(_id);
  _id = _progressBar.TweenTo(gameObject(), 0.0f, _timeRemaining)
            .SetOnComplete([this, callback = std::move(callback), jobDepends] {
              _id = 0;
              // The bar refills after completion, so the spray can run it down again. This flag
              // keeps a second run from raising the event twice.
              if (jobDepends && !_jobCompleted) {
                _jobCompleted = true;
                OnJobCompleted.Raise();
              }
              if (callback) callback();
              // Refilled so that the next tool's contact takes its full time.
              _progressBar.SetFill(1.0f);
              _progressBar.Hide();
            })
            .Id();
  // The tint gets the same duration as the bar, so both end together.
  if (engine::SkinnedMeshRenderer* renderer = _bugRenderer.Get()) {
    Tween::Cancel(renderer->gameObject());
    engine::Weak<engine::SkinnedMeshRenderer> weak(renderer);
    Tween::ColorOf(
        renderer->gameObject(), [weak] { return weak ? weak->material().color() : engine::Color::white; },
        [weak](engine::Color c) {
          if (weak) weak->material().SetColor(c);
        },
        TreatedTint, _timeRemaining);
  }
}

void BugBehaviour::Grab(const engine::Weak<engine::Collider>& picker) {
  engine::Collider* collider = picker.Get();
  engine::GameObject* bug = _bug.Get();
  if (!collider || !bug) return;
  PickerController* tweezers = collider->gameObject().GetComponentInParent<PickerController>(true);
  // A disposed pair of tweezers, or one that already carries the bug, takes nothing.
  if (!tweezers || !tweezers->CanPick()) return;
  tweezers->Pick(bug);
  // Under the picker's parent the bug moves along with the tweezers.
  bug->transform().SetParent(collider->transform().parent(), true);
  Tween::MoveZ(*bug, 0.68f, 0.1f);
}

// If the plaster is gone by now, nothing is applied, although the bar has run down.
void BugBehaviour::ApplyPlaster(const engine::Weak<engine::Collider>& plaster) {
  engine::Collider* collider = plaster.Get();
  if (!collider) return;
  if (auto* controller = collider->gameObject().GetComponentInParent<PlasterController>(true)) controller->Apply();
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
