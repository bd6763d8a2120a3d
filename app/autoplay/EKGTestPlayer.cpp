/*
 * Sweeps each free electrode over the patient until its own rotation shows that it has turned,
 * then hands over to prompted taps. PlayElectrodes goes through one cycle per electrode: press,
 * check that it follows the finger, steer along waypoints, lift. The weak _held links these calls,
 * and _heldFrom, _following and _frame belong to the current press and are set again at the next
 * one.
 */
#include "app/autoplay/EKGTestPlayer.h"

#include <cmath>
#include <string>

#include "minigames/ekg_test/EKGTestTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Game = MiniGames::EKGtest_Minigame::EKGtestScripts;
namespace Scene = Game::EKGTestScene;

namespace {
constexpr Game::ElectrodeColor Colors[] = {Game::ElectrodeColor::Red,    Game::ElectrodeColor::Blue,
                                           Game::ElectrodeColor::Green,  Game::ElectrodeColor::Yellow,
                                           Game::ElectrodeColor::Purple, Game::ElectrodeColor::Orange};
// Turned further than this from hanging, an electrode lies on the chest.
constexpr float TurnedDegrees = 90.0f;
}  // namespace

EKGTestPlayer::EKGTestPlayer(Options options)
    : PhasedPlayer("EKGTestPlayer", Scene::Root, Scene::Camera, Phase::Electrodes, options.phaseTimeout),
      _options(options) {}

void EKGTestPlayer::Restart(engine::World& world) {
  _held.Reset();
  _frame = 0;
  Enter(world, Phase::Electrodes);
}

void EKGTestPlayer::Play(engine::World& world) {
  if (_phase == Phase::Electrodes)
    PlayElectrodes(world);
  else
    PlayTaps(world);
}

bool EKGTestPlayer::TurnedOver(const engine::GameObject& electrode) {
  const float z = electrode.transform().eulerAngles().z;
  // The angle is folded to the shorter way round: 350 counts as 10 and stays free, 200 counts as
  // 160 and is turned over.
  return std::min(z, 360.0f - z) > TurnedDegrees;
}

void EKGTestPlayer::PlayElectrodes(engine::World& world) {
  if (_view.Shown(Scene::TapPrompt)) {
    _finger.Lift(world);
    Enter(world, Phase::Taps);
    return;
  }
  engine::GameObject* held = _held.Get();
  // Tested before any steering, so the finger lifts at the spot where the electrode turned and
  // does not drag it on.
  if (held && TurnedOver(*held)) {
    _finger.Lift(world);
    _held.Reset();
    Progress(world);  // one more on the chest
    return;
  }
  if (!_finger.Down()) {
    for (Game::ElectrodeColor color : Colors) {
      engine::GameObject* electrode = _view.Shown(Scene::ElectrodeName(color));
      // Electrodes already on the chest are skipped, so the first free one in the order of Colors
      // is taken.
      if (!electrode || TurnedOver(*electrode)) continue;
      if (const auto at = _view.See(world, electrode)) {
        _finger.Press(world, *at);
        _held = electrode;
        _heldFrom = *at;
        _following = false;
        _frame = 0;
        ResetWaypoints(world);
      }
      // Leaves even when nothing was pressed: a free electrode that can't be seen yet is waited
      // for, and the next colour is not tried instead.
      return;
    }
    return;
  }
  const auto from = _view.See(world, held);
  const auto patient = _view.See(world, Scene::Patient);
  if (!from || !patient) {
    _finger.Lift(world);
    return;
  }
  // Once the electrode has moved more than 2 from where it was pressed, this stays true for the
  // whole hold, so a later standstill no longer counts as not taken.
  _following = _following || glm::length(*from - _heldFrom) > 2.0f;
  if (!_following && ++_frame > _options.followFrames) {
    _finger.Lift(world);  // not taken: pressed again
    return;
  }
  // Row by row over the chest until it takes the electrode.
  const float reach = _options.searchReach * static_cast<float>(world.Get<engine::ScreenState>().width());
  // The screen's width sets the reach in both directions: at 1000 wide and the default 0.3, the
  // sweep is scaled by 300.
  const engine::Vector2 goal = *patient + SweepPoint(Waypoint(), _options.searchRows) * reach;
  const bool there = _finger.Steer(world, *from, goal, {_options.steerShare, _options.maxStep, _options.maxStep});
  AdvanceWaypoint(world, there, _options.searchLegSeconds);
}

void EKGTestPlayer::PlayTaps(engine::World& world) {
  // On the running patient.
  if (TapWhilePrompted(world, _view.Shown(Scene::TapPrompt), _view.See(world, Scene::Patient),
                       _options.framesBetweenTaps))
    Enter(world, Phase::Done);
}

}  // namespace clinic::autoplay
