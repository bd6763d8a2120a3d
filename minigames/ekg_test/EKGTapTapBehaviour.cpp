/*
 * Runs a stage in which taps fill a bar that keeps draining. Initialize shows the stage and
 * subscribes Tap; Update drains the bar, passes the fill to the monitor and the runner, and calls
 * Dispose once the fill reaches DoneFill. Dispose hides the stage, then after a delay plays the
 * ending and finishes the mini-game.
 */
#include "minigames/ekg_test/EKGTapTapBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/ekg_test/EKGTestMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
// The closing view of the treadmill.
const engine::Vector3 ClosingCameraPosition{0.0f, 2.5f, -5.0f};
constexpr float ClosingCameraAngle = 12.0f;
constexpr float CameraMoveTime = 1.0f;
constexpr float PulseScale = 1.25f;
constexpr float PulseTime = 0.25f;
constexpr float ScaleTime = 0.2f;
}  // namespace

void EKGTapTapBehaviour::Initialize() {
  if (engine::Text* prompt = _text.Get()) {
    prompt->gameObject().SetActive(true);
    const engine::Vector3 scale = prompt->transform().localScale();
    // Each pulse starts again from the scale before the first.
    engine::Tween::Scale(prompt->gameObject(), scale * PulseScale, PulseTime).SetLoopClamp();
  }
  engine::Tween::Scale(gameObject(), engine::kOne, ScaleTime).SetEase(engine::EaseType::OutBack);
  if (RunnerHumanBehaviour* runner = _runnerHumanBehaviour.Get()) runner->Animate("Walk");
  // Subscribed only now, so earlier touches, such as those of the electrode stage, add nothing to
  // the bar.
  if (GenericInputHandler* input = _inputHandler.Get()) input->OnSelect.Add(this, &EKGTapTapBehaviour::Tap);
}

void EKGTapTapBehaviour::Tap(engine::PointerEventData& /*data*/) {
  if (engine::Image* bar = _bar.Get()) bar->SetFillAmount(bar->fillAmount() + _amount);
  VibrationManager::TransientVibration(1.0f, 0.5f);
}

// With the default values a frame drains 0.3 / 60 = 0.005, so one tap of 0.08 is used up in 16
// frames. Even without the drain, an empty bar needs 12 taps to pass 0.922.
void EKGTapTapBehaviour::Update() {
  if (_completed) return;
  engine::Image* bar = _bar.Get();
  if (!bar) return;
  // A fixed share per frame, not per second.
  bar->SetFillAmount(bar->fillAmount() - _speed / 60.0f);
  const float fill = bar->fillAmount();
  // An empty bar still leaves a small beat of 0.035; at a fill of 0.922 the power is about 0.219.
  if (EkgBehaviour* ekg = _ekgBehaviour.Get()) ekg->_beatPower = fill * 0.2f + 0.035f;
  if (RunnerHumanBehaviour* runner = _runnerHumanBehaviour.Get()) runner->BlendWalkRun(fill);
  if (fill >= DoneFill) {
    Dispose();
    // Makes later frames return early; without it Dispose would queue the ending again.
    _completed = true;
  }
}

void EKGTapTapBehaviour::Dispose() {
  engine::Tween::Scale(gameObject(), {0.0f, 0.0f, 0.0f}, ScaleTime).SetEase(engine::EaseType::InBack);
  if (engine::Text* prompt = _text.Get()) prompt->gameObject().SetActive(false);
  if (GenericInputHandler* input = _inputHandler.Get()) input->OnSelect.Remove(this, &EKGTapTapBehaviour::Tap);
  Common::After(*this, ClosingDelay, [](EKGTapTapBehaviour& tap) {
    if (engine::Animator* belt = tap._treadMillAnimator.Get()) belt->SetEnabled(false);
    EKGTestMinigameManager* manager = EKGTestMinigameManager::Instance.Get();
    // Without a manager or camera only the camera move is skipped; the runner still gets its
    // finish.
    engine::Camera* camera = manager ? manager->MiniGameCamera() : nullptr;
    if (camera) {
      engine::Tween::Move(camera->gameObject(), ClosingCameraPosition, CameraMoveTime);
      engine::Tween::RotateX(camera->gameObject(), ClosingCameraAngle, CameraMoveTime);
    }
    if (RunnerHumanBehaviour* runner = tap._runnerHumanBehaviour.Get()) runner->Animate("Finish");
    if (engine::Animator* finish = tap._finishAnimator.Get()) finish->gameObject().SetActive(true);
    if (manager) manager->FinishMiniGame(true, FinishDelay);
  });
}

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
