/*
 * Finds the trees that need layout and runs both layout steps over them. Enabled groups and
 * fitters register here, and LatePhase climbs from each to its root, drops duplicate roots and
 * lays out what remains. Rebuild takes the same path for one rect at once, without using the
 * registered list.
 */
#include "platform/ui/LayoutSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

namespace {

bool HasEnabledGroup(const GameObject& g) {
  const LayoutGroup* group = g.GetComponent<LayoutGroup>();
  return group && group->enabled();
}

// Up through parents that lay out their children: a group's size depends on its children's.
RectTransform* LayoutRoot(RectTransform& rect) {
  RectTransform* root = &rect;
  // Stops at the first parent without an enabled group. A group parent that lacks a RectTransform
  // is climbed past but cannot become the root.
  for (Transform* p = rect.transform().parent(); p && HasEnabledGroup(p->gameObject()); p = p->parent())
    if (auto* r = p->gameObject().GetComponent<RectTransform>()) root = r;
  return root;
}

// Children go first because a group's totals can be built from the totals of groups below it.
void CalculateInput(Transform& t, RectTransform::Axis axis) {
  for (Transform* child : t.Children())
    if (child->gameObject().activeInHierarchy()) CalculateInput(*child, axis);
  for (LayoutGroup* group : t.gameObject().GetComponents<LayoutGroup>())
    if (group->enabled()) group->CalculateLayoutInput(axis);
}

// Parents go first because they set the size their children divide up. On one object the fitter
// precedes the group, which reads the rect the fitter has just resized.
void SetLayout(Transform& t, RectTransform::Axis axis) {
  for (ContentSizeFitter* fitter : t.gameObject().GetComponents<ContentSizeFitter>())
    if (fitter->enabled()) fitter->SetLayout(axis);
  for (LayoutGroup* group : t.gameObject().GetComponents<LayoutGroup>())
    if (group->enabled()) group->SetLayout(axis);
  for (Transform* child : t.Children())
    if (child->gameObject().activeInHierarchy()) SetLayout(*child, axis);
}

void LayOut(RectTransform& root) {
  if (!root.gameObject().activeInHierarchy()) return;
  // Horizontal finishes before vertical starts, since the height of wrapped text depends on its
  // final width.
  for (auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
    CalculateInput(root.transform(), axis);
    SetLayout(root.transform(), axis);
  }
}

}  // namespace

void LayoutSystem::Add(Component& controller) {
  if (std::find(_controllers.begin(), _controllers.end(), &controller) == _controllers.end())
    _controllers.push_back(&controller);
}

void LayoutSystem::Remove(Component& controller) { std::erase(_controllers, &controller); }

void LayoutSystem::LatePhase() {
  std::vector<RectTransform*> roots;
  for (Component* c : _controllers)
    if (auto* r = c->gameObject().GetComponent<RectTransform>()) {
      RectTransform* root = LayoutRoot(*r);
      if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
  // A root inside another root's tree is laid out with it (and again, cheaply, on its own).
  for (RectTransform* root : roots) LayOut(*root);
}

void LayoutSystem::Rebuild(RectTransform& rect) { LayOut(*LayoutRoot(rect)); }

}  // namespace engine
