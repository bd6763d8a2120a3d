/*
 * Steps through a level's request icons, one per call. Init loads the list, shrinks the bubble and
 * restarts the count; each ActivateBubble then opens the bubble and swaps icons. The count is both
 * the number shown and the index of the next icon.
 */
#include "minigames/asist_the_surgeon/BubbleManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

void BubbleManager::Init(const std::vector<engine::Weak<BubbleBehaviour>>& bubbleBehaviours) {
  if (engine::SpriteRenderer* sprite = _sprite.Get()) sprite->transform().SetLocalScale(engine::Vector3(0));
  _bubbleBehaviours = bubbleBehaviours;
  _currBubbleCount = 0;
  for (const auto& weak : _bubbleBehaviours)
    if (BubbleBehaviour* icon = weak.Get()) icon->Init();
}

void BubbleManager::ActivateBubble() {
  if (engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetEnabled(true);
  if (engine::Animator* anim = _bubbleAnim.Get()) anim->Play("SpeechBubbleOpen");
  const int count = static_cast<int>(_bubbleBehaviours.size());
  // At count 1 the icon to hide is number 0; at count 0 there is none yet.
  if (_currBubbleCount > 0 && _currBubbleCount <= count)
    if (BubbleBehaviour* previous = _bubbleBehaviours[_currBubbleCount - 1].Get())
      previous->gameObject().SetActive(false);
  // Past the end the last icon is already hidden and the count stays.
  if (_currBubbleCount >= count) {
    engine::Debug::LogWarningFormat("BubbleManager: no request icon {} (the level has {}); the bubble stays empty",
                                    _currBubbleCount + 1, count);
    return;
  }
  if (BubbleBehaviour* icon = _bubbleBehaviours[_currBubbleCount].Get()) {
    icon->gameObject().SetActive(true);
    icon->Activate();
  }
  // A missing icon still counts, which keeps later icons on their stages.
  _currBubbleCount += 1;
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
