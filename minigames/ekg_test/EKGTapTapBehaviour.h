#pragma once
// The treadmill stage: the bar drains every frame and each tap fills it; the
// fuller it is, the faster the patient runs and the higher the beats.
#include "core/input/GenericInputHandler.h"
#include "minigames/ekg_test/RunnerHumanBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

class EKGTapTapBehaviour : public engine::Component {
 public:
  // The fill at which the patient has run enough.
  static constexpr float DoneFill = 0.922f;
  static constexpr float ClosingDelay = 1.25f;
  static constexpr float FinishDelay = 1.5f;

  void Initialize();
  void Tap(engine::PointerEventData& data);
  void Dispose();
  void Update() override;

  bool IsCompleted() const { return _completed; }

  // Set with the scene.
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<RunnerHumanBehaviour> _runnerHumanBehaviour;
  engine::Weak<engine::Animator> _treadMillAnimator;
  engine::Weak<engine::Animator> _finishAnimator;
  engine::Weak<EkgBehaviour> _ekgBehaviour;
  engine::Weak<engine::Image> _bar;
  engine::Weak<engine::Text> _text;
  float _speed = 0.3f;    // fill lost per 60 frames
  float _amount = 0.08f;  // fill per tap

 private:
  bool _completed = false;
};

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
