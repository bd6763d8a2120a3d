#pragma once
// The second-chance popup, one object per mode (retry or skip, by its type):
// each opening instantiates its content template and relays the content's
// choice through the two class-level events the running mini-game listens to.
#include "core/minigame/MiniGameScreens.h"
#include "core/ui/PopupUI.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "screens/second_chance/RewardedOptionPopupVariantUI.h"

namespace MiniGameSystem::UI::Popups {

class RewardedOptionPopupUI : public PopupUI {
  struct StaticState {
    engine::Event<> OnRewardedOptionPopUpOpening;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // The content template; set with the scene.
  engine::Prefab Prefab;

  // Each opening, once the content is shown; the game panel hides its menu on it.
  static inline engine::Event<>& OnRewardedOptionPopUpOpening = statics->OnRewardedOptionPopUpOpening;
  // The same events the mini-game host connects to the running mini-game: the
  // core cannot see this class, so they live with its screen seam.
  static inline engine::Event<>& NoThanksClicked = MiniGameScreens::NoThanksClicked;
  static inline engine::Event<>& WatchRewardedButtonClicked = MiniGameScreens::WatchRewardedButtonClicked;

  RewardedOptionPopupUI();

  RewardedOptionPopupVariantUI* CurrentPopupObject() const { return _currentPopupObject.Get(); }

 protected:
  // The popup starts hidden.
  void OnInitialize() override;
  // The open argument is not used.
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override;

 private:
  void OnCurrentPopupRetryButtonClicked();
  void OnCurrentPopupNoThanksButtonClicked();
  void Relay(bool relay);
  void StretchOverPopup(RewardedOptionPopupVariantUI& variant);
  engine::Routine DeclineNextFrame();

  engine::Weak<RewardedOptionPopupVariantUI> _currentPopupObject;
  engine::Weak<engine::GameObject> _currentInstance;
};

}  // namespace MiniGameSystem::UI::Popups
