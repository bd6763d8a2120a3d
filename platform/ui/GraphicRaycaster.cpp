/*
 * Finds the graphics under a screen point, topmost first. A cast syncs the UI, splits the canvases
 * into sort groups, orders those from front to back and casts into them one at a time. Within a
 * group, one walk down the tree records nodes and graphics in drawing order, and a second pass
 * reads the graphics backwards and tests them. Layout, the ray and mask results are worked out
 * only when a test asks for them, then shared through the node table, whose indices hold for the
 * current group alone.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {

// CollectGroups and the walk in CastGroup must both use this test. A canvas that only the walk
// left out would never be hit, and one that only CollectGroups took in would have its graphics
// tested twice.
bool StartsSortGroup(const GameObject& g) {
  const Canvas* c = g.GetComponent<Canvas>();
  return c && c->enabled() && (c->overrideSorting || c->isRootCanvas());
}

// Calls `visit` on each live T of the object. Nearly every node has at most one,
// so the list GetComponents builds is left for the rare node with more.
template <typename T, typename F>
void ForEachLive(const GameObject& g, int candidates, F&& visit) {
  // `candidates` is the count from Parts, so a node without a T costs no lookup.
  if (candidates == 0) return;
  if (candidates == 1) {
    if (T* t = g.GetComponent<T>()) visit(*t);
    return;
  }
  for (T* t : g.GetComponents<T>()) visit(*t);
}

// What a node holds that a cast asks about, from one pass over its components.
struct Parts {
  int rects = 0, graphics = 0, canvases = 0, groups = 0, masks = 0;
  explicit Parts(const GameObject& g) {
    const Component* own = &g.transform();
    for (const auto& owned : g.Components()) {
      Component* c = owned.get();
      // The object's own transform is none of the counted kinds, so it skips the casts.
      if (c == own) continue;
      if (ComponentCast<RectTransform>(c))
        ++rects;
      else if (ComponentCast<Graphic>(c))
        ++graphics;
      else if (ComponentCast<CanvasGroup>(c))
        ++groups;
      else if (ComponentCast<Canvas>(c))
        ++canvases;
      else if (ComponentCast<RectMask2D>(c))
        ++masks;
    }
  }
};

bool CanvasesEnabled(const GameObject& g, int candidates) {
  bool enabled = true;
  ForEachLive<Canvas>(g, candidates, [&](const Canvas& c) { enabled = enabled && c.enabled(); });
  return enabled;
}

bool CanvasesEnabled(const GameObject& g) { return CanvasesEnabled(g, Parts(g).canvases); }

// What the object's own enabled groups allow, and whether one of them ignores the groups above.
void OwnGroups(const GameObject& g, int candidates, bool& allows, bool& ignoresParents) {
  // Groups on the same object are combined with "and", so their order does not matter: one that
  // blocks raycasts and one that does not give false.
  allows = true;
  ignoresParents = false;
  ForEachLive<CanvasGroup>(g, candidates, [&](const CanvasGroup& group) {
    if (!group.enabled()) return;
    allows = allows && group.blocksRaycasts;
    ignoresParents = ignoresParents || group.ignoreParentGroups;
  });
}

bool HasEnabledMask(const GameObject& g, int candidates) {
  bool masked = false;
  ForEachLive<RectMask2D>(g, candidates, [&](const RectMask2D& m) { masked = masked || m.enabled(); });
  return masked;
}

}  // namespace

std::vector<Graphic*> RaycastGraphics(World& world, Vector2 screenPoint) {
  std::vector<Graphic*> hits;
  RaycastGraphics(world, screenPoint, hits);
  return hits;
}

void RaycastGraphics(World& world, Vector2 screenPoint, std::vector<Graphic*>& hits) {
  world.Get<GraphicCaster>().Raycast(screenPoint, hits);
}

void GraphicCaster::Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits) {
  hits.clear();
  _world.Get<UISystem>().SyncAll();
  CollectGroups();
  for (const Group& group : _groups) CastGroup(group, screenPoint, hits);
}

void GraphicCaster::CollectGroups() {
  _groups.clear();
  _paths.clear();
  for (Canvas* c : _world.Get<UISystem>().canvases()) {
    if (!c->IsActiveAndEnabled() || !StartsSortGroup(c->gameObject())) continue;
    // Orders canvases as a pre-order walk of the whole world would: roots by
    // creation, then sibling indices.
    const auto first = static_cast<std::uint32_t>(_paths.size());
    const Transform* node = &c->transform();
    // Collected from the canvas upwards, then reversed so that the root's id leads. A canvas at
    // child 2 of child 0 under root 41 gets the path 41, 0, 2.
    for (; node->parent(); node = node->parent()) _paths.push_back(static_cast<std::uint64_t>(node->GetSiblingIndex()));
    _paths.push_back(node->gameObject().InstanceId());
    std::reverse(_paths.begin() + first, _paths.end());
    _groups.push_back(
        {c, c->drawsAsOverlay(), c->renderSortingOrder(), first, static_cast<std::uint32_t>(_paths.size()) - first});
  }
  // Front to back. The path comparison has its sides swapped so that the later path comes first:
  // 41, 2 goes before 41, 0. A path that extends another counts as later, so a nested canvas goes
  // before the one containing it when their orders are equal.
  std::sort(_groups.begin(), _groups.end(), [&](const Group& a, const Group& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.order != b.order) return a.order > b.order;
    const auto pa = _paths.begin() + a.path, pb = _paths.begin() + b.path;
    return std::lexicographical_compare(pb, pb + b.pathLength, pa, pa + a.pathLength);
  });
}

void GraphicCaster::CastGroup(const Group& group, Vector2 screenPoint, std::vector<Graphic*>& hits) {
  // The camera, ray, mask result and node indices belong to one group, so all are reset before the
  // walk.
  _camera = group.canvas->eventCamera();
  _rayMade = false;
  _clipAbove = Clip::Unknown;
  _nodes.clear();
  _drawOrder.clear();

  // The group's canvas inherits from everything above it: worked out once.
  const GameObject& top = group.canvas->gameObject();
  // This becomes the top node's `drawn`, which the nodes below inherit, so none of them has to
  // look above the group again.
  bool drawn = CanvasesEnabled(top);
  for (const Transform* t = top.transform().parent(); t && drawn; t = t->parent())
    drawn = CanvasesEnabled(t->gameObject());
  RectTransform* topRect = top.GetComponent<RectTransform>();

  _stack.clear();
  _stack.push_back(kNone);  // stands for the group's canvas
  while (!_stack.empty()) {
    const std::uint32_t from = _stack.back();
    _stack.pop_back();
    const GameObject* g = nullptr;
    const Node* parent = nullptr;
    if (from == kNone) {
      g = &top;
    } else {
      // Children were pushed as (parent node, child index) pairs.
      parent = &_nodes[_stack.back()];
      _stack.pop_back();
      g = &parent->object->transform().Children()[from]->gameObject();
    }
    // Skipping a node here also skips its subtree, since its children are never pushed.
    if (!g->activeInHierarchy()) continue;
    const Parts parts(*g);
    if (parent && parts.canvases > 0 && StartsSortGroup(*g)) continue;  // drawn with its own group

    Node n{};
    n.object = g;
    n.rect = parent ? (parts.rects > 0 ? g->GetComponent<RectTransform>() : nullptr) : topRect;
    // Links are indices because the push_back below may move the nodes. For the same reason
    // `parent` must not be used after it.
    n.parent = parent ? static_cast<std::uint32_t>(parent - _nodes.data()) : kNone;
    n.driving = n.rect && parts.canvases > 0 ? n.rect->DrivingCanvas() : nullptr;
    if (parent) {
      bool ownAllows = true, ignoresParents = false;
      OwnGroups(*g, parts.groups, ownAllows, ignoresParents);
      n.own = n.rect ? n.rect->RectIn(parent->own, n.driving) : Rect{};
      n.drawn = parent->drawn && CanvasesEnabled(*g, parts.canvases);
      // A group that ignores its parents drops only the inherited answer. Under a blocking parent,
      // a node whose own groups allow raycasts and ignore parents ends up allowed.
      n.allows = ownAllows && (ignoresParents || parent->allows);
    } else {
      n.own = n.rect ? n.rect->rect() : Rect{};
      n.drawn = drawn;
      // The top has no parent node to inherit from, so this call walks the groups above it as
      // well.
      n.allows = CanvasGroup::AllowsRaycasts(*g);
    }
    n.masked = HasEnabledMask(*g, parts.masks);
    const auto index = static_cast<std::uint32_t>(_nodes.size());
    _nodes.push_back(n);
    ForEachLive<Graphic>(*g, parts.graphics, [&](Graphic& graphic) { _drawOrder.push_back({&graphic, index}); });
    const auto kids = static_cast<std::uint32_t>(g->transform().Children().size());
    // Pushed last to first so that child 0 is popped first and its subtree is finished before
    // child 1. This gives the pre-order that `_drawOrder` relies on.
    for (std::uint32_t k = kids; k-- > 0;) {
      _stack.push_back(index);
      _stack.push_back(k);
    }
  }

  // Drawing order read backwards gives the topmost graphic first. The flag checks come before the
  // rect test, which may have to lay out nodes.
  for (auto it = _drawOrder.rbegin(); it != _drawOrder.rend(); ++it) {
    Graphic* graphic = it->graphic;
    const Node& node = _nodes[it->node];
    if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled() || !node.drawn || !node.allows) continue;
    if (node.rect) {
      if (!Contains(it->node, screenPoint)) continue;
    } else if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), screenPoint, _camera)) {
      continue;  // a graphic that lost its rect gets a new one, as the test asks for it
    }
    if (auto* m = ComponentCast<MaskableGraphic>(graphic); m && m->maskable && !PassesClipping(it->node, screenPoint))
      continue;
    hits.push_back(graphic);
  }
}

void GraphicCaster::LayOut(std::uint32_t node) {
  _chain.clear();
  std::uint32_t i = node;
  // A node is marked only along with the unmarked nodes above it, so the climb can stop at the
  // first marked one. The chain is then applied in reverse, parents first: a climb through 5, 2, 0
  // is laid out as 0, 2, 5.
  for (; i != kNone && !_nodes[i].laidOut; i = _nodes[i].parent) _chain.push_back(i);
  for (auto it = _chain.rbegin(); it != _chain.rend(); ++it) {
    Node& n = _nodes[*it];
    n.laidOut = true;
    if (n.parent == kNone) {
      if (n.rect) n.rect->ApplyChain();
    } else if (n.rect) {
      n.rect->ApplySelf(_nodes[n.parent].own, n.driving);
    }
  }
}

bool GraphicCaster::Contains(std::uint32_t index, Vector2 screenPoint) {
  LayOut(index);
  // The ray depends only on the camera and the point, both fixed within a group, so one serves all
  // its tests.
  if (!_rayMade) {
    _ray = RectTransformUtility::ScreenPointToRay(_camera, screenPoint);
    _rayMade = true;
  }
  // Callers check that the node has a rect before coming here, as it is dereferenced without a
  // test.
  const Node& n = _nodes[index];
  return RectTransformUtility::RayHitsRectangle(n.rect->transform(), n.own, _ray, _camera != nullptr);
}

bool GraphicCaster::PassesClipping(std::uint32_t index, Vector2 screenPoint) {
  // Upwards from the graphic, each mask tested once per cast, stopping at the first that clips.
  _clipChain.clear();
  bool passes = true;
  std::uint32_t i = index;
  for (; i != kNone; i = _nodes[i].parent) {
    // A known answer already covers every mask from that node upwards, so the walk can end here.
    if (_nodes[i].clip != Clip::Unknown) {
      passes = _nodes[i].clip == Clip::Passes;
      break;
    }
    _clipChain.push_back(i);
    // The walk starts at the graphic's own node, so a mask on the same object clips it too.
    if (_nodes[i].masked && _nodes[i].rect && !Contains(i, screenPoint)) {
      passes = false;
      break;
    }
  }
  // Reached when no mask inside the group clips and no stored answer ended the walk. Node 0 is the
  // group's canvas, and the masks above it are tested once for the whole group.
  if (i == kNone && passes) {
    if (_clipAbove == Clip::Unknown) {
      const Transform* above = _nodes[0].object->transform().parent();
      _clipAbove = !above || RectMask2D::PassesClipping(above->gameObject(), screenPoint) ? Clip::Passes : Clip::Fails;
    }
    passes = _clipAbove == Clip::Passes;
  }
  // All nodes walked share the answer. If a mask on node 1 clips after a climb through 7, 4, 1,
  // all three are marked as failing, and another graphic under node 4 stops there at once.
  for (std::uint32_t k : _clipChain) _nodes[k].clip = passes ? Clip::Passes : Clip::Fails;
  return passes;
}

}  // namespace engine
