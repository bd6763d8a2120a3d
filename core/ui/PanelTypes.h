#pragma once
// The panels the UI manager switches between by type.
#include <string_view>

namespace MiniGameSystem::UI {

enum class PanelTypes : int {
  GamePanel = 0,
};

std::string_view ToString(PanelTypes type);

}  // namespace MiniGameSystem::UI
