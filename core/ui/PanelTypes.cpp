/*
 * Gives a panel type's name for messages, or an empty view.
 */
#include "core/ui/PanelTypes.h"

namespace MiniGameSystem::UI {

std::string_view ToString(PanelTypes type) {
  switch (type) {
    case PanelTypes::GamePanel:
      return "GamePanel";
  }
  return {};
}

}  // namespace MiniGameSystem::UI
