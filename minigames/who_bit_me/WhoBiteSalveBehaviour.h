#pragma once
// The salve's spraying nozzle: while a finger holds the spray down, a bite
// its trigger enters heals (or goes on healing), and a bite it leaves pauses.
#include "minigames/common/Wiring.h"
#include "minigames/who_bit_me/WhoBitMeSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

class WhoBiteSalveBehaviour : public engine::Component,
                              public WhoBiteSalveBehaviourSettings,
                              public Common::WiredComponent {
 public:
  engine::Weak<engine::ParticleSystem> _particle;
  bool _isOnWound = false;
  bool _isSpraying = false;
  bool _isContinuousHaptic = false;
  engine::RaycastHit _hitInfo{};  // not read

  void StartSpray();
  void StopSpray();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
