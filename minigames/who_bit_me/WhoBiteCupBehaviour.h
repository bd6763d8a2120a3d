#pragma once
// The suction cup of the first stage: slides onto the arm's bite, and each tap
// pumps the patient's "MotionTime" a step further; past the end of the suction
// the poison shows, the cup slides back and the stage is over.
#include <functional>
#include <string_view>
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/who_bit_me/WhoBitMeSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

class WhoBiteWoundedBehaviour;

class WhoBiteCupBehaviour : public engine::Component, public WhoBiteCupSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view SuckTrigger = "Suck";

  engine::Event<> OnCupStageComplete;

  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::SkinnedMeshRenderer> _meshRenderer;  // not used by the flow
  std::vector<engine::Weak<engine::GameObject>> _poisonObjects;
  std::vector<engine::Weak<engine::SpriteRenderer>> _sprites;  // redness marks
  engine::Weak<engine::Animator> _animator;
  float _refVel = 0.0f;  // not used by the flow
  engine::Weak<WhoBiteWoundedBehaviour> _wounded;
  engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};
  int _vibrationCount = 0;
  float _vibrationDrag = 0.0f;  // not used by the flow
  engine::TweenId _motionTweenId = 0;

  void Init(GenericInputHandler* inputHandler, WhoBiteWoundedBehaviour* wounded, std::function<void()> onComplete);
  void OnSelected(engine::PointerEventData& data);
  void SetAnimationMotion(float amount);
  void PlayPumpAnim();
  void PlayVibration();
  void Dispose();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  // Every suction tween still running: taps closer than a tween's length overlap.
  std::vector<engine::TweenId> _suctionTweens;
  bool _isDisposed = false;
};

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
