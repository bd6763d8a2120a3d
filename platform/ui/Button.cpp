/*
 * Turns a press into a counted click, or refuses it.
 */
#include "platform/ui/Button.h"

namespace engine {

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  // Counted first, so listeners already see this press.
  ++clicks;
  onClick.Invoke();
  return true;
}

}  // namespace engine
