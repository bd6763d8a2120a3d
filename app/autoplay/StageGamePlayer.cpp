/*
 * Runs a scripted player one frame at a time: Step looks for the game's scene, checks the phase
 * clock, then hands the frame to the derived Play. When a different root object turns up, FindGame
 * starts play over before Play sees it. Derived players restart the clock with NextPhase and end
 * with Finish, after which Step does nothing. The clocks read unscaled time, so slowing game time
 * does not stretch a timeout.
 */
#include "app/autoplay/StageGamePlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Camera.h"

namespace clinic::autoplay {

void StageGamePlayer::Step(engine::World& world) {
  if (_done || !FindGame(world)) return;
  if (PhaseSeconds(world) > _phaseTimeout) {
    engine::Debug::LogWarningFormat("{} player: no progress in phase {} for {} s, giving up", _rootName, PhaseText(),
                                    _phaseTimeout);
    _gaveUp = true;
    Finish(world);
    return;
  }
  Play(world);
}

// The root is compared with the one remembered, so the camera lookup, the start count and Restart
// run once per new scene, not each frame.
bool StageGamePlayer::FindGame(engine::World& world) {
  engine::GameObject* root = world.Find(_rootName);
  if (!root) {
    if (_game) _finger.Lift(world);
    return false;
  }
  if (_game.Get() == root) return static_cast<bool>(_camera);
  _finger.Lift(world);
  _game = root;
  engine::Transform* camera = root->transform().Find(_cameraName);
  _camera = camera ? camera->gameObject().GetComponent<engine::Camera>() : nullptr;
  ++_starts;
  Restart();
  NextPhase(world);
  return static_cast<bool>(_camera);
}

bool StageGamePlayer::PressAndSteer(engine::World& world, std::string_view tool, engine::Vector2 goal,
                                    const ScreenFinger::Steering& steering, float responseSeconds) {
  const auto at = Seen(world, tool);
  if (!at) return false;
  const double now = world.Time().unscaledTime;
  if (!_finger.IsDown()) {
    _finger.Press(world, PressSpot(world));
    _toolAtPress = *at;
    _pressedAt = now;
    _responding = false;
    return false;
  }
  // Steering goes on during the wait, since only a moving finger can show that the tool follows.
  // With responseSeconds 0.5, a press at 10.0 whose tool has moved 1 pixel by 10.6 is lifted.
  if (!_responding) {
    if (glm::length(*at - _toolAtPress) > 2.0f) {
      _responding = true;
    } else if (now - _pressedAt > responseSeconds) {
      _finger.Lift(world);  // not in play yet: pressed again next frame
      return false;
    }
  }
  return _finger.Steer(world, *at, goal, steering);
}

std::optional<engine::Vector2> StageGamePlayer::SurfacePoint(engine::World& world, std::string_view surface,
                                                             engine::Vector2 share) const {
  const engine::GameObject* object = world.Find(surface);
  const auto* painted = object ? object->GetComponent<engine::paint::PaintSurface>() : nullptr;
  if (!painted) return std::nullopt;
  return OnScreen(world, Camera(),
                  object->transform().TransformPoint({share.x * painted->size.x, share.y * painted->size.y, 0}));
}

// The count is neither capped nor wrapped here, so a caller that indexes Rows with it must stop at
// its 10 entries.
void StageGamePlayer::AdvanceWaypoint(engine::World& world, bool reached, float seconds) {
  const double now = world.Time().unscaledTime;
  if (!reached && now - _waypointSince <= seconds) return;
  ++_waypoint;
  _waypointSince = now;
}

void StageGamePlayer::ResetWaypoints(engine::World& world) {
  _waypoint = 0;
  _waypointSince = world.Time().unscaledTime;
}

void StageGamePlayer::NextPhase(engine::World& world) { _phaseStart = world.Time().unscaledTime; }

double StageGamePlayer::PhaseSeconds(engine::World& world) const { return world.Time().unscaledTime - _phaseStart; }

// The finger is lifted here because Step returns early once _done is set.
void StageGamePlayer::Finish(engine::World& world) {
  _finger.Lift(world);
  _done = true;
}

}  // namespace clinic::autoplay
