/*
 * Turns a popup type into its enumerator name for UIManager's messages.
 */
#include "core/ui/PopupTypes.h"

namespace MiniGameSystem::UI {

std::string_view ToString(PopupTypes type) {
  switch (type) {
    case PopupTypes::LevelCompletePopup:
      return "LevelCompletePopup";
    case PopupTypes::ClaimX3Popup:
      return "ClaimX3Popup";
    case PopupTypes::SecondChanceRetryPopup:
      return "SecondChanceRetryPopup";
    case PopupTypes::SecondChanceSkipPopup:
      return "SecondChanceSkipPopup";
    case PopupTypes::CalendarEnd:
      return "CalendarEnd";
    case PopupTypes::NoConnectionPopup:
      return "NoConnectionPopup";
  }
  // A value such as 6 has no enumerator and ends here; NameOf then prints "6".
  return {};
}

}  // namespace MiniGameSystem::UI
