#pragma once
// The retry-mode content of the second chance: the ad buys a restart, declining loses the level.
#include "core/ui/ISaltScripts.h"
#include "screens/second_chance/RewardedOptionPopupVariantUI.h"

class RewardedOptionRetryUI : public RewardedOptionPopupVariantUI, public MiniGameSystem::UI::ISaltScripts {
 public:
  // ---- set with the template ----
  engine::Weak<engine::GameObject> _mainObject;

  engine::GameObject* ParentObject() const override { return HolderObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override { SetShown(MainObject(), ParentObject(), true); }
  void Disable() override { SetShown(MainObject(), ParentObject(), false); }
};
