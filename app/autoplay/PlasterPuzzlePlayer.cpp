/*
 * Plays a bandage level through a small state machine that reads the scene through the camera view
 * and answers with one simulated finger. Play finishes a tap in progress before it looks at the
 * phase. Unwrap picks a bandage and starts a tap, Rolling watches the answer and goes back to
 * Unwrap, and once no drawn bandage is left WaitShirt waits for the hold hint. Hold then presses
 * and lifts as that hint hides and shows, until the old T-shirt is seen. The tap's place and frame
 * count are kept in fields because a tap outlasts the call that starts it.
 */
#include "app/autoplay/PlasterPuzzlePlayer.h"

#include <limits>

#include "minigames/plaster_puzzle/PlasterPuzzleSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineTube.h"

namespace clinic::autoplay {

namespace Names = MiniGames::PlasterPuzzle::PlasterPuzzleNames;

namespace {
// One name for each PlasterPuzzlePhase value, in the enum's order; a phase added or moved there
// needs the same change here.
constexpr std::string_view PhaseNames[] = {"WaitReady", "Unwrap", "Rolling", "WaitShirt", "Hold", "Done"};
// Shorter than this, a bandage shows nothing left to pull.
constexpr float DrawnLength = 1e-3f;

const engine::spline::SplineTube* Tube(const engine::GameObject& bandage) {
  return bandage.GetComponent<engine::spline::SplineTube>();
}

bool Drawn(const engine::GameObject& bandage) {
  const auto* tube = Tube(bandage);
  return tube && tube->VisibleLength() > DrawnLength;
}

// A point of the drawn part: `share` 0 at its one end, 1 at the other.
std::optional<engine::Vector3> DrawnPoint(const engine::GameObject& bandage, double share) {
  const auto* tube = Tube(bandage);
  const auto* path = tube ? tube->spline.Get() : nullptr;
  if (!path) return std::nullopt;
  return path->EvaluatePosition(tube->ClipFrom() + (tube->ClipTo() - tube->ClipFrom()) * share);
}
}  // namespace

PlasterPuzzlePlayer::PlasterPuzzlePlayer(Options options)
    : PhasedPlayer("PlasterPuzzlePlayer", Names::Root, Names::Camera, Phase::WaitReady, options.phaseTimeout,
                   PhaseNames),
      _options(options) {}

// Clearing _tapFrame matters because Play serves a running tap first; a tap left over from before
// would otherwise delay the new start.
void PlasterPuzzlePlayer::Restart(engine::World& world) {
  Enter(world, Phase::WaitReady);
  _tapped = nullptr;
  _tapFrame = -1;
  _taps = 0;
  _holds = 0;
  _lowerTapped = false;
  _pressTaken = false;
}

engine::GameObject* PlasterPuzzlePlayer::SeenBandage(bool lowest) const {
  const engine::GameObject* bandages = _view.Shown(Names::Bandages);
  const engine::Camera* camera = _view.Camera();
  if (!bandages || !camera) return nullptr;
  engine::GameObject* picked = nullptr;
  // The start value is the worst possible depth for the chosen direction, so the first drawn
  // bandage wins over it. Depth is the screen point's z, larger further from the eye: the top
  // bandage has the smallest, the lowest the largest.
  float pickedDepth = lowest ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  const engine::Transform& list = bandages->transform();
  for (int i = 0; i < list.childCount(); ++i) {
    engine::GameObject& bandage = list.GetChild(i)->gameObject();
    if (!bandage.activeInHierarchy() || !Drawn(bandage)) continue;
    const auto middle = DrawnPoint(bandage, 0.5);
    if (!middle) continue;
    const float depth = camera->WorldToScreenPoint(*middle).z;
    // The comparison is strict, so of two bandages at equal depth the earlier child stays picked.
    if (lowest ? depth > pickedDepth : depth < pickedDepth) {
      pickedDepth = depth;
      picked = &bandage;
    }
  }
  return picked;
}

std::optional<engine::Vector2> PlasterPuzzlePlayer::TouchPoint(engine::World& world, const engine::GameObject& bandage,
                                                               double share) const {
  const auto point = DrawnPoint(bandage, share);
  if (!point) return std::nullopt;
  return _view.See(world, *point);
}

bool PlasterPuzzlePlayer::Rolls(const engine::GameObject& bandage) const {
  // FindUnder takes a non-const object, hence the cast; nothing is changed here. The search also
  // finds an inactive roll, so its scale decides whether it counts as rolling.
  const engine::GameObject* roll = PlayerFinger::FindUnder(const_cast<engine::GameObject&>(bandage), Names::Roll);
  return roll && roll->transform().localScale().x > 0.01f;
}

// Counts calls while the finger is down. With tapFrames 3 the first call presses, the next two
// hold, and the fourth lifts and returns false, so Play goes on to the phase in that same call.
bool PlasterPuzzlePlayer::Tapping(engine::World& world) {
  if (_tapFrame < 0) return false;
  if (_tapFrame == 0) _finger.Press(world, _tapAt);
  if (++_tapFrame > _options.tapFrames) {
    _finger.Lift(world);
    _tapFrame = -1;
    return false;
  }
  return true;
}

void PlasterPuzzlePlayer::Unwrap(engine::World& world) {
  engine::GameObject* top = SeenBandage(false);
  // No bandage with a drawn length is left, or the list is not shown: the unwrapping is over.
  if (!top) {
    Enter(world, Phase::WaitShirt);
    return;
  }
  engine::GameObject* target = top;
  double share = 0.5;
  if (_options.tapLowerFirst && !_lowerTapped) {
    engine::GameObject* lowest = SeenBandage(true);
    if (lowest && lowest != top) {
      target = lowest;
      share = 0.05;  // its end, clear of the bandages over it
    }
    _lowerTapped = true;
  }
  const auto at = TouchPoint(world, *target, share);
  // The point is off screen or has no path; the phase stays, so the next call tries again.
  if (!at) return;
  _tapAt = *at;
  _tapFrame = 0;
  ++_taps;
  // A lower bandage is not watched for rolling: _tapped stays null, the phase stays Unwrap, and
  // once the tap is over the top bandage is tapped.
  _tapped = target == top ? top : nullptr;
  Tapping(world);
  if (_tapped) Enter(world, Phase::Rolling);
}

// One hold goes: hint shown, press, hint hides, hint shows again, lift. The lift returns at once,
// so the next press comes in a later call and the game gets a separate new touch.
void PlasterPuzzlePlayer::Hold(engine::World& world) {
  if (_view.Shown(Names::OldTshirt)) {
    _finger.Lift(world);
    Enter(world, Phase::Done);
    return;
  }
  const bool hint = _view.Shown(Names::HoldHint) != nullptr;
  if (_finger.Down()) {
    // The hint hides when the hold is taken and shows again when a new touch is wanted.
    if (!hint) {
      _pressTaken = true;
      return;
    }
    // If the hint never hid, the press was not taken; it is given up after responseSeconds and
    // tried again.
    if (_pressTaken || PhaseSeconds(world) > _options.responseSeconds) _finger.Lift(world);
    return;
  }
  if (!hint) return;
  _finger.Press(world, ThumbSpot(world));
  ++_holds;
  _pressTaken = false;
  Progress(world);
}

void PlasterPuzzlePlayer::Play(engine::World& world) {
  // The phase is already Rolling while the tap is still down, so this check keeps the roll from
  // being judged before the finger is up.
  if (Tapping(world)) return;
  switch (_phase) {
    case Phase::WaitReady: {
      // The game is ready to be tapped once its tap hints play.
      const engine::GameObject* bandages = _view.Shown(Names::Bandages);
      if (!bandages) return;
      const auto* hint = bandages->GetComponentInChildren<engine::ParticleSystem>();
      if (hint && hint->isPlaying()) Enter(world, Phase::Unwrap);
      return;
    }
    case Phase::Unwrap:
      Unwrap(world);
      return;
    case Phase::Rolling: {
      engine::GameObject* tapped = _tapped.Get();
      // The bandage is gone or fully rolled up, so the next one can be picked.
      if (!tapped || !Drawn(*tapped)) {
        Enter(world, Phase::Unwrap);
        return;
      }
      // No roll after a while: the tap came before the game took it.
      if (!Rolls(*tapped) && PhaseSeconds(world) > _options.responseSeconds) Enter(world, Phase::Unwrap);
      return;
    }
    case Phase::WaitShirt:
      if (_view.Shown(Names::HoldHint)) Enter(world, Phase::Hold);
      return;
    case Phase::Hold:
      Hold(world);
      return;
    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
