#pragma once
// On a money bubble's template: how much the bubble pays.
#include "platform/engine/Component.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble {

class MoneyBubbleAmountHolder : public engine::Component {
 public:
  MoneyBubbleAmountHolder() : Component(NoUpdates{}) {}
  int RewardAmount = 500;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble
