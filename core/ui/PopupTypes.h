#pragma once
// The popups the UI manager opens by type.
#include <string_view>

namespace MiniGameSystem::UI {

enum class PopupTypes : int {
  LevelCompletePopup = 0,
  ClaimX3Popup = 1,
  SecondChanceRetryPopup = 2,
  SecondChanceSkipPopup = 3,
  CalendarEnd = 4,
  NoConnectionPopup = 5,
};

std::string_view ToString(PopupTypes type);

}  // namespace MiniGameSystem::UI
