/*
 * Derives the debug labels' text size and strip from the current screen size.
 */
#include "core/display/DebugGuiLabel.h"

#include "platform/render/ScreenState.h"

namespace MiniGameSystem::Utilities {

DebugGuiStyle DebugDisplayStyle() {
  DebugGuiStyle style;
  // Multiplying before dividing keeps precision in integers: a height of 1080 gives 21, while
  // dividing first would give 20.
  style.fontSize = engine::Screen::height() * 2 / 100;
  return style;
}

engine::Rect DebugDisplayRect(const DebugGuiStyle& style) {
  return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(style.fontSize)};
}

}  // namespace MiniGameSystem::Utilities
