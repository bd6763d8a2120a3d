#pragma once
// The rinsing stage: each press lowers the bar ("_Fill", the dirt left) by at
// most one step over a fixed time, a pause lets it climb back to full; a press
// that empties it ends the stage.
#include "minigames/common/ProgressBar.h"
#include "minigames/earwax/EarWaxSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

class WaterSprayBehaviour;
class EarWaxWaterParticle;

class EarBehaviour : public engine::Component, public EarSettings {
 public:
  // The ear is rinsed.
  engine::Event<> OnDirtCompleted;

  engine::Weak<WaterSprayBehaviour> _waterSprayBehaviour;
  Common::ProgressBar _progressBar;
  engine::Weak<EarWaxWaterParticle> _earWaxWaterParticle;

  void Start() override;
  void OnSpraying(bool spraying);
  void FillBar();
  void DrainBar();
  void StartCleaning();
  void StopCleaning(float delay);
  void StopFillBar();
  void ActivateBar(bool value);
  void DeactivateBar();

  bool Draining() const { return _draining; }

 private:
  void Rinsed();

  bool _draining = false;
};

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
