/*
 * Plays the tonsil level in two active parts, each driven by what the animators and rings show.
 * Swipe repeats a press, a straight downward drag and a lift until the stick plays its exit. Burn
 * then steers the beam's end to the nearest whole stone, stands still while a ring shows, and ends
 * when NextStone finds no target.
 */
#include "app/autoplay/TonsilRemoverPlayer.h"

#include <limits>
#include <string>

#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::TonsilRemover_Minigame::TonsilRemoverNames;
namespace Clips = MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts::TonsilRemoverClips;

namespace {
const Steering BeamSteering{0.3f, 16.0f, 10.0f};
constexpr float ResponseSeconds = 0.5f;
// Frames on a stone without its ring before the beam looks round it.
constexpr int SearchAfterFrames = 10;
}  // namespace

TonsilRemoverPlayer::TonsilRemoverPlayer(Options options)
    : PhasedPlayer("TonsilRemoverPlayer", Names::Root, Names::Camera, Phase::WaitStick, options.phaseTimeout),
      _options(options) {}

bool TonsilRemoverPlayer::Exploded(const engine::GameObject& stone) const {
  return _view.ShowsState(stone.name(), Clips::RockExploding);
}

bool TonsilRemoverPlayer::Burning() const { return !_view.ShownStartingWith(Names::BurnRing).empty(); }

int TonsilRemoverPlayer::Whole() const {
  int whole = 0;
  for (engine::GameObject* stone : _view.ShownStartingWith(Names::StonePrefix)) whole += Exploded(*stone) ? 0 : 1;
  return whole;
}

// Distance is measured on screen from the beam's end, not from the finger. Stones that are
// exploding or have no screen position are passed over.
std::optional<engine::Vector2> TonsilRemoverPlayer::NextStone(engine::World& world, engine::Vector2 beamEnd) const {
  std::optional<engine::Vector2> nearest;
  float best = std::numeric_limits<float>::max();
  for (engine::GameObject* stone : _view.ShownStartingWith(Names::StonePrefix)) {
    if (Exploded(*stone)) continue;
    const auto at = _view.See(world, stone);
    if (!at) continue;
    const float d = glm::length(*at - beamEnd);
    if (d < best) {
      best = d;
      nearest = at;
    }
  }
  return nearest;
}

void TonsilRemoverPlayer::Swipe(engine::World& world) {
  if (_view.ShowsState(Names::Stick, Clips::StickExit)) {
    _finger.Lift(world);
    Enter(world, Phase::Burn);
    return;
  }
  if (!_finger.Down()) {
    // Starts above the thumb spot by the full length of the stroke: 20 pixels times 30 frames is
    // 600, so the 30 moves end at the thumb spot. The next call lifts, and the one after presses
    // again.
    _finger.Press(world, ThumbSpot(world) + engine::Vector2{0.0f, _options.swipePixels * _options.swipeFrames});
    _frames = 0;
  } else if (++_frames <= _options.swipeFrames) {
    _finger.MoveBy(world, {0.0f, -_options.swipePixels});
  } else {
    _finger.Lift(world);
    Progress(world);
  }
}

void TonsilRemoverPlayer::Burn(engine::World& world) {
  const int whole = Whole();
  // Any change in the count is progress; the -1 set by Restart makes the first count differ as
  // well.
  if (whole != _whole) Progress(world);
  _whole = whole;
  const auto beamEnd = _view.See(world, Names::BeamEnd);
  if (!beamEnd) return;  // the laser is not in yet
  // A ring shows: the beam is on a stone; hold still until it has burnt through.
  if (Burning()) {
    // Clearing the count makes the next approach aim straight at a stone instead of resuming the
    // search offsets.
    _onStoneFrames = 0;
    return;
  }
  const auto stone = NextStone(world, *beamEnd);
  if (!stone) {
    _finger.Lift(world);
    Enter(world, Phase::Done);
    return;
  }
  engine::Vector2 goal = *stone;
  // With a threshold of 10, counts up to 10 aim at the stone itself, 11 to 19 use sweep point 1,
  // 20 to 29 use point 2, and so on, each scaled by searchPixels.
  if (_onStoneFrames > SearchAfterFrames)
    goal += SweepPoint(_onStoneFrames / SearchAfterFrames, 3) * _options.searchPixels;
  // Counting starts when the beam first reaches the goal. From then on it continues even when the
  // goal is not reached, because each new search offset moves the goal away from the beam.
  if (PressAndSteer(world, Names::BeamEnd, goal, BeamSteering, ResponseSeconds) || _onStoneFrames > 0) ++_onStoneFrames;
}

void TonsilRemoverPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitStick:
      // The depressor takes swipes once it has moved into the mouth.
      if (_view.ShowsState(Names::Stick, Clips::StickMovement)) Enter(world, Phase::Swipe);
      return;
    case Phase::Swipe:
      Swipe(world);
      return;
    case Phase::Burn:
      Burn(world);
      return;
    case Phase::Done:
      return;
  }
}

void TonsilRemoverPlayer::Restart(engine::World& world) {
  _whole = -1;
  Enter(world, Phase::WaitStick);
}

}  // namespace clinic::autoplay
