/*
 * Subscribes to the spines' fetch events and feeds them to a completion counter, whose completion
 * is passed on as OnAllSpikesCollect.
 */
#include "minigames/hedgehog_attack/SpikeMaster.h"

#include "minigames/hedgehog_attack/SingleSpike.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

void SpikeMaster::InitializeSpikes() {
  for (const auto& weak : _spikes)
    if (SingleSpike* spike = weak.Get()) spike->OnFetch.Add(this, &SpikeMaster::OnSpikeFetched);
  totalSpike += static_cast<int>(_spikes.size());
  // Built after the sum, because the counter takes its threshold at construction: five listed
  // spines need five counts.
  _counter.emplace(Common::CompletionCounter::Threshold::AtLeastItems, totalSpike);
  _counter->OnCompleted.Add(this, [this] { OnAllSpikesCollect.Raise(); });
}

void SpikeMaster::OnSpikeFetched() {
  ++fetchedSpike;
  if (_counter) _counter->Count();
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
