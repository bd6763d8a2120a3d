#include "app/autoplay/StageGamePlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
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

void StageGamePlayer::NextPhase(engine::World& world) { _phaseStart = world.Time().unscaledTime; }

double StageGamePlayer::PhaseSeconds(engine::World& world) const { return world.Time().unscaledTime - _phaseStart; }

void StageGamePlayer::Finish(engine::World& world) {
  _finger.Lift(world);
  _done = true;
}

}  // namespace clinic::autoplay
