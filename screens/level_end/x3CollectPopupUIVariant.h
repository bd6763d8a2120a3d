#pragma once
// The level-end content that offers three times the level's end-game score for
// a rewarded ad, next to a no-thanks button. While open it listens to the ad
// results: a reward for its placement is credited to the saved money at once,
// and any result of its placement plays "Close".
#include <string>

#include "platform/ui/Button.h"
#include "screens/level_end/LevelEndPopupVariantUI.h"
#include "services/ads/AdResult.h"

class x3CollectPopupUIVariant : public LevelEndPopupVariantUI {
 public:
  static constexpr const char* Placement = "x3CollectPopup";
  static constexpr const char* NoVideoMessage = "No video available!";
  static constexpr int RewardMultiplier = 3;

  // ---- set with the template ----
  engine::Weak<engine::Button> _x3Button;
  engine::Weak<engine::Button> _noThanksButton;

  bool ClickEnabled() const { return _clickEnabled; }
  int Score() const { return _score; }

  void Initialize(const std::any& parameters) override;
  // Only the end of the closing animation counts: the offer stays until a button or an ad result closes it.
  void OnAnimEventOccured(const std::string& name) override;
  void OnDestroy() override;

 protected:
  virtual void OnRewardedAdWatched(const std::string& unitid, const std::string& from,
                                   Zembrio::Orvelle::AdResult result);

 private:
  void OnX3ButtonClicked();
  void OnNoThanksButtonClicked();
  void ListenToAdResults(bool listen);
  static void ShowNoVideoToast();

  bool _clickEnabled = true;
  int _score = 0;
};
