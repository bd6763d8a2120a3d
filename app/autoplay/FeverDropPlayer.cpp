#include "app/autoplay/FeverDropPlayer.h"

#include <array>

#include "minigames/fever_drop/FeverDropSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"

namespace clinic::autoplay {

namespace Names = MiniGames::FeverDrop::FeverDropNames;

namespace {
// Rows across her face, as shares of its width and height from its centre.
constexpr std::array<engine::Vector2, 10> WipePath{{{-0.3f, 0.3f},
                                                    {0.3f, 0.3f},
                                                    {0.3f, 0.15f},
                                                    {-0.3f, 0.15f},
                                                    {-0.3f, 0.0f},
                                                    {0.3f, 0.0f},
                                                    {0.3f, -0.15f},
                                                    {-0.3f, -0.15f},
                                                    {-0.3f, -0.3f},
                                                    {0.3f, -0.3f}}};
}  // namespace

FeverDropPlayer::FeverDropPlayer(Options options)
    : StageGamePlayer(Names::Root, Names::Camera, options.phaseTimeout), _options(options) {}

std::string_view FeverDropPlayer::PhaseName(Phase phase) {
  switch (phase) {
    case Phase::WaitBag:
      return "WaitBag";
    case Phase::Dive:
      return "Dive";
    case Phase::Wipe:
      return "Wipe";
    case Phase::WaitThermometer:
      return "WaitThermometer";
    case Phase::Measure:
      return "Measure";
    case Phase::WaitHand:
      return "WaitHand";
    case Phase::AimHand:
      return "AimHand";
    case Phase::Pour:
      return "Pour";
    case Phase::Done:
      return "Done";
  }
  return "?";
}

void FeverDropPlayer::Restart() {
  _phase = Phase::WaitBag;
  _waypoint = 0;
}

void FeverDropPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  ForgetPress();
  _onTargetSince = -1;
  NextPhase(world);
}

// The painted area is what shows of her face: its size is the painted surface's.
std::optional<engine::Vector2> FeverDropPlayer::FacePoint(engine::World& world, float u, float v) const {
  const engine::GameObject* face = world.Find(Names::Face);
  const auto* skin = face ? face->GetComponent<engine::paint::PaintSurface>() : nullptr;
  if (!skin) return std::nullopt;
  return OnScreen(world, Camera(), face->transform().TransformPoint({u * skin->size.x, v * skin->size.y, 0}));
}

void FeverDropPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitBag:
      // A moment to look at the new scene before touching it.
      if (PhaseSeconds(world) >= _options.lookSeconds && Seen(world, Names::BagBody)) {
        _finger.Press(world, ThumbSpot(world));
        Enter(world, Phase::Dive);
      }
      return;

    case Phase::Dive:
      if (PhaseSeconds(world) >= _options.diveSeconds) Enter(world, Phase::Wipe);
      return;

    case Phase::Wipe: {
      if (ShowsState(world, Names::BagBody, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitThermometer);
        return;
      }
      const engine::Vector2 share = WipePath[static_cast<std::size_t>(_waypoint) % WipePath.size()];
      const auto goal = FacePoint(world, share.x, share.y);
      const auto bag = Seen(world, Names::BagBody);
      const bool reached = goal && bag && _finger.Steer(world, *bag, *goal, _options.steering);
      // A spot the bag cannot reach is left for the next one.
      if (reached || world.Time().unscaledTime - _waypointSince > _options.waypointSeconds) {
        ++_waypoint;
        _waypointSince = world.Time().unscaledTime;
      }
      return;
    }

    case Phase::WaitThermometer:
      if (Seen(world, Names::ThermoTip)) Enter(world, Phase::Measure);
      return;

    case Phase::Measure: {
      if (ShowsState(world, Names::ThermoBody, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitHand);
        return;
      }
      const auto mouth = Seen(world, Names::Mouth);
      if (!mouth) return;
      const double now = world.Time().unscaledTime;
      if (!PressAndSteer(world, Names::ThermoTip, *mouth, _options.steering, _options.responseSeconds) ||
          Seen(world, Names::ThermoRing)) {
        _onTargetSince = -1;
        return;
      }
      // On her mouth and nothing happens: the press came before the thermometer was ready; press again.
      if (_onTargetSince < 0) _onTargetSince = now;
      if (now - _onTargetSince > _options.responseSeconds) {
        _finger.Lift(world);
        _onTargetSince = -1;
      }
      return;
    }

    case Phase::WaitHand:
      if (Seen(world, Names::HandBody)) Enter(world, Phase::AimHand);
      return;

    case Phase::AimHand: {
      const auto goal = Seen(world, Names::PillMouth);
      const auto hand = Seen(world, Names::HandBody);
      if (!goal || !hand) return;
      // Only sideways: the hand slides along her mouth's height.
      if (PressAndSteer(world, Names::HandBody, {goal->x, hand->y}, _options.steering, _options.responseSeconds) &&
          Responding()) {
        _finger.Lift(world);
        Enter(world, Phase::Pour);
      }
      return;
    }

    case Phase::Pour:
      if (ShowsState(world, Names::Body, "Happy")) {
        Finish(world);
        _phase = Phase::Done;
        return;
      }
      if (!_finger.IsDown()) _finger.Press(world, ThumbSpot(world));
      return;

    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
