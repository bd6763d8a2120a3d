#pragma once
// One attribute bar of the training day: "Level N", "N/next ten" and the
// percentage, filled by the level's gain on unscaled time. A gain that passes
// 100 % fills to the end, moves to the next level and fills again from 0.
#include "core/utilities/TweenWrapper.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LevelEndWithAnimationBar : public engine::Component {
 public:
  static constexpr float FillSeconds = 1.0f;
  static constexpr float FillSecondsGoingOver = 0.5f;  // each of the two fills
  static constexpr float SpeedUpDivisor = 10.0f;

  LevelEndWithAnimationBar() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Weak<engine::Text> _leftText;
  engine::Weak<engine::Text> _rightText;
  engine::Weak<engine::Text> _percentText;
  engine::Weak<engine::Image> _image;
  engine::Weak<engine::Animator> _animator;  // "ScaleUp" when the level advances

  engine::Event<> FillCompleted;

  void Initialize(int level, float percentage);
  void StartFill(float gain);
  // The running fill, and a second one still to come, take a tenth of their time.
  void StopFill();

  float TweenTime() const { return _tweenTime; }
  bool IsFilling() const { return _filling; }

 private:
  void SetLevelTexts(int level);
  void ShowValue(float value);
  void Fill(float from, float to, void (LevelEndWithAnimationBar::*onEnd)());
  void OnFirstFillEnded();
  void OnSecondFillEnded();
  void Completed();

  MiniGameSystem::Utilities::TweenWrapper _fillTween;
  float _fromPercentage = 0.0f;
  float _toPercentage = 0.0f;
  int _fromLevel = 0;
  int _toLevel = 0;
  bool _goOver = false;
  bool _changeText = false;
  bool _filling = false;
  float _hardTweenTime = FillSeconds;
  float _tweenTime = FillSeconds;
};
