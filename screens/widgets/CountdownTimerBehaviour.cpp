/*
 * Counts a time limit down frame by frame and shows it as text and, if asked, as a draining
 * circle. Initialize sets the limit, the format and the completion and draws the first state;
 * StartTimer then lets Update count. Update subtracts the frame time, redraws, and raises the
 * completion on a later frame than the one that reached zero. Labels, images and animators that
 * are not set are skipped.
 */
#include "screens/widgets/CountdownTimerBehaviour.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGameSystem::UI::Widgets {

std::string CountdownTimerBehaviour::FormatTime(float remainingSeconds, TimerType type) {
  const float r = std::max(remainingSeconds, 0.0f);
  switch (type) {
    case TimerType::SecondsOnly:
      // The cast cuts the fraction off, so 59.9 reads 59 and the whole last second reads 0.
      return fmt::format("{}", static_cast<long long>(r));
    case TimerType::SecondAndMilli:
      // Two decimals, padded with zeros to five characters: 9.5 reads " 09.50", with the leading
      // space.
      return fmt::format(" {:05.2f}", r);
    case TimerType::MinuteAndSec:
    default: {
      // Rounded before the split, so 59.6 s reads 01:00 and never 00:60 (halves go to even).
      const auto total = static_cast<long long>(std::nearbyint(r));
      // Minutes are not split into hours: 3725 s reads 62:05.
      return fmt::format("{:02}:{:02}", total / 60, total % 60);
    }
  }
}

void CountdownTimerBehaviour::Initialize(float timeLimitInSeconds, std::function<void()> onTimeComplete,
                                         TimerType timerType) {
  _onTimeComplete.Clear();
  if (onTimeComplete) _onTimeComplete.Add(std::move(onTimeComplete));
  if (IsHavingWarningAnimationTimeInterval)
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  _timerType = timerType;
  // The time, limit and format must be set before the two calls below, which draw from them.
  _remainingTime = _timeLimit = timeLimitInSeconds;
  SetFill();
  SetRemainingTime();
}

// The remaining time is not reset, so a start after StopTimer resumes where the count stood. With
// nothing left, the completion comes from the next Update and not from this call.
void CountdownTimerBehaviour::StartTimer(const std::function<void()>& onTimerStarted) {
  _complete = false;
  _startCount = true;
  if (onTimerStarted) onTimerStarted();
}

void CountdownTimerBehaviour::StopTimer(const std::function<void()>& onTimerStopped) {
  _startCount = false;
  if (onTimerStopped) onTimerStopped();
}

void CountdownTimerBehaviour::ShowTimer() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1.0f;
}

// Hides by alpha alone, so the count goes on and the completion still comes.
void CountdownTimerBehaviour::HideTimer() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0.0f;
}

void CountdownTimerBehaviour::SetRemainingTime() {
  const std::string text = FormatTime(_remainingTime, _timerType);
  if (IsUIElement) {
    if (engine::Text* label = _timerTextUI.Get()) label->text = text;
  } else if (engine::TextMesh* label = _timerText.Get()) {
    label->text = text;
  }
}

void CountdownTimerBehaviour::SetFill() {
  if (!IsHavingFilledCircleImage) return;
  engine::Image* bar = _circularBar.Get();
  if (!bar) return;
  // A limit of zero or less has nothing to drain: the fill stays full.
  bar->SetFillAmount(_timeLimit > 0.0f ? _remainingTime / _timeLimit : 1.0f);
}

void CountdownTimerBehaviour::Update() {
  if (!_startCount) return;
  // Tested before the subtraction: with 0.01 s left and a frame of 0.016 s, this frame shows zero
  // and the next one completes.
  if (_remainingTime <= 0.0f) {
    if (_complete) return;
    _remainingTime = 0.0f;
    SetRemainingTime();
    _complete = true;
    // Both flags are set before the handlers run, so a handler that calls StartTimer is not undone
    // afterwards.
    _startCount = false;
    _onTimeComplete.Raise();
    return;
  }
  if (IsHavingWarningAnimationTimeInterval && _remainingTime <= _startWarningAnimWhenTimeLeft)
    if (engine::Animator* animator = _animator.Get(); animator && !animator->enabled()) animator->SetEnabled(true);
  _remainingTime -= engine::Time::deltaTime();
  SetFill();
  SetRemainingTime();
}

}  // namespace MiniGameSystem::UI::Widgets
