#pragma once
// The wheel of fortune (micro game Spinner), a 3D scene before a level: a free
// spin of the money wheel, paid at once, then an offer of the mega wheel for a
// rewarded ad, which stops on the mini-game's locked rewarded item when it has
// one. No thanks closes it.
#include "core/microgame/SaltMicroGame.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "screens/micro_games/wheel_of_fortune/WheelParts.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune {

class WheelOfFortuneManager : public MicroGames::SaltMicroGame {
 public:
  static constexpr const char* LastSpinEvent = "GD_Wheel_LastSpin_Completed";
  static constexpr const char* MegaSpinEvent = "UI_Button_Rewarded_SpinMega";
  static constexpr const char* NoThanksEvent = "UI_Button_SpinMega_NoThanks";

  // ---- set with the template ----
  engine::Weak<WheelOfFortuneLevelManager> _currentLevel;
  engine::Weak<engine::Button> _freeSpinButton;

  Wheel* CurrentWheel() const { return _currentWheel.Get(); }
  bool CurrentIsRewarded() const { return _currentIsRewarded; }
  // The locked item offered on the mega wheel; 0 when there was none.
  int ItemToChange() const { return _itemToChange; }

  void FreeSpinButton();
  void OnSliceGot(int prize);
  void OnTurnComplete(bool rewarded);

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override;
  // The wheel closes itself once its last wheel has shrunk.
  void OnHandleMicroGameClosing(bool /*rewardedWatched*/) override {}

 private:
  void Subscribe(bool subscribe);
  void OfferRewardedItem();
  void SetBaseButtonsShown(bool shown);

  engine::Weak<Wheel> _currentWheel;
  bool _currentIsRewarded = false;
  int _itemToChange = 0;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune
