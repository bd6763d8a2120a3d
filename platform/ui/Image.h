#pragma once
// A sprite on the UI with the fill settings progress bars use.
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Image : public MaskableGraphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string sprite;  // sprite id, empty for none
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;

  float fillAmount() const { return _fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

 private:
  float _fillAmount = 1.0f;
};

}  // namespace engine
