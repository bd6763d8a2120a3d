#pragma once
// One insect bite on the neck: sprayed salve heals it over a tween of its
// animator's "MotionTime" that pauses and resumes with the spray; when healed
// it reports once and fades out.
#include <functional>
#include <string_view>

#include "core/utilities/TweenWrapper.h"
#include "minigames/common/Wiring.h"
#include "minigames/who_bit_me/WhoBitMeSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

class WhoBiteBugWound : public engine::Component, public WhoBiteBugWoundSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view MotionTimeParameter = "MotionTime";  // 0 fresh, 1 gone
  static constexpr std::string_view HealTrigger = "Heal";

  engine::Event<> OnWoundClean;

  engine::Weak<engine::Animator> _bugBiteAnimator;
  engine::Weak<engine::GameObject> _particle;  // shown while the bite is open
  bool _isHealAnimCalled = false;
  MiniGameSystem::Utilities::TweenWrapper _motionTween;

  bool IsCleaned() const { return _isCleaned; }
  bool IsStarted() const { return _isStarted; }
  float GetBugBiteMotionTime() const;

  // Heals from the current "MotionTime" over `value` × (1 - it) seconds; `onComplete` is not used.
  void SetBugBiteMotion(float value, const std::function<void()>& onComplete = {});
  void HealAnim();

  void OnDestroy() override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Healed();

  bool _isCleaned = false;
  bool _isStarted = false;
};

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
