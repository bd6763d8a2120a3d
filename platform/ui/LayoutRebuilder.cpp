#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  rect.ApplyChain();
  rect.ApplyTree();
}

}  // namespace engine
