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
// The popup shell, registered under LevelCompletePopup, holding the given content template.
engine::Prefab LevelCompletePopupTemplate(engine::Prefab content);

}  // namespace MiniGameSystem::UI::Templates
