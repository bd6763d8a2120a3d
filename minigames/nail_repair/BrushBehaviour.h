#pragma once
// The polish stage: the brush's painter is switched on, the brush animation
// follows its contact with the nail, and once the nail's count of unpolished
// texels has fallen below the threshold the stage stops; a moment later the
// brush is put away and OnBrushCompleted is raised.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/nail_repair/NailRepairSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class BrushBehaviour : public engine::Component, public BrushBehaviourSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view PaintingTrigger = "Painting";
  static constexpr std::string_view PaintingStoppedTrigger = "PaintingStopped";

  engine::Weak<engine::Animator> anim;
  engine::Weak<engine::paint::ChangeCounter> _painterCounter;
  engine::Weak<engine::GameObject> _brushPainter;  // the painting package's brush, on at the stage
  engine::Event<> OnBrushCompleted;

  void Initilize();
  void RemoveFromSceneAfterDelay();
  void InvokeLevelEnd();

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override;

  bool StageRunning() const { return _stageRunning; }

 private:
  bool _stageRunning = false;
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
