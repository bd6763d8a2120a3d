#pragma once
// A texture on the UI (a render texture shows through it by name).
#include <string>

#include "platform/render/Rect.h"
#include "platform/ui/Graphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
 public:
  std::string texture;  // texture id, empty for none
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
