/*
 * Walks an object tree from the top, cancelling the tweens of each object before it recurses into
 * that object's children.
 */
#include "minigames/common/OwnTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Common {

void CancelTweensUnder(engine::GameObject& root) {
  engine::Tween::Cancel(root);
  engine::Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) CancelTweensUnder(t.GetChild(i)->gameObject());
}

}  // namespace MiniGames::Common
