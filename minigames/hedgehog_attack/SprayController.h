#pragma once
// The foam spray: it slides in over the wound, brings the camera along, and
// sprays while a finger is down.
#include "minigames/common/DragTool.h"
#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "minigames/hedgehog_attack/HedgehogFollowers.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class SprayController : public Common::DragToolController, public SprayControllerSettings {
 public:
  SprayController();

  engine::Weak<engine::ParticleSystem> sprayParticle;
  engine::Weak<RunnerCameraFollower> _runnerCameraFollower;

  void InitializeTool() { Initialize(); }
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;
  void OnDisposed() override;
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
