#pragma once
// Counts the stones left on each side of the throat; clearing a side gains
// its score at once, whatever the other side shows.
#include "minigames/common/InstanceHolder.h"
#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/engine/Component.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

class RockDestroyerMoneyManager : public engine::Component,
                                  public RockMoneySettings,
                                  public Common::InstanceHolder<RockDestroyerMoneyManager> {
 public:
  RockDestroyerMoneyManager() : Component(NoUpdates{}) {}

  void Awake() override { StoreInstance(this); }
  void ReduceRockCount(bool _isLeft);
};

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
