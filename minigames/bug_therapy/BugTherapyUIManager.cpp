/*
 * Fades the icon strip in, then starts one icon animation per finished stage, walking the list
 * with a single forward-only index.
 */
#include "minigames/bug_therapy/BugTherapyUIManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

void BugTherapyUIManager::Activate() {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  // The fade starts three seconds later, so its lambdas hold a weak handle and check it on each
  // step.
  engine::Weak<engine::CanvasGroup> weak(group);
  engine::Tween::AlphaOf(
      group->gameObject(), [weak] { return weak ? weak->alpha : 0.0f; },
      [weak](float alpha) {
        if (weak) weak->alpha = alpha;
      },
      1.0f, 0.3f)
      .SetDelay(3.0f);
}

void BugTherapyUIManager::OnStageJobComplete() {
  if (_index < 0 || _index >= static_cast<int>(_stageIcons.size())) {
    engine::Debug::LogWarningFormat("BugTherapyUIManager: no stage icon left to pass ({} icons)", _stageIcons.size());
    return;
  }
  // The index advances even without an animator, so later icons still match their stages.
  if (engine::Animator* animator = _stageIcons[static_cast<std::size_t>(_index)]._animator.Get())
    animator->SetEnabled(true);
  ++_index;
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
