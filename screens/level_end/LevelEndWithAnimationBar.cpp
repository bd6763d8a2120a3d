/*
 * Raises one bar from its stored percentage by a gain, in one tween or in two when the gain passes
 * 100. Each tween writes its value through ShowValue, and its end handler either starts the second
 * tween or raises FillCompleted. Initialize has to run before StartFill, as it sets the percentage
 * and level the fill starts from.
 */
#include "screens/level_end/LevelEndWithAnimationBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/feedback/VibrationManager.h"
#include "platform/tween/Tween.h"

using MiniGameSystem::Managers::VibrationManager;

void LevelEndWithAnimationBar::Initialize(int level, float percentage) {
  _fromPercentage = percentage;
  _fromLevel = _toLevel = level;
  if (engine::Image* image = _image.Get()) image->SetFillAmount(percentage / 100.0f);
  SetLevelTexts(level);
  if (engine::Text* text = _percentText.Get()) text->text = std::to_string(static_cast<int>(percentage)) + "%";
}

// Level 7 gives "7/10" on the right, and level 10 already aims at the next ten with "10/20".
void LevelEndWithAnimationBar::SetLevelTexts(int level) {
  if (engine::Text* left = _leftText.Get()) left->text = "Level " + std::to_string(level);
  // Widened: the next ten of the largest level is past the int range.
  const long long nextTen = static_cast<long long>(level) / 10 * 10 + 10;
  if (engine::Text* right = _rightText.Get()) right->text = std::to_string(level) + "/" + std::to_string(nextTen);
}

void LevelEndWithAnimationBar::ShowValue(float value) {
  if (engine::Text* text = _percentText.Get()) text->text = std::to_string(static_cast<int>(value)) + "%";
  if (engine::Image* image = _image.Get()) image->SetFillAmount(value / 100.0f);
  VibrationManager::Vibrate();
}

void LevelEndWithAnimationBar::Fill(float from, float to, void (LevelEndWithAnimationBar::*onEnd)()) {
  // The tween's callbacks hold the bar weakly, so a bar destroyed in the middle of a fill is
  // skipped instead of called.
  engine::Weak<LevelEndWithAnimationBar> self(this);
  _fillTween = MiniGameSystem::Utilities::TweenWrapper(engine::Tween::Value(gameObject(), from, to, _tweenTime)
                                                           .SetIgnoreTimeScale()
                                                           .SetOnUpdate([self](float value) {
                                                             if (LevelEndWithAnimationBar* bar = self.Get())
                                                               bar->ShowValue(value);
                                                           })
                                                           .SetOnComplete([self, onEnd] {
                                                             if (LevelEndWithAnimationBar* bar = self.Get())
                                                               (bar->*onEnd)();
                                                           }),
                                                       &gameObject());
}

// From 80 with a gain of 30 the target is 110: the bar fills from 80 to 100 in 0.5 s, the level
// texts move up, and a second fill runs from 0 to 10. A target of exactly 100 raises the level
// too, but the bar stays full and no second fill follows.
void LevelEndWithAnimationBar::StartFill(float gain) {
  const float to = _fromPercentage + gain;
  _toPercentage = to;
  _goOver = to > 100.0f;
  _changeText = to >= 100.0f;
  if (_changeText) _toLevel = _fromLevel + 1;
  _hardTweenTime = _tweenTime = _goOver ? FillSecondsGoingOver : FillSeconds;
  // An older fill must end first, or two tweens would write to the same bar.
  _fillTween.Cancel();
  _filling = true;
  Fill(_fromPercentage, std::min(to, 100.0f), &LevelEndWithAnimationBar::OnFirstFillEnded);
}

void LevelEndWithAnimationBar::OnFirstFillEnded() {
  if (_changeText) {
    SetLevelTexts(_toLevel);
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("ScaleUp");
  }
  if (!_goOver) {
    Completed();
    return;
  }
  _fromPercentage = 0.0f;
  _toPercentage = std::fmod(_toPercentage, 100.0f);
  Fill(0.0f, _toPercentage, &LevelEndWithAnimationBar::OnSecondFillEnded);
}

void LevelEndWithAnimationBar::OnSecondFillEnded() { Completed(); }

void LevelEndWithAnimationBar::Completed() {
  _filling = false;
  FillCompleted.Raise();
}

void LevelEndWithAnimationBar::StopFill() {
  // Divides the full time and not the current one, so repeated taps keep a 1 s fill at 0.1 s
  // instead of shrinking it further.
  _tweenTime = _hardTweenTime / SpeedUpDivisor;
  _fillTween.SetTimer(_tweenTime);
}
