/*
 * Plays one haptic on press with the tuned intensity and sharpness, and on release cancels the
 * tweens of the raw target's object, or does nothing if that target is gone.
 */
#include "minigames/common/TransientDragTool.h"

#include "core/feedback/VibrationManager.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Common {

void TransientDragTool::OnObjectSelected(engine::PointerEventData& /*data*/) {
  MiniGameSystem::Managers::VibrationManager::TransientVibration(_selectIntensity, _selectSharpness);
}

void TransientDragTool::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (engine::Transform* target = _targetPosWithoutLerp.Get()) engine::Tween::Cancel(target->gameObject());
}

}  // namespace MiniGames::Common
