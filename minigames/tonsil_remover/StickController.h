#pragma once
// The tongue depressor's input: a downward swipe presses the tongue down (an
// upward one takes it back), each drag event moving the progress by at most
// a step; at the end rate the depressor leaves and its stage completes.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

class StickController : public engine::Component, public StickControllerSettings, public Common::WiredComponent {
 public:
  StickController() : Component(NoUpdates{}) {}

  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::Animator> _tongueAnim;
  engine::Weak<engine::Animator> _stickAnim;
  float _stickMaxY = 0.0f;  // not read
  float _stickMinY = 0.0f;  // not read
  float _animationProgress = 0.0f;
  engine::Vector3 _stickMouthPosition{-0.002f, 5.832f, -0.65f};  // not read
  bool _stageRunning = false;

  void Initilize();
  void Drag(engine::PointerEventData& data);
  void SetAnimationProgress(float progress);
  void CompleteStickStage();

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
