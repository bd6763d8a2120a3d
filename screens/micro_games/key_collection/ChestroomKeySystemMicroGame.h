#pragma once
// The key collection (micro game ChestroomKeySystem), open during the levels of
// the key-bubble games: a floating key bubble and the row of key slots. A tapped
// bubble (or a key the mini-game collects itself) adds a key; three keys open the
// chest room over the paused mini-game. At the level's end a bubble nobody
// tapped pops by itself and its key is counted after the key collection closed.
#include <functional>

#include "core/microgame/MicroGameManager.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "screens/micro_games/key_collection/KeyBubble.h"
#include "screens/micro_games/key_collection/KeySlots.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem {

class ChestroomKeySystemMicroGame : public MicroGames::MicroGameManager {
  struct StaticState {
    engine::Event<> RewardedGameOpening;
    engine::Event<> BubblePopped;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr int KeysForChestroom = 3;

  // The chest room is about to open (the key count goes back to 0).
  static inline engine::Event<>& RewardedGameOpening = statics->RewardedGameOpening;
  // A key was collected.
  static inline engine::Event<>& BubblePopped = statics->BubblePopped;

  // ---- set with the template ----
  engine::Weak<Floating3DRewardedKeyBubbleOverlayUI> _keyBubbleOverlayUI;
  engine::Weak<KeySlotsRect3DOverlayUI> _keySlots;

  bool IsThisLevelCollected() const { return _thisLevelCollected; }
  bool IsChestroomOpening() const { return _chestroomOpening; }

  void OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& bubble, const std::function<void()>& onFinished);
  void OnMiniGameInGameKeyCollected(engine::Vector3 screenPosition, engine::Quaternion rotation);
  void OnKeyCountUpdated();
  void OpenChestroom();
  void CheckKeysAndDo(const std::function<void()>& onChecked);
  void ForceMicroGameClosing(bool rewardedWatched) override;

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override {}
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override {}
  void DoOnRewardedAdWatched() override {}
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override {}
  void OnHandleMicroGameClosing(bool rewardedWatched) override;

 private:
  void Subscribe(bool subscribe);
  // The slot of the next key: the count before it is counted, never past the last slot.
  static int NextSlotIndex();

  bool _thisLevelCollected = false;
  bool _chestroomOpening = false;
  Utilities::TweenWrapper _deferredOpen;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem
