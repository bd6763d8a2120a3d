#pragma once
// One label of a debug display's immediate-mode drawing: where, how and what.
// Nothing is drawn; the display keeps the labels of its last frame.
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Rect.h"
#include "platform/ui/Text.h"

namespace MiniGameSystem::Utilities {

struct DebugGuiStyle {
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
  engine::Color textColor{1.0f, 0.0f, 0.0f, 1.0f};
  int fontSize = 0;
};

struct DebugGuiLabel {
  engine::Rect rect;
  DebugGuiStyle style;
  std::string text;
};

// Upper-left red text of screen height × 2 / 100, in a strip along the screen's top.
DebugGuiStyle DebugDisplayStyle();
engine::Rect DebugDisplayRect(const DebugGuiStyle& style);

}  // namespace MiniGameSystem::Utilities
