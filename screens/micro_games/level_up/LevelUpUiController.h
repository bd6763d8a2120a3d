#pragma once
// The level-up screen's animated parts: the two bars, the labels, the question
// mark and the button groups. Every tween runs on real time, as the screen's
// micro game holds the game clock at 0.
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

class UiController : public engine::Component {
 public:
  static constexpr float QuestionMarkScale = 0.03f;

  engine::Weak<engine::Animator> _uiAnimator;
  engine::Weak<engine::Image> _barCurrent;
  engine::Weak<engine::Image> _barRaised;
  engine::Weak<engine::Text> _percentText;
  engine::Weak<engine::Text> _levelText;
  std::vector<engine::Weak<engine::GameObject>> _rewardedButtonObjects;
  std::vector<engine::Weak<engine::GameObject>> _claimButtonObjects;
  engine::Weak<engine::GameObject> _questionMark;

  UiController() : Component(NoUpdates{}) {}

  // Degrees are shown 1-based.
  void LevelText_Set(int level);
  // "+0%" at once, then counts up to the percent.
  void PercentText_Set(float percent);
  void BarCurrent_Set(float percent, float time) { SetBar(_barCurrent.Get(), percent, time); }
  void BarRaised_Set(float percent, float time) { SetBar(_barRaised.Get(), percent, time); }
  void QuestionMark_Activate();
  void QuestionMark_DeActivate();
  void ActivateButton_Claim() { Show(_claimButtonObjects, true); }
  void ActivateButton_Rewarded() { Show(_rewardedButtonObjects, true); }
  void DeActivateButton_Rewarded() { Show(_rewardedButtonObjects, false); }

  void Anim_Open() { Trigger("Open"); }
  void Anim_FirstSettings_Open() { Trigger("OpenFirst"); }
  void Anim_FirstSettings_Close() { Trigger("EndFirst"); }
  void Anim_ClickNoThanks() { Trigger("ClickNo"); }
  void Anim_ClickClaim() { Trigger("ClickClaim"); }

 private:
  void SetBar(engine::Image* bar, float percent, float time);
  void Trigger(std::string_view name);
  static void Show(const std::vector<engine::Weak<engine::GameObject>>& objects, bool shown);
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
