#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {

// Orders nodes as a pre-order walk of the whole world would: roots by creation,
// then sibling indices.
std::vector<std::uint64_t> HierarchyPath(const Transform& t) {
  std::vector<std::uint64_t> path;
  const Transform* node = &t;
  for (; node->parent(); node = node->parent()) path.push_back(static_cast<std::uint64_t>(node->GetSiblingIndex()));
  path.push_back(node->gameObject().InstanceId());
  std::reverse(path.begin(), path.end());
  return path;
}

bool StartsSortGroup(const GameObject& g) {
  const Canvas* c = g.GetComponent<Canvas>();
  return c && c->enabled() && (c->overrideSorting || c->isRootCanvas());
}

struct Group {
  Canvas* canvas;
  bool overlay;
  int order;
  std::vector<std::uint64_t> path;
};

}  // namespace

std::vector<Graphic*> RaycastGraphics(World& world, Vector2 screenPoint) {
  UISystem& ui = world.Get<UISystem>();
  ui.SyncAll();

  std::vector<Group> groups;
  for (Canvas* c : ui.canvases()) {
    if (!c->IsActiveAndEnabled() || !StartsSortGroup(c->gameObject())) continue;
    groups.push_back({c, c->drawsAsOverlay(), c->renderSortingOrder(), HierarchyPath(c->transform())});
  }
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.order != b.order) return a.order > b.order;
    return a.path > b.path;
  });

  std::vector<Graphic*> hits;
  std::vector<Graphic*> drawOrder;
  for (const Group& group : groups) {
    const Camera* camera = group.canvas->eventCamera();
    drawOrder.clear();
    std::vector<const GameObject*> stack{&group.canvas->gameObject()};
    while (!stack.empty()) {
      const GameObject* g = stack.back();
      stack.pop_back();
      if (!g->activeInHierarchy()) continue;
      if (g != &group.canvas->gameObject() && StartsSortGroup(*g)) continue;  // drawn with its own group
      for (Graphic* graphic : g->GetComponents<Graphic>()) drawOrder.push_back(graphic);
      const auto& kids = g->transform().Children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
      Graphic* graphic = *it;
      if (!graphic->raycastTarget || !graphic->IsDrawn()) continue;
      if (!CanvasGroup::AllowsRaycasts(graphic->gameObject())) continue;
      if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), screenPoint, camera)) continue;
      if (auto* m = dynamic_cast<MaskableGraphic*>(graphic);
          m && m->maskable && !RectMask2D::PassesClipping(graphic->gameObject(), screenPoint))
        continue;
      hits.push_back(graphic);
    }
  }
  return hits;
}

}  // namespace engine
