#pragma once
// The chest room (micro game Chestroom), opened over the paused mini-game when
// the key collection reaches three keys: three keys open chests placed at
// random, each paying money at once; a mega chest opens for a rewarded ad; the
// rewarded button gives three more keys, after which the room closes by itself
// once they are spent. No thanks closes it.
#include <vector>

#include "core/microgame/SaltMicroGame.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "screens/micro_games/chest_room/ChestBehaviours.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom {

class ChestroomMicroGame : public MicroGames::SaltMicroGame {
  struct StaticState {
    int SessionScoreOnlyNonRewarded = 0;
    int SessionSecondaryScoreOnlyNonRewarded = 0;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr const char* MoreKeysEvent = "UI_Button_Rewarded_MoreKeys";
  static constexpr const char* CloseEvent = "UI_Screen_ChestRoom_Close";

  // Money paid by key chests since the process started.
  static inline int& SessionScoreOnlyNonRewarded = statics->SessionScoreOnlyNonRewarded;
  static inline int& SessionSecondaryScoreOnlyNonRewarded = statics->SessionSecondaryScoreOnlyNonRewarded;

  engine::Event<> ChestGameFinished;

  // ---- set with the template ----
  std::vector<engine::Weak<BaseChestBehaviour>> _chests;
  std::vector<engine::Weak<engine::Transform>> _chestParents;
  std::vector<engine::Weak<KeyBehaviour>> _keyBehaviours;
  float _autoCloseSeconds = 1.0f;  // real time after the extra keys are spent

  bool X3KeysAreUsed() const { return _x3KeysAreUsed; }
  void ResetGame();
  void FillRandom();
  void OnChestClicked(ChestBehaviour& chest);
  KeyBehaviour* GetUsableKey() const;
  void OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore);

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override {}
  void OnJustBeforeMicroGameDeActivated() override;
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override {}
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override;
  // More keys keep the room open; no thanks and the automatic end close it.
  bool StaysOpenAfterReward() const override { return true; }
  bool StaysOpenAfterNoThanks() const override { return false; }

 private:
  bool _x3KeysAreUsed = false;
  Utilities::TweenWrapper _autoClose;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom
