#pragma once
// The templates of the level-end popup and of its content variants: objects,
// animator controllers with clip lengths and events, buttons.
#include "platform/engine/Prefab.h"

namespace MiniGameSystem::UI::Templates {

// Clip lengths of the variants' animators, in seconds.
struct LevelEndTiming {
  float open = 1.0f;
  float openWithDelay = 2.0f;
  float close = 0.5f;
};

// "Level N", closing by itself; the popup of the built-in scene holds this one.
engine::Prefab LevelCompletePopupUIVariantTemplate(LevelEndTiming timing = {});
// The tripled reward offer with its x3 and no-thanks buttons.
engine::Prefab X3CollectPopupUIVariantTemplate(LevelEndTiming timing = {});
struct TrainingDayTiming {
  float barScaleUp = 0.3f;
  float sign = 0.6f;             // today's check or cross, then "CrossFinished"
  float buttonOpen = 0.4f;       // then "OpenAnimFinished"
  float buttonCountdown = 5.0f;  // then "ButtonCountdownFinished"
};

// The training day: three attribute bars, a sign per day of the 30-level cycle,
// the next button with its countdown, and a tap area over the whole popup.
engine::Prefab LevelEndWithAnimationTemplate(LevelEndTiming timing = {}, TrainingDayTiming trainingDay = {});
// The popup shell, registered under LevelCompletePopup, holding the given content template.
engine::Prefab LevelCompletePopupTemplate(engine::Prefab content);

}  // namespace MiniGameSystem::UI::Templates
