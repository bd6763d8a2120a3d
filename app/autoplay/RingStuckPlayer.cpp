/*
 * Plays the level in two acting phases with different uses of the finger: Spread keeps one hold
 * and steers the cream tube by it, while Swipe makes repeated short pulls, each with its own
 * press. What shows on screen moves the phases on, not how much this player has done: the
 * tutorial's state ends the creaming and the ring's absence ends the swiping.
 */
#include "app/autoplay/RingStuckPlayer.h"

#include "minigames/ring_stuck/RingStuckGameplayManager.h"
#include "minigames/ring_stuck/RingStuckSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"

namespace clinic::autoplay {

namespace Names = MiniGames::RingStuck_Minigame::RingStuckNames;
using MiniGames::RingStuck_Minigame::RingStuckScripts::RingStuckGameplayManager;

RingStuckPlayer::RingStuckPlayer(Options options)
    : PhasedPlayer("RingStuckPlayer", Names::Root, Names::Camera, Phase::WaitTube, options.phaseTimeout),
      _options(options) {}

void RingStuckPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitTube:
      if (!_view.Settled(world, Names::CreamTube)) return;
      // The tube follows drags from anywhere: the finger works it from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Cream);
      return;

    case Phase::Cream:
      if (_view.ShowsState(Names::Tutorial, RingStuckGameplayManager::StartTrigger)) {
        // The creaming hold ends here, so Swipe finds the finger up and starts its first pull from
        // the clear spot.
        _finger.Lift(world);
        _swipeFrame = 0;
        Enter(world, Phase::Ring);
        return;
      }
      Spread(world);
      return;

    case Phase::Ring:
      if (!_view.See(world, Names::Ring)) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      Swipe(world);
      return;

    case Phase::Done:
      return;
  }
}

void RingStuckPlayer::Spread(engine::World& world) {
  const auto tube = _view.See(world, Names::CreamTubeTip);
  const engine::GameObject* object = _view.Object(Names::CreamSurface);
  const auto* cream = object ? object->GetComponent<engine::paint::PaintSurface>() : nullptr;
  // Without a visible tube tip or a paint surface nothing moves; the next call looks again.
  if (!tube || !cream) return;
  const engine::Color bare = cream->baseColor;
  const auto goal = _view.NearestTexel(world, object, *tube, [&](const engine::Color& c) { return c == bare; });
  if (!goal) return;  // all creamed: the tube waits for the stage to end
  if (_finger.Steer(world, *tube, *goal)) Progress(world);
}

void RingStuckPlayer::Swipe(engine::World& world) {
  if (!_finger.Down()) {
    _finger.Press(world, PlayerFinger::ClearSpot(world));
    _swipeFrame = 0;
    return;
  }
  // The lift takes a whole call and the next press another, so with 12 swipe frames a full round
  // lasts 14 calls.
  if (_swipeFrame >= _options.swipeFrames) {
    _finger.Lift(world);
    Progress(world);
    return;
  }
  // Even frames go right and odd ones left, so an even number of frames cancels out sideways. The
  // defaults make 12 moves of 8 pixels to alternating sides and 6 up, ending 72 pixels above the
  // press with no drift.
  const float side = _swipeFrame % 2 == 0 ? _options.twistPixels : -_options.twistPixels;
  _finger.MoveBy(world, {side, _options.pullPixels});
  ++_swipeFrame;
}

void RingStuckPlayer::Restart(engine::World& world) {
  _swipeFrame = 0;
  Enter(world, Phase::WaitTube);
}

}  // namespace clinic::autoplay
