#pragma once
// Which money a game-panel counter shows.
namespace MiniGameSystem::UI::Panels {

enum class FeedbackHandlerType : int {
  Primary = 0,
  Secondary = 1,
};

}  // namespace MiniGameSystem::UI::Panels
