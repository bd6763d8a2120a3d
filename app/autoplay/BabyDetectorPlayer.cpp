/*
 * Works through the level in a fixed order, with a waiting phase before each tool that lasts until
 * the tool is in view and a short look has passed. Squeeze and Release alternate to tap the
 * bottle; Spread and Scan both walk a list of waypoints with the finger held down. What the screen
 * shows ends a phase: the exit states of bottle and hand, and the ring's fill for the scan.
 */
#include "app/autoplay/BabyDetectorPlayer.h"

#include "minigames/baby_detector/BabyDetectorSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::BabyDetector::BabyDetectorNames;

namespace {
// In the order of BabyDetectorPhase; a phase added or moved there needs the same change here.
constexpr std::string_view PhaseNames[] = {"WaitBottle", "Squeeze",   "Release", "WaitHand",
                                           "Spread",     "WaitProbe", "Scan",    "Done"};
// The ring on the ultrasound screen: full while searching, it empties while the
// probe is on the baby, and the baby shows once it is empty.
constexpr float RingFull = 0.99f;
// Both limits stand a little inside the ends of the range, so a fill that is not exactly 0 or 1
// still counts as empty or full.
constexpr float RingEmpty = 0.01f;
}  // namespace

BabyDetectorPlayer::BabyDetectorPlayer(Options options)
    : PhasedPlayer("BabyDetectorPlayer", Names::Root, Names::Camera, Phase::WaitBottle, options.phaseTimeout,
                   PhaseNames),
      _options(options) {}

void BabyDetectorPlayer::Restart(engine::World& world) {
  Enter(world, Phase::WaitBottle);
  _squeezes = 0;
}

void BabyDetectorPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitBottle:
      if (PhaseSeconds(world) >= _options.lookSeconds && _view.See(world, Names::Bottle)) Enter(world, Phase::Squeeze);
      return;

    case Phase::Squeeze: {
      const auto bottle = _view.See(world, Names::Bottle);
      // Tested before the finger is used, so no new squeeze starts on a bottle that is leaving.
      if (!bottle || _view.ShowsState(Names::Bottle, "Exit")) {
        Enter(world, Phase::WaitHand);
        return;
      }
      // The press comes on the first frame of the phase and the lift once tapSeconds have passed.
      // Release waits as long again, so at 0.15 seconds a squeeze takes about 0.3.
      if (!_finger.Down()) {
        _finger.Press(world, *bottle);
        ++_squeezes;
      } else if (PhaseSeconds(world) >= _options.tapSeconds) {
        _finger.Lift(world);
        Enter(world, Phase::Release);
      }
      return;
    }

    case Phase::Release:
      if (PhaseSeconds(world) >= _options.tapSeconds) Enter(world, Phase::Squeeze);
      return;

    case Phase::WaitHand:
      if (_view.See(world, Names::Hand) && PhaseSeconds(world) >= _options.lookSeconds) {
        // The finger goes down at the thumb's spot and not on the hand, so it does not cover what
        // it moves.
        _finger.Press(world, ThumbSpot(world));
        Enter(world, Phase::Spread);
      }
      return;

    case Phase::Spread: {
      if (_view.ShowsState(Names::Hand, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitProbe);
        return;
      }
      // After the lift the phase stays Spread without steering until the hand shows its exit.
      if (_options.liftSpreadAfter > 0 && PhaseSeconds(world) >= _options.liftSpreadAfter) {
        _finger.Lift(world);
        return;
      }
      const auto goal = _view.SurfacePoint(world, Names::Belly, RowPoint(Waypoint()));
      const auto hand = _view.See(world, Names::Hand);
      // The distance is measured from the hand to the goal, not from the finger, which is
      // elsewhere. If either is out of view the waypoint does not count as reached.
      AdvanceWaypoint(world, goal && hand && _finger.Steer(world, *hand, *goal, _options.steering),
                      _options.waypointSeconds);
      return;
    }

    case Phase::WaitProbe:
      if (_view.See(world, Names::ScanImage) && PhaseSeconds(world) >= _options.lookSeconds) {
        _finger.Press(world, ThumbSpot(world));
        Enter(world, Phase::Scan);
      }
      return;

    case Phase::Scan: {
      // A bar that cannot be read counts as full, so the search goes on.
      const float ring = _view.BarFill(Names::ScanFill).value_or(1.0f);
      if (ring <= RingEmpty) {
        Enter(world, Phase::Done);
        return;
      }
      // The ring answers: the probe stays where it is.
      if (ring < RingFull) return;
      // Row by row over the probe's reach, until the ring starts to empty.
      const float reach = _options.searchReach * static_cast<float>(world.Get<engine::ScreenState>().width());
      const engine::Vector2 goal = ThumbSpot(world) + SweepPoint(Waypoint(), _options.searchRows) * reach;
      // Here the finger's own position is steered, unlike in Spread, because the goal is a place
      // for the finger.
      AdvanceWaypoint(world, _finger.Steer(world, _finger.At(), goal, _options.steering), _options.waypointSeconds);
      return;
    }

    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
