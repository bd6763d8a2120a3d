/*
 * Drives the three tools of the tattoo level in turn, one phase per tool, by steering the tool's
 * own screen position towards a goal chosen afresh each frame. Spray picks a foam point, Rub a
 * point on a row, and Erase a dark texel. The arrival of the next tool ends Spray and Rub, while
 * the eraser's disappearance ends Erase.
 */
#include "app/autoplay/TattooCleaningPlayer.h"

#include <limits>
#include <optional>
#include <string>

#include "minigames/tattoo_cleaning/TattooCleaningSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"

namespace clinic::autoplay {

namespace Names = MiniGames::TattooCleaning_Minigame::TattooCleaningNames;

namespace {
const Steering ToolSteering{0.3f, 18.0f, 8.0f};
constexpr float ResponseSeconds = 0.6f;

// A missing bubbles child, a missing particle system and a stopped one all count as not bubbling.
bool Bubbling(engine::GameObject& point) {
  engine::GameObject* bubbles = PlayerFinger::FindUnder(point, Names::Bubbles);
  const auto* particles = bubbles ? bubbles->GetComponent<engine::ParticleSystem>() : nullptr;
  return particles && particles->isPlaying();
}

// Ink is dark; the skin the laser leaves is light.
bool Inked(const engine::Color& c) { return c.r + c.g + c.b < 1.2f; }
}  // namespace

TattooCleaningPlayer::TattooCleaningPlayer(Options options)
    : PhasedPlayer("TattooCleaningPlayer", Names::Root, Names::Camera, Phase::WaitSpray, options.phaseTimeout),
      _options(options) {}

// The finger lifts before the phase changes, so the new tool gets a fresh press instead of a drag
// begun on the old one.
bool TattooCleaningPlayer::ArrivedFor(engine::World& world, std::string_view tool, Phase next) {
  if (!_view.Shown(tool)) return false;
  _finger.Lift(world);
  Enter(world, next);
  return true;
}

void TattooCleaningPlayer::Spray(engine::World& world) {
  if (ArrivedFor(world, Names::Hand, Phase::Rub)) return;
  const auto nozzle = _view.See(world, Names::Nozzle);
  if (!nozzle) return;
  std::optional<engine::Vector2> goal;
  float best = std::numeric_limits<float>::max();
  int bare = 0;
  for (engine::GameObject* point : _view.ShownStartingWith(Names::FoamPointPrefix)) {
    if (Bubbling(*point)) continue;
    // Counted before the screen check, so a bare point that cannot be seen still counts but never
    // becomes the goal.
    ++bare;
    const auto at = _view.See(world, point);
    if (at && glm::length(*at - *nozzle) < best) {
      best = glm::length(*at - *nozzle);
      goal = at;
    }
  }
  // A change in either direction counts as progress. The starting value -1 matches no count, so
  // the first look counts too.
  if (bare != _bare) Progress(world);
  _bare = bare;
  if (!goal) {
    _finger.Lift(world);  // every point bubbles: the hand comes next
    return;
  }
  PressAndSteer(world, Names::Nozzle, *goal, ToolSteering, ResponseSeconds);
}

void TattooCleaningPlayer::Rub(engine::World& world) {
  if (ArrivedFor(world, Names::Eraser, Phase::Erase)) return;
  const auto goal = _view.SurfacePoint(world, Names::Foam, RowPoint(Waypoint()));
  if (!goal) return;
  const bool reached = PressAndSteer(world, Names::Hand, *goal, ToolSteering, ResponseSeconds);
  if (reached) Progress(world);
  AdvanceWaypoint(world, reached, _options.waypointSeconds);
}

void TattooCleaningPlayer::Erase(engine::World& world) {
  const auto eraser = _view.See(world, Names::Eraser);
  if (!eraser) {
    // The eraser may not be visible yet when this phase starts; only its absence after a first
    // sighting means it has left.
    if (_eraserSeen) {
      _finger.Lift(world);
      Enter(world, Phase::Done);
    }
    return;
  }
  _eraserSeen = true;
  // Inked sums the channels: 0.3, 0.3, 0.3 gives 0.9 and is a target, while 0.8, 0.6, 0.5 gives
  // 1.9 and is passed over.
  const auto goal = _view.NearestTexel(world, _view.Shown(Names::Tattoo), *eraser, Inked);
  if (!goal) return;
  if (PressAndSteer(world, Names::Eraser, *goal, ToolSteering, ResponseSeconds)) Progress(world);
}

void TattooCleaningPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitSpray:
      if (_view.Settled(world, Names::Nozzle)) Enter(world, Phase::Spray);
      return;
    case Phase::Spray:
      Spray(world);
      return;
    case Phase::Rub:
      Rub(world);
      return;
    case Phase::Erase:
      Erase(world);
      return;
    case Phase::Done:
      return;
  }
}

void TattooCleaningPlayer::Restart(engine::World& world) {
  _eraserSeen = false;
  _bare = -1;
  Enter(world, Phase::WaitSpray);
}

}  // namespace clinic::autoplay
