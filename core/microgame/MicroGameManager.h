#pragma once
// The base of every micro game (wheel of fortune, chest room, key collection and
// the meta-game popups): the activation and deactivation sequence with its hooks
// and events, the global time scale while it is open, its render settings, the
// three shared buttons (rewarded ad, buy with money, no thanks), the check of the
// rewarded-ad result and the closing protocol. The host (MicroGameSystemManager)
// instantiates one from its template, activates it once and destroys it once it
// has finished.
#include <string>

#include "core/config/MicroGameTypes.h"
#include "core/minigame/LightAndShadowOverrides.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "services/ads/AdResult.h"

namespace MiniGameSystem {
class MiniGameManager;
}

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MicroGameManager : public engine::Component, public LightAndShadowOverrides {
 public:
  static constexpr const char* NoVideoMessage = "No video available!";
  static constexpr const char* LevelCompleteEvent = "GD_LevelComplete";

  ~MicroGameManager() override = 0;

  // ---- set with the template ----
  // Shown as a 2D screen under the overlays; a 3D one replaces the mini-game's render settings.
  bool Is2DGame = false;
  // The shared buttons leave it open; it closes itself.
  bool _stayOpen = false;
  // Each button is optional: one not set is skipped everywhere.
  engine::Weak<engine::Button> _rewardedButton;
  engine::Weak<engine::Button> _buyMoneyButton;
  engine::Weak<engine::Button> _noThanksButton;
  engine::Weak<engine::GameObject> _rewardedButtonObject;
  engine::Weak<engine::GameObject> _buyMoneyButtonObject;
  engine::Weak<engine::GameObject> _noThanksButtonObject;
  // The global time scale while open; 0 stops the game clock.
  float _timeScale = 0.0f;
  bool _hideGamePanel = false;
  bool _showMoneyInPanel = false;

  // ---- instance events; the host subscribes to all six ----
  engine::Event<MicroGameManager&> Started;
  engine::Event<MicroGameManager&, bool> Finished;  // rewardedWatched
  engine::Event<> BeforeActivatedFinished;
  engine::Event<> AfterActivatedFinished;
  engine::Event<> BeforeDeactivatedFinished;
  engine::Event<> AfterDeactivatedFinished;

  GameData::MicroGameTypes MicroGameType() const { return _microGameType; }
  void SetMicroGameType(GameData::MicroGameTypes type) { _microGameType = type; }
  bool IsClosing() const { return _isClosing; }
  void SetClosing() { _isClosing = true; }
  // Between the end of its activation and the start of its deactivation.
  bool IsOpen() const { return _activated && !_deactivated; }
  // The mini-game it was opened for; none for one opened without.
  MiniGameManager* MiniGame() const;
  int Prize() const { return _prize; }
  float TimeScaleFromBefore() const { return _timeScaleFromBefore; }
  // The mini-game kind's name followed by this micro game's, e.g. "BugTherapySpinner".
  std::string PlacementName() const;

  // Once, by the host: stores the mini-game, takes the time scale and shows the micro game.
  void ActivateMicroGame(MiniGameManager* miniGameManager);
  // Restores the time scale found at activation and raises Finished; a second call does nothing.
  void DeActivateMicroGame(bool rewardedWatched);
  // Marks the closing, then the micro game's own way of closing.
  void HandleMicroGameClosing(bool rewardedWatched);
  // At the mini-game's delayed finish: closes now (subclasses shorten their exit).
  virtual void ForceMicroGameClosing(bool rewardedWatched);

  // ---- the shared buttons ----
  void OnRewardedPressed();
  void OnBuyMoneyPressed();
  void OnNoThanksClicked();
  void OnRewardedAdWatched(const std::string& unitId, const std::string& from, Zembrio::Orvelle::AdResult result);
  void SetButtonsActive();
  void SetButtonsDeactive();

  // The object the host keeps, orders, parents and destroys: the template root.
  engine::GameObject& RootObject();

  void OnDestroy() override;

 protected:
  // Micro games keep the scene's ambient colour unless their template sets one.
  MicroGameManager() : Component(NoUpdates{}) { _ambientColor = {0.0f, 0.0f, 0.0f, 1.0f}; }

  virtual void OnJustBeforeMicroGameActivated() = 0;
  virtual void OnJustAfterMicroGameActivated() = 0;
  virtual void OnJustBeforeMicroGameDeActivated() = 0;
  virtual void OnJustAfterMicroGameDeActivated() = 0;
  // At the press of each button, then the outcome.
  virtual void HandleRewardedButtonEvent() = 0;
  virtual void HandleMoneyButtonEvent() = 0;
  virtual void HandleNoThanksButtonEvent() = 0;
  virtual void DoOnRewardedAdWatched() = 0;
  virtual void DoOnBoughtWithMoney() = 0;
  virtual void DoOnNoThanksClicked() = 0;
  // How it closes once asked to; the base deactivates at once, an animated exit
  // calls DeActivateMicroGame when it is over.
  virtual void OnHandleMicroGameClosing(bool rewardedWatched);
  // Whether each button outcome leaves the micro game open; all follow _stayOpen
  // unless a micro game needs them apart.
  virtual bool StaysOpenAfterReward() const { return _stayOpen; }
  virtual bool StaysOpenAfterPurchase() const { return _stayOpen; }
  virtual bool StaysOpenAfterNoThanks() const { return _stayOpen; }

  // Through ISaltScripts when the micro game implements it, else its own object.
  void Show();

 private:
  // A press or an outcome that closes, unless the micro game stays open.
  void CloseAfterButton(bool rewardedWatched, bool staysOpen);
  void ConnectButtons(bool connect);

  GameData::MicroGameTypes _microGameType = GameData::MicroGameTypes::RewardedObjectPopupCharacterRW;
  engine::Weak<MiniGameManager> _miniGameManager;
  float _timeScaleFromBefore = 1.0f;
  int _prize = 0;
  bool _isClosing = false;
  bool _activated = false;
  bool _deactivated = false;
  bool _adSubscribed = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
