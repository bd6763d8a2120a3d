#include "core/harness/MicroGameHarness.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::Harness {

namespace {
MicroGameHarness::Activation& RegisteredActivation() {
  static MicroGameHarness::Activation activation;
  return activation;
}
}  // namespace

MicroGameHarness::Activation MicroGameHarness::SetActivation(Activation activation) {
  return std::exchange(RegisteredActivation(), std::move(activation));
}

bool MicroGameHarness::CanActivate() { return static_cast<bool>(RegisteredActivation()); }

void MicroGameHarness::Awake() {
  engine::GameObject* microGame = MicroManagerObject.Get();
  if (!microGame) {
    engine::Debug::LogError("MicroGameHarness: no micro game is set; nothing is played");
    _done = true;
    MicroGameRemoved.Raise(false);
    return;
  }
  const Activation& activate = RegisteredActivation();
  engine::Weak<MicroGameHarness> self(this);
  auto onClosed = [self](bool rewardedWatched) {
    if (MicroGameHarness* harness = self.Get()) harness->OnClosed(rewardedWatched);
  };
  if (!activate) {
    engine::Debug::LogErrorFormat("MicroGameHarness: micro games cannot be activated in this build; {} is not played",
                                  microGame->name());
  } else if (activate(*microGame, MiniGameManager.Get(), onClosed)) {
    _played = true;
    return;
  } else {
    engine::Debug::LogErrorFormat("MicroGameHarness: {} is no micro game; nothing is played", microGame->name());
  }
  _done = true;
  MicroGameRemoved.Raise(false);
}

void MicroGameHarness::OnClosed(bool rewardedWatched) {
  if (_done) return;
  _done = true;
  if (engine::GameObject* microGame = MicroManagerObject.Get()) world().Destroy(microGame);
  MicroGameRemoved.Raise(rewardedWatched);
}

}  // namespace MiniGameSystem::Harness
