#pragma once
// Alpha, interactability and touch blocking for a whole subtree. A group that
// ignores its parent groups stops the walk upwards; disabled groups do not count.
#include "platform/engine/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups on `object` and above allow.
  static bool AllowsRaycasts(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static float EffectiveAlpha(const GameObject& object);
};

}  // namespace engine
