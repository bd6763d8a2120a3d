#pragma once
// The hammer: a drag tool in its rig's space (x against the finger's x, y with
// its y). While a finger is down it swings again and again; each swing strikes
// along the head's forward axis a moment later and breaks the piece it meets.
#include <string_view>

#include "minigames/common/DragTool.h"
#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class NewHammerController : public Common::DragToolController, public HammerSettings {
 public:
  static constexpr std::string_view HitTrigger = "HammerHit";
  static constexpr std::string_view StopTrigger = "Stop";

  engine::Weak<engine::Animator> _hammerAnimator;
  engine::Weak<engine::Transform> _hammerHeadTransform;
  engine::Weak<engine::ParticleSystem> smashParticle;
  bool isHammering = false;
  // The pending next swing.
  engine::TweenId hammerID = 0;

  NewHammerController();

  void InitializeTool();
  void Dispose() override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void StartHammering();
  void Swing();
  void CastRay();
  void Subscribe(bool drag, bool on);
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
