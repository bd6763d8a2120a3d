/*
 * Decides afresh on each call whether a control is usable.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace engine {

// A cleared flag short-circuits the walk up the parents.
bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

}  // namespace engine
