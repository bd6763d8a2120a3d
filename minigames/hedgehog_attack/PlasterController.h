#pragma once
// The plaster over the wound: it comes in and bends part of the way by itself;
// then each downward drag bends it further until it lies flat, and the next
// drag completes it. Upward drags do nothing.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "minigames/hedgehog_attack/HedgehogFollowers.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class PlasterController : public engine::Component, public PlasterSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view MotionTime = "MotionTime";
  static constexpr std::string_view PlasterTrigger = "Plaster";

  PlasterController() : Component(NoUpdates{}) {}

  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::Transform> _plasterTransform;
  engine::Weak<engine::Transform> _plasterStartPos;  // the camera's target in this scene
  engine::Weak<RunnerCameraFollower> _runnerCameraFollower;
  engine::Weak<engine::GameObject> tutorialHand;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::SkinnedMeshRenderer> _plasterSkinnedMeshRenderer;  // not read
  bool completedFirstBS = false;
  engine::Event<> OnPlasterCompleted;
  bool initialized = false;

  void InitializePlaster();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void OnDrag(engine::PointerEventData& data);
  void ShowTutorialHand(bool shown);
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
