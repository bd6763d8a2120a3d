#pragma once
// Immediate layout: a rebuild runs the layout groups and size fitters of the
// tree (LayoutSystem), then writes the rects of the subtree into the Transforms.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  static void MarkLayoutForRebuild(RectTransform& rect) { ForceRebuildLayoutImmediate(rect); }
};

}  // namespace engine
