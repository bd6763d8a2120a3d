#pragma once
// The clipper's cut: its animation runs on the float "Progress". After a wait
// the clipper enters by itself; sideways drags then play the clip on (or back),
// a bounded step per drag, and at the end rate the cut is done: the clipper
// leaves and OnClipperCompleted is raised. Every piece its blade touches is
// flung off with a heavy haptic straight from the haptics package.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/nail_repair/NailRepairSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class ClipperBehaviour : public engine::Component, public ClipperSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view ProgressParameter = "Progress";

  engine::Weak<engine::Animator> anim;
  engine::Event<> OnClipperCompleted;
  engine::Weak<GenericInputHandler> _inputManager;

  void Initilize();
  void Drag(engine::PointerEventData& data);
  void SetAnimationProgress(float ratio);
  void CompleteStage();
  void Dispose();

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override;

  float AnimationProgress() const { return _animationProgress; }
  bool Entering() const { return _MoveClipperToStartingPos; }
  bool Leaving() const { return _MoveClipperToEndPos; }

 private:
  bool _MoveClipperToStartingPos = false;
  bool _MoveClipperToEndPos = false;
  float _animationProgress = 0.0f;
};

// The clip's curve: the blade's local position at the animator's "Progress", between the keys.
class ClipperBladePose : public engine::Component, public ClipperPoseSettings, public Common::WiredComponent {
 public:
  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::Transform> _blade;

  static engine::Vector3 PoseAt(const std::vector<Key>& keys, float progress);

  void LateUpdate() override;
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
