#include "app/autoplay/BabyDetectorPlayer.h"

#include "minigames/baby_detector/BabyDetectorSettings.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::BabyDetector::BabyDetectorNames;

namespace {
// The ring on the ultrasound screen has filled: the baby shows.
bool RingFilled(engine::World& world) {
  const engine::GameObject* bar = world.Find(Names::ScanFill);
  const engine::Transform* fill = bar ? bar->transform().Find("Fill") : nullptr;
  const auto* sprite = fill ? fill->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite && sprite->sharedMaterial() &&
         sprite->sharedMaterial()->GetFloat(MiniGames::Common::FillProperty) <= 0.01f;
}
}  // namespace

BabyDetectorPlayer::BabyDetectorPlayer(Options options)
    : StageGamePlayer(Names::Root, Names::Camera, options.phaseTimeout), _options(options) {}

std::string_view BabyDetectorPlayer::PhaseName(Phase phase) {
  switch (phase) {
    case Phase::WaitBottle:
      return "WaitBottle";
    case Phase::Squeeze:
      return "Squeeze";
    case Phase::Release:
      return "Release";
    case Phase::WaitHand:
      return "WaitHand";
    case Phase::Spread:
      return "Spread";
    case Phase::WaitProbe:
      return "WaitProbe";
    case Phase::Scan:
      return "Scan";
    case Phase::Done:
      return "Done";
  }
  return "?";
}

void BabyDetectorPlayer::Restart() {
  _phase = Phase::WaitBottle;
  _squeezes = 0;
}

void BabyDetectorPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  NextPhase(world);
  ResetWaypoints(world);
}

void BabyDetectorPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitBottle:
      if (PhaseSeconds(world) >= _options.lookSeconds && Seen(world, Names::Bottle)) Enter(world, Phase::Squeeze);
      return;

    case Phase::Squeeze: {
      const auto bottle = Seen(world, Names::Bottle);
      if (!bottle || ShowsState(world, Names::Bottle, "Exit")) {
        Enter(world, Phase::WaitHand);
        return;
      }
      if (!_finger.IsDown()) {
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
      if (Seen(world, Names::Hand) && PhaseSeconds(world) >= _options.lookSeconds) {
        _finger.Press(world, ThumbSpot(world));
        Enter(world, Phase::Spread);
      }
      return;

    case Phase::Spread: {
      if (ShowsState(world, Names::Hand, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitProbe);
        return;
      }
      if (_options.liftSpreadAfter > 0 && PhaseSeconds(world) >= _options.liftSpreadAfter) {
        _finger.Lift(world);
        return;
      }
      const auto goal = SurfacePoint(world, Names::Belly, Rows[static_cast<std::size_t>(Waypoint()) % Rows.size()]);
      const auto hand = Seen(world, Names::Hand);
      AdvanceWaypoint(world, goal && hand && _finger.Steer(world, *hand, *goal, _options.steering),
                      _options.waypointSeconds);
      return;
    }

    case Phase::WaitProbe:
      if (Seen(world, Names::ScanImage) && PhaseSeconds(world) >= _options.lookSeconds) {
        _finger.Press(world, ThumbSpot(world));
        Enter(world, Phase::Scan);
      }
      return;

    case Phase::Scan: {
      if (RingFilled(world)) {
        Finish(world);
        _phase = Phase::Done;
        return;
      }
      const auto image = Seen(world, Names::ScanImage);
      const auto baby = Seen(world, Names::BabyMark);
      if (image && baby) _finger.Steer(world, *image, *baby, _options.steering);
      return;
    }

    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
