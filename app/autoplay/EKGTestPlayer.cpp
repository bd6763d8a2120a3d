#include "app/autoplay/EKGTestPlayer.h"

#include <string>

#include "minigames/ekg_test/EKGTestTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace clinic::autoplay {

namespace Game = MiniGames::EKGtest_Minigame::EKGtestScripts;
namespace Scene = Game::EKGTestScene;

namespace {
constexpr int Finger = 0;
constexpr Game::ElectrodeColor Colors[] = {Game::ElectrodeColor::Red,    Game::ElectrodeColor::Blue,
                                           Game::ElectrodeColor::Green,  Game::ElectrodeColor::Yellow,
                                           Game::ElectrodeColor::Purple, Game::ElectrodeColor::Orange};
// The colour an electrode shows, read from its name.
Game::ElectrodeColor FindColor(const engine::GameObject& electrode) {
  for (Game::ElectrodeColor color : Colors)
    if (electrode.name() == Scene::ElectrodeName(color)) return color;
  return Game::ElectrodeColor::Red;
}
}  // namespace

void EKGTestPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!_camera) {
    engine::GameObject* cameraObject = world.Find(Scene::Camera);
    _camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!_camera) return;
  }
  if (_phase == Phase::Electrodes)
    PlayElectrodes(world);
  else
    PlayTaps(world);
}

void EKGTestPlayer::PlayElectrodes(engine::World& world) {
  if (world.Find(Scene::TapPrompt)) {
    Lift(world);
    _phase = Phase::Taps;
    return;
  }
  engine::GameObject* held = _held.Get();
  // Snapped on: it no longer hangs free.
  if (held && held->layer() != Game::FreeElectrodeLayer) {
    Lift(world);
    _held.Reset();
    return;
  }
  if (!_down) {
    for (Game::ElectrodeColor color : Colors) {
      engine::GameObject* electrode = world.Find(Scene::ElectrodeName(color));
      if (!electrode || electrode->layer() != Game::FreeElectrodeLayer) continue;
      if (const auto at = OnScreen(*electrode)) {
        Press(world, *at);
        _held = electrode;
        _frame = 0;
      }
      return;
    }
    return;
  }
  engine::GameObject* point = held ? world.Find(Scene::PointName(FindColor(*held))) : nullptr;
  const auto from = held ? OnScreen(*held) : std::nullopt;
  const auto to = point ? OnScreen(*point) : std::nullopt;
  if (!from || !to || ++_frame > _options.giveUpFrames) {
    Lift(world);
    return;
  }
  const engine::Vector2 d = (*to - *from) * _options.steerShare;
  _finger += engine::Vector2(engine::Clamp(d.x, -_options.maxStep, _options.maxStep),
                             engine::Clamp(d.y, -_options.maxStep, _options.maxStep));
  world.Get<engine::InputSystem>().TouchMove(Finger, _finger);
}

void EKGTestPlayer::PlayTaps(engine::World& world) {
  if (!world.Find(Scene::TapPrompt)) {
    if (_sawPrompt) {
      Lift(world);
      _phase = Phase::Done;
    }
    return;
  }
  _sawPrompt = true;
  if (_down) {
    Lift(world);
    _frame = 0;
    return;
  }
  if (++_frame < _options.framesBetweenTaps) return;
  // On the running patient.
  engine::GameObject* patient = world.Find(Scene::Patient);
  if (const auto at = patient ? OnScreen(*patient) : std::nullopt) Press(world, *at);
}

std::optional<engine::Vector2> EKGTestPlayer::OnScreen(const engine::GameObject& object) const {
  engine::Camera* camera = _camera.Get();
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(object.transform().position());
  if (screen.z <= 0) return std::nullopt;
  return engine::Vector2(screen.x, screen.y);
}

void EKGTestPlayer::Press(engine::World& world, engine::Vector2 at) {
  _finger = at;
  world.Get<engine::InputSystem>().TouchDown(Finger, at);
  _down = true;
}

void EKGTestPlayer::Lift(engine::World& world) {
  if (!_down) return;
  world.Get<engine::InputSystem>().TouchUp(Finger, _finger);
  _down = false;
}

}  // namespace clinic::autoplay
