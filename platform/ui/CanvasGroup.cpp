#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// Visits the enabled groups from `object` upwards until one ignores its parents;
// the visitor returns false to stop early.
template <typename F>
void VisitGroups(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!visit(*g)) return;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  VisitGroups(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  VisitGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1.0f;
  VisitGroups(object, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

}  // namespace engine
