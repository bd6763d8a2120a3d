/*
 * Turns a screen size and DPI into one scale factor without changing any state. The chosen mode
 * fills `s`, and the check at the end catches results that cannot be used as a scale.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
  float s = 1.0f;
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      s = scaleFactor;
      break;
    case ScaleMode::ScaleWithScreenSize: {
      if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
      const float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match
          // 0.5 give 2^0 = 1, where a plain average would give 1.25.
          const float blend = LerpUnclamped(std::log2(w), std::log2(h), Clamp01(matchWidthOrHeight));
          s = std::exp2(blend);
          break;
        }
        case ScreenMatchMode::Expand:
          s = glm::min(w, h);
          break;
        case ScreenMatchMode::Shrink:
          s = glm::max(w, h);
          break;
      }
      break;
    }
    case ScaleMode::ConstantPhysicalSize: {
      const float d = dpi > 0 ? dpi : fallbackScreenDPI;
      float target = 72.0f;
      switch (physicalUnit) {
        case Unit::Centimeters:
          target = 2.54f;
          break;
        case Unit::Millimeters:
          target = 25.4f;
          break;
        case Unit::Inches:
          target = 1.0f;
          break;
        case Unit::Points:
          target = 72.0f;
          break;
        case Unit::Picas:
          target = 6.0f;
          break;
      }
      // Pixels per unit: 96 DPI in points gives 96 / 72 = 1.333.
      s = d / target;
      break;
    }
  }
  // NaN fails the comparison too, so it also ends as 1.
  return s > 0.0f && std::isfinite(s) ? s : 1.0f;
}

}  // namespace engine
