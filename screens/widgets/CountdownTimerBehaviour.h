#pragma once
// A countdown on the frame clock: counts a limit down, shows the remaining time in
// one of three formats, can drain a circular fill, can start a warning animation
// near the end, and calls its completion once.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
class TextMesh;
}  // namespace engine

namespace MiniGameSystem::UI::Widgets {

enum class TimerType { MinuteAndSec = 0, SecondsOnly = 1, SecondAndMilli = 2 };

class CountdownTimerBehaviour : public engine::Component {
 public:
  // ---- set on the screen that uses the widget ----
  bool IsHavingFilledCircleImage = false;
  engine::Weak<engine::Image> _circularBar;
  bool IsUIElement = true;
  engine::Weak<engine::Text> _timerTextUI;
  engine::Weak<engine::TextMesh> _timerText;
  bool IsHavingWarningAnimationTimeInterval = false;
  engine::Weak<engine::Animator> _animator;
  float _startWarningAnimWhenTimeLeft = 0.0f;
  engine::Weak<engine::CanvasGroup> _canvasGroup;

  // The completion; Initialize replaces every earlier handler with its own.
  engine::Event<> _onTimeComplete;

  // The label text of a remaining time (a negative time shows as none left).
  static std::string FormatTime(float remainingSeconds, TimerType type);

  void Initialize(float timeLimitInSeconds, std::function<void()> onTimeComplete, TimerType timerType);
  void StartTimer(const std::function<void()>& onTimerStarted = {});
  void StopTimer(const std::function<void()>& onTimerStopped = {});
  void ShowTimer();
  void HideTimer();
  // Writes the remaining time to the label.
  void SetRemainingTime();

  void Update() override;

  float RemainingTime() const { return _remainingTime; }
  float TimeLimit() const { return _timeLimit; }
  bool IsComplete() const { return _complete; }
  bool IsCounting() const { return _startCount; }

 private:
  void SetFill();

  float _remainingTime = 0.0f;
  float _timeLimit = 0.0f;
  bool _complete = false;
  bool _startCount = false;
  TimerType _timerType = TimerType::MinuteAndSec;
};

}  // namespace MiniGameSystem::UI::Widgets
