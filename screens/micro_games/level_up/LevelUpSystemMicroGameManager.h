#pragma once
// The micro game that hosts the level-up screen. The screen decides when it
// closes (its OnFinish), so the shared buttons leave it open.
#include "core/microgame/MicroGameManager.h"
#include "platform/engine/Object.h"
#include "screens/micro_games/level_up/LevelUpController.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

class LevelUpSystemMicroGameManager : public MicroGames::MicroGameManager {
 public:
  engine::Weak<Controller> _controller;

  LevelUpSystemMicroGameManager();

  void CloseMicroGame();
  bool RewardedAdWatched() const { return _rewardedAdWatched; }

 protected:
  void OnJustBeforeMicroGameActivated() override {}
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override {}
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override { _rewardedAdWatched = false; }
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override;
  // Asked to close by the host (the level's delayed finish): the screen's exit is cut short.
  void OnHandleMicroGameClosing(bool rewardedWatched) override { DeActivateMicroGame(rewardedWatched); }

 private:
  bool _rewardedAdWatched = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
