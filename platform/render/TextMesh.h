#pragma once
// A text label in the 3D scene (world space, not on a canvas). State only.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class TextMesh : public Component {
 public:
  TextMesh() : Component(NoUpdates{}) {}

  std::string text;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  float fontSize = 36.0f;
};

}  // namespace engine
