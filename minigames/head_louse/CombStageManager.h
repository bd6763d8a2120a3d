#pragma once
// The second stage: the comb comes in and the player combs the spotted lice
// out of the hair; the hair's lice particles thin out as they go.
#include "minigames/head_louse/CombBehaviour.h"
#include "minigames/head_louse/CombController.h"
#include "minigames/head_louse/HeadLouseStageBase.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

struct CombStageSettings {
  float _cameraDelay = 1.5f;  // the camera and the comb's bar wait for the comb to come in
  float _particlesPerLouse = 2.0f;
};

class CombStageManager : public HeadLouseStageBase, public CombStageSettings {
 public:
  // Set with the scene.
  engine::Weak<CombController> _combController;
  engine::Weak<CombBehaviour> _combBehaviour;
  engine::Weak<engine::ParticleSystem> _louseParticle;

  void Initialize() override;
  void Dispose() override;
  void ReportWiring(Common::WiringReport& report) override;

  // Lice collected in this stage.
  int HeadLouseSpotted() const { return Counted(); }

 private:
  void OnHeadLouseCollected();
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
