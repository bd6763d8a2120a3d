#include "app/autoplay/EKGTestPlayer.h"

#include <string>

#include "minigames/ekg_test/EKGTestTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Game = MiniGames::EKGtest_Minigame::EKGtestScripts;
namespace Scene = Game::EKGTestScene;

namespace {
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
  if (!SeeCamera(world, Scene::Camera)) return;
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
  if (!IsDown()) {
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
  MoveBy(world, {engine::Clamp(d.x, -_options.maxStep, _options.maxStep),
                 engine::Clamp(d.y, -_options.maxStep, _options.maxStep)});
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
  if (IsDown()) {
    Lift(world);
    _frame = 0;
    return;
  }
  if (++_frame < _options.framesBetweenTaps) return;
  // On the running patient.
  engine::GameObject* patient = world.Find(Scene::Patient);
  if (const auto at = patient ? OnScreen(*patient) : std::nullopt) Press(world, *at);
}

}  // namespace clinic::autoplay
