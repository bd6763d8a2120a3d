#pragma once
// Immediate layout: there are no layout groups yet, so a rebuild recomputes the
// rects of the subtree and writes them into the Transforms.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  static void MarkLayoutForRebuild(RectTransform& rect) { ForceRebuildLayoutImmediate(rect); }
};

}  // namespace engine
