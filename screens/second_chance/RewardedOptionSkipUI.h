#pragma once
// The skip-mode content of the second chance: the ad counts the level as won,
// declining restarts it, and its analytics say so.
#include "core/ui/ISaltScripts.h"
#include "screens/second_chance/RewardedOptionPopupVariantUI.h"

class RewardedOptionSkipUI : public RewardedOptionPopupVariantUI, public MiniGameSystem::UI::ISaltScripts {
 public:
  // ---- set with the template ----
  engine::Weak<engine::GameObject> _mainObject;

  engine::GameObject* ParentObject() const override { return HolderObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override { SetShown(MainObject(), ParentObject(), true); }
  void Disable() override { SetShown(MainObject(), ParentObject(), false); }

  void SendRewButtonEvent() override;
  // Declining restarts the level here, hence the "Retry" name.
  void SendNoThanksButtonEvent() override;
};
