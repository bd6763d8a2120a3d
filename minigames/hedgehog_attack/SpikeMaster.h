#pragma once
// The spines of the scene: counts each fetched one and, when all are out,
// raises OnAllSpikesCollect once.
#include <optional>
#include <vector>

#include "minigames/common/CompletionCounter.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class SingleSpike;

class SpikeMaster : public engine::Component, public Common::WiredComponent {
 public:
  SpikeMaster() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<SingleSpike>> _spikes;
  int fetchedSpike = 0;
  int totalSpike = 0;
  engine::Event<> OnAllSpikesCollect;

  void InitializeSpikes();

  void ReportWiring(Common::WiringReport& report) override { report.NeedAll("_spikes", _spikes); }

 private:
  void OnSpikeFetched();

  std::optional<Common::CompletionCounter> _counter;
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
