/*
 * Runs a tool's appearing and vanishing as timed scale tweens on its model, and does nothing when
 * the movement or its model is missing. PopOut ends by switching off the movement's object, while
 * PopIn switches on only the model's.
 */
#include "minigames/fix_my_varicosis/ToolPop.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

void PopIn(ToolMovement* movement, const ToolPopSettings& settings) {
  engine::Transform* model = movement ? movement->ModelTransform() : nullptr;
  if (!model) return;
  engine::GameObject& object = model->gameObject();
  object.SetActive(true);
  engine::Tween::Scale(object, engine::kOne, settings._startSeconds).SetEase(engine::EaseType::OutBack);
}

void PopOut(ToolMovement* movement, const ToolPopSettings& settings) {
  engine::Transform* model = movement ? movement->ModelTransform() : nullptr;
  if (!model) return;
  engine::Tween::Scale(model->gameObject(), engine::kZero, settings._endSeconds);
  // Held weakly because the call runs later: if the object has gone by then, Get gives null and
  // nothing is switched off.
  engine::Weak<engine::GameObject> tool(&movement->gameObject());
  // Owned by the tool, so a level torn down meanwhile leaves no call behind.
  engine::Tween::DelayedCall(movement->gameObject(), settings._endSeconds, [tool] {
    if (engine::GameObject* object = tool.Get()) object->SetActive(false);
  });
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
