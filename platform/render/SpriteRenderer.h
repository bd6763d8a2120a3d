#pragma once
// A sprite in the world: sprite id, tint, flips and size (materials and sorting from Renderer).
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::string sprite;  // sprite id, empty for none
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;
  Vector2 size{1.0f, 1.0f};
};

}  // namespace engine
