/*
 * Plays the nurse's part as a chain of tweens, animator triggers and haptics, where the end of one
 * step starts the next. The greeting and the replies before the last phase go through TextAnim,
 * which opens and closes the bubble and then runs the caller's callback; that callback is what
 * moves the interview on. The tween callbacks hold weak references and do nothing once the nurse
 * is gone.
 */
#include "minigames/nurse_interview/NurseBehaviour.h"

#include <utility>

#include "core/feedback/VibrationManager.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

using MiniGameSystem::Managers::VibrationManager;

std::string NurseBehaviour::TalkingTrigger(int order) {
  return std::string(TalkingTriggerPrefix) + std::to_string(order);
}

void NurseBehaviour::Trigger(std::string_view name) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

void NurseBehaviour::InitNurse(std::function<void()> onComplete) {
  if (engine::GameObject* bubble = _nurseTextParent.Get()) {
    // The laid-out scale has to be read before the bubble is zeroed: TextAnim opens the bubble to
    // this value, so the other order would keep it invisible.
    _textParentScale = bubble->transform().localScale();
    bubble->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  engine::Weak<NurseBehaviour> self(this);
  engine::Tween::Move(gameObject(), _initPosition, _initTime)
      .SetOnComplete([self, onComplete = std::move(onComplete)]() mutable {
        NurseBehaviour* nurse = self.Get();
        if (!nurse) return;
        nurse->Trigger(GreetingTrigger);
        nurse->TextAnim(std::move(onComplete));
      });
}

// With the default wait of 1.2 s, opening, waiting and closing take 0.15 + 1.2 + 0.15 = 1.5 s
// before the callback runs.
void NurseBehaviour::TextAnim(std::function<void()> onComplete) {
  engine::GameObject* bubble = _nurseTextParent.Get();
  if (!bubble) return;
  engine::Weak<NurseBehaviour> self(this);
  engine::Weak<engine::GameObject> bubbleObject(bubble);
  engine::Tween::Scale(*bubble, _textParentScale, BubbleSeconds)
      .SetEase(engine::EaseType::OutBack)
      .SetOnComplete([self, bubbleObject, onComplete = std::move(onComplete)]() mutable {
        NurseBehaviour* nurse = self.Get();
        engine::GameObject* shown = bubbleObject.Get();
        if (!nurse || !shown) return;
        engine::Tween::Scale(*shown, engine::Vector3{0.0f, 0.0f, 0.0f}, BubbleSeconds)
            .SetDelay(nurse->_textWaitTime)
            .SetEase(engine::EaseType::InBack)
            .SetOnStart([self] {
              // Ends the greeting or talking move as the bubble starts to close.
              if (NurseBehaviour* n = self.Get()) n->Trigger(IdleTrigger);
            })
            .SetOnComplete([self, onComplete = std::move(onComplete)] {
              if (self && onComplete) onComplete();
            });
      });
}

void NurseBehaviour::OnInteraction(const ButtonInfo& info, int order, std::function<void()> onComplete, bool isLast) {
  // The last answer opens no bubble, so its callback runs at once, inside this call, and the reply
  // text stays unused.
  if (isLast) {
    FinishAnim(info);
    if (onComplete) onComplete();
    return;
  }
  VibrationManager::Vibrate(engine::sdk::HapticTypes::Warning);
  Trigger(TalkingTrigger(order));
  _buttonInfo = info;
  if (engine::Text* text = _nurseText.Get()) text->text = info.nurseAnswer;
  TextAnim(std::move(onComplete));
}

void NurseBehaviour::FinishAnim(const ButtonInfo& info) {
  VibrationManager::Vibrate(info.isHappy ? engine::sdk::HapticTypes::Success : engine::sdk::HapticTypes::Failure);
  Trigger(info.isHappy ? HappyTrigger : SadTrigger);
}

void NurseBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_nurseText", static_cast<bool>(_nurseText));
  report.Need("_nurseTextParent", static_cast<bool>(_nurseTextParent));
}

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
