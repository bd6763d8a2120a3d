/*
 * Counts a time down in physics steps and reports through callbacks. The three start methods
 * differ in which callbacks they hand to Run, and FixedUpdate does the counting and calls them.
 * Pausing keeps the time; stopping drops the end callback without calling it.
 */
#include "screens/widgets/TimerCounter.h"

#include <cmath>
#include <utility>

#include "platform/engine/Time.h"

namespace VirtualKeyboard {

void TimerCounter::Run(float max, EndTimer endFunc, EndEverySeconds endSecs, UpdatingPercentage updating) {
  currentState = CounterState::RUN;
  // Each start sets the speed back to normal, so set another step after starting.
  step = 1.0f;
  maxTimer = timer = max;
  _endTimerFunction = std::move(endFunc);
  _endEverySeconds = std::move(endSecs);
  _updating = std::move(updating);
}

void TimerCounter::StartTimer(float max, EndTimer endFunc) { Run(max, std::move(endFunc), {}, {}); }

void TimerCounter::StartTimerUpdateSeconds(float max, EndTimer endFunc, EndEverySeconds endSecs) {
  Run(max, std::move(endFunc), std::move(endSecs), {});
}

void TimerCounter::StartTimerUpdatePercentage(float max, EndTimer endFunc, UpdatingPercentage updatingFunc) {
  Run(max, std::move(endFunc), {}, std::move(updatingFunc));
}

void TimerCounter::StopTimer() {
  currentState = CounterState::STOP;
  _endTimerFunction = nullptr;
  _endEverySeconds = nullptr;
}

void TimerCounter::PauseTimer() {
  // Limited to a running counter, since a stopped one marked as paused could be set running by
  // ContinueTimer.
  if (currentState == CounterState::RUN) currentState = CounterState::PAUSE;
}

void TimerCounter::ContinueTimer() {
  if (currentState == CounterState::PAUSE) currentState = CounterState::RUN;
}

void TimerCounter::FixedUpdate() {
  switch (currentState) {
    case CounterState::STOP:
      // The reset comes with the first physics step after StopTimer; until then Timer() still
      // gives the old value.
      timer = preTimer = maxTimer;
      return;
    case CounterState::PAUSE:
      return;
    case CounterState::RUN:
      break;
  }
  timer -= engine::Time::fixedDeltaTime() * step;
  // Copies: a callback may start, stop or replace this counter's callbacks.
  if (auto updating = _updating) updating(maxTimer > 0.0f ? 1.0f - timer / maxTimer : 1.0f);
  // Compares with the value last reported, so a report comes after each full second of counted
  // time. The value is rounded: 1.98 is passed on as 2.
  if (std::fabs(timer - preTimer) >= 1.0f) {
    preTimer = timer;
    if (auto everySecond = _endEverySeconds) everySecond(static_cast<int>(std::nearbyint(timer)));
  }
  if (timer < 0.0f) {
    // Stopped and refilled before the callback, so that a new start made inside it stays in force.
    currentState = CounterState::STOP;
    timer = maxTimer;
    if (auto end = _endTimerFunction) end();
  }
}

}  // namespace VirtualKeyboard
