#pragma once
// The laser hair tool: its body slides in from the side, then follows the
// finger over the patch, moving deeper as it moves up, and tilts with where it
// is; while a finger is down its laser paints hair and its animator runs.
#include "minigames/common/DragTool.h"
#include "minigames/hair_implant/HairImplantSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

class HairToolController : public Common::DragToolController, public ToolExitSettings {
 public:
  // Slides in and is tilted.
  engine::Weak<engine::GameObject> _rotatingObject;
  // The beam; it paints while shown.
  engine::Weak<engine::GameObject> _laser;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::ParticleSystem> _particleSystem;

  HairToolController();

  void Awake() override;
  void Dispose() override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;

  bool Following() const { return DragTool::_enabled; }

 protected:
  void OnArrived() override;

 private:
  void SwitchOn();
};

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
