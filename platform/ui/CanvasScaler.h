#pragma once
// How a screen-space canvas scales with the device: constant pixels, a reference
// resolution matched by width, height or both, or a physical size from the DPI.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;  // ConstantPixelSize
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 width, 1 height, between: a logarithmic blend
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96.0f;  // used when the screen reports no DPI
  float referencePixelsPerUnit = 100.0f;

  // Never zero or negative: a degenerate setting gives 1.
  float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
};

}  // namespace engine
