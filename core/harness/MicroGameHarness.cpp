/*
 * Plays one micro game through activation and closing functions registered for the whole program,
 * which must be set before they are needed. Awake activates the game, Update closes it once
 * StandInLevelSeconds have passed, and OnClosed destroys it and reports the outcome. When Awake
 * cannot start the game, it marks the harness done and raises MicroGameRemoved with false.
 */
#include "core/harness/MicroGameHarness.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::Harness {

namespace {
// A function-local static is built on first use, so registration also works during the start-up of
// other static objects.
MicroGameHarness::Activation& RegisteredActivation() {
  static MicroGameHarness::Activation activation;
  return activation;
}
MicroGameHarness::Closing& RegisteredClosing() {
  static MicroGameHarness::Closing closing;
  return closing;
}
}  // namespace

MicroGameHarness::Activation MicroGameHarness::SetActivation(Activation activation) {
  // Returns the previous function, so a caller can put it back later.
  return std::exchange(RegisteredActivation(), std::move(activation));
}

MicroGameHarness::Closing MicroGameHarness::SetClosing(Closing closing) {
  return std::exchange(RegisteredClosing(), std::move(closing));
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
  // The callback may outlive this harness; the weak link turns a late call into no action.
  engine::Weak<MicroGameHarness> self(this);
  auto onClosed = [self](bool rewardedWatched) {
    if (MicroGameHarness* harness = self.Get()) harness->OnClosed(rewardedWatched);
  };
  if (!activate) {
    engine::Debug::LogErrorFormat("MicroGameHarness: micro games cannot be activated in this build; {} is not played",
                                  microGame->name());
  } else if (activate(*microGame, MiniGameManager.Get(), onClosed)) {
    _played = true;
    _startedAt = world().Time().unscaledTime;
    return;
  } else {
    engine::Debug::LogErrorFormat("MicroGameHarness: {} is no micro game; nothing is played", microGame->name());
  }
  _done = true;
  MicroGameRemoved.Raise(false);
}

void MicroGameHarness::Update() {
  if (_done || !_played || _closedByLevelEnd) return;
  // Unscaled time keeps the countdown running even when the game's time scale is 0.
  if (world().Time().unscaledTime - _startedAt < StandInLevelSeconds) return;
  engine::GameObject* microGame = MicroManagerObject.Get();
  const Closing& close = RegisteredClosing();
  if (!microGame || !close) return;
  // Set before the call, so later updates do not close the game a second time.
  _closedByLevelEnd = true;
  engine::Debug::LogFormat("MicroGameHarness: the stand-in level ends after {} s; {} closes as at a level's finish",
                           StandInLevelSeconds, microGame->name());
  close(*microGame);
}

void MicroGameHarness::OnClosed(bool rewardedWatched) {
  // Only the first closing counts; repeated calls neither change the result nor raise the event
  // again.
  if (_done) return;
  _done = true;
  _rewardedWatched = rewardedWatched;
  if (engine::GameObject* microGame = MicroManagerObject.Get()) world().Destroy(microGame);
  MicroGameRemoved.Raise(rewardedWatched);
}

}  // namespace MiniGameSystem::Harness
