/*
 * Counts game time down and shows the rest as a fill. Init sets the limit and the callback but
 * starts nothing; StartTimer must follow, and it also rearms the callback. StopTimer pauses,
 * keeping the time left.
 */
#include "minigames/asist_the_surgeon/BarController.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

void BarController::Init(float timeLimitInSeconds, std::function<void()> onTimeComplete) {
  // Written as a negation so that NaN is caught too.
  if (!(timeLimitInSeconds > 0))
    engine::Debug::LogWarningFormat("BarController: time limit {} is not positive; the countdown runs out at once",
                                    timeLimitInSeconds);
  _remainingTime = timeLimitInSeconds;
  _timeLimit = timeLimitInSeconds;
  SetFill();
  _onTimeComplete = std::move(onTimeComplete);
}

void BarController::StartTimer() {
  _complete = false;
  _startCount = true;
}

void BarController::StopTimer() { _startCount = false; }

void BarController::Update() {
  if (!_startCount) return;
  // Once complete it keeps counting below zero, so the callback comes once per start.
  if (_remainingTime > 0 || _complete) {
    _remainingTime -= engine::Time::deltaTime();
    SetFill();
    return;
  }
  // With 0.01 s left, a 0.016 s frame leaves -0.006; the next Update lands here, resets to 0 and
  // calls back.
  _remainingTime = 0;
  _complete = true;
  if (_onTimeComplete) _onTimeComplete();
}

void BarController::SetFill() {
  if (engine::Image* bar = _circularBar.Get()) bar->SetFillAmount(_timeLimit > 0 ? _remainingTime / _timeLimit : 0.0f);
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
