#pragma once
// The bitten patient: its animator's poses and the "MotionTime" the suction
// cup drives, and the bites on its neck, counted as they heal so that the
// bite stage ends once, with the last of them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

class WhoBiteBugWound;

enum class WoundedAnimState : std::int32_t { Suction = 0, Idle = 1, IdleNeck = 2, Happy = 3 };

// A bar of the patient; not used by the game flow.
struct BugBiteProgress {
  engine::Weak<engine::GameObject> barParent;
  engine::Weak<engine::SpriteRenderer> renderer;
};

class WhoBiteWoundedBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  static constexpr std::string_view MotionTimeParameter = "MotionTime";
  static constexpr std::string_view SuctionTrigger = "Suction";
  static constexpr std::string_view IdleTrigger = "Idle";
  static constexpr std::string_view IdleNeckTrigger = "IdleNeck";
  static constexpr std::string_view HappyTrigger = "Happy";

  engine::Event<> OnBugStageComplete;

  engine::Weak<engine::Animator> _animator;
  std::vector<engine::Weak<WhoBiteBugWound>> _bugWounds;
  BugBiteProgress _progressBar;
  bool _isBarActivated = false;
  int _cleanedWoundCounter = 0;
  bool _isBugStageEnded = false;

  void PlayAnim(WoundedAnimState state);
  float GetMotionTime() const;
  void SetMotionTime(float value);
  void InitBugStage();
  void OnBugWoundCleaned();
  // Every running heal pauses.
  void StopAllBugsMotion();
  int TotalBugCount() const { return static_cast<int>(_bugWounds.size()); }

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
