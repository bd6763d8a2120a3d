/*
 * Lays out the tree, then writes poses from the ancestors down through the subtree.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  LayoutSystem::Rebuild(rect);
  rect.ApplyChain();
  rect.ApplyTree();
}

}  // namespace engine
