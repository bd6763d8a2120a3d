#pragma once
// A headless counter on the physics clock with run, stop and pause states and
// optional callbacks per whole second, per step (fraction done) and at the end.
#include <functional>

#include "platform/engine/Component.h"

namespace VirtualKeyboard {

class TimerCounter : public engine::Component {
 public:
  enum class CounterState { RUN = 0, STOP = 1, PAUSE = 2 };
  using EndTimer = std::function<void()>;
  using EndEverySeconds = std::function<void(int secs)>;
  using UpdatingPercentage = std::function<void(float percent)>;

  void StartTimer(float maxTimer, EndTimer endFunc);
  void StartTimerUpdateSeconds(float maxTimer, EndTimer endFunc, EndEverySeconds endSecs);
  void StartTimerUpdatePercentage(float maxTimer, EndTimer endFunc, UpdatingPercentage updatingFunc);
  void StopTimer();
  void PauseTimer();
  void ContinueTimer();

  void FixedUpdate() override;

  CounterState CurrentState() const { return currentState; }
  float Timer() const { return timer; }

  float step = 1.0f;  // speed factor

 private:
  void Run(float max, EndTimer endFunc, EndEverySeconds endSecs, UpdatingPercentage updating);

  CounterState currentState = CounterState::STOP;
  float maxTimer = 0.0f;
  float timer = 0.0f;
  float preTimer = 0.0f;
  EndTimer _endTimerFunction;
  EndEverySeconds _endEverySeconds;
  UpdatingPercentage _updating;
};

}  // namespace VirtualKeyboard
