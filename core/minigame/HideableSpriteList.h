#pragma once
#include <string>
#include <vector>

namespace MiniGameSystem {

// Sprite ids of rewarded objects, set with the scene.
struct HideableSpriteList {
  std::vector<std::string> Object;
};

}  // namespace MiniGameSystem
