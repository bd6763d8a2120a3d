#pragma once
// The serum's liquids and the colour each shows.
#include "platform/engine/Math.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

enum class LiquidType { Yellow = 0, Red = 1, Blue = 2 };

// Any other value is black.
inline engine::Color LiquidColor(LiquidType type) {
  switch (type) {
    case LiquidType::Yellow:
      return {1.0f, 0.92f, 0.016f, 1.0f};
    case LiquidType::Red:
      return {1.0f, 0.0f, 0.0f, 1.0f};
    case LiquidType::Blue:
      return {0.0f, 0.0f, 1.0f, 1.0f};
  }
  return {0.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
