/*
 * Moves through its phases one step per call of Play, working first the glass and then the comb.
 * Both working phases take the same path: NearestLouse picks a target among the children of the
 * lice object, and Work steers the held tool there or backs off when hovering brings nothing. With
 * no target left, the finger lifts and the next phase waits. WatchProgress counts the remaining
 * lice separately, so that a change in their number keeps the phase from timing out.
 */
#include "app/autoplay/HeadLousePlayer.h"

#include <limits>
#include <string>

#include "minigames/head_louse/HeadLouseSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::HeadLouse_Minigame::HeadLouseNames;

namespace {

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Spotted lice show their small self; lice still in the hair show their big one.
bool Unspotted(engine::GameObject& louse) {
  // Both tests are needed: a louse showing both selves is already spotted, so the glass passes it
  // by, yet InTheHair still accepts it for the comb.
  return Shown(PlayerFinger::FindUnder(louse, Names::BigLouse)) &&
         !Shown(PlayerFinger::FindUnder(louse, Names::SmallLouse));
}
bool InTheHair(engine::GameObject& louse) { return Shown(PlayerFinger::FindUnder(louse, Names::BigLouse)); }

}  // namespace

HeadLousePlayer::HeadLousePlayer(Options options)
    : PhasedPlayer("HeadLousePlayer", Names::Root, Names::Camera, Phase::WaitGlass, options.phaseTimeout),
      _options(options) {}

template <typename Pred>
std::optional<engine::Vector2> HeadLousePlayer::NearestLouse(engine::World& world, engine::Vector2 tool,
                                                             Pred wanted) const {
  engine::GameObject* lice = _view.Object(Names::Lice);
  if (!lice) return std::nullopt;
  std::optional<engine::Vector2> nearest;
  float best = std::numeric_limits<float>::max();
  engine::Transform& t = lice->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& louse = t.GetChild(i)->gameObject();
    // A wanted louse that is out of view is skipped, so an empty result means that none can be
    // seen. LiceLeft counts without that test and may still be above zero.
    if (!wanted(louse)) continue;
    const auto at = _view.See(world, &louse);
    if (!at) continue;
    const float d = glm::length(*at - tool);
    if (d < best) {
      best = d;
      nearest = at;
    }
  }
  return nearest;
}

int HeadLousePlayer::LiceLeft(bool comb) const {
  engine::GameObject* lice = _view.Object(Names::Lice);
  if (!lice) return 0;
  int left = 0;
  engine::Transform& t = lice->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& louse = t.GetChild(i)->gameObject();
    left += (comb ? InTheHair(louse) : Unspotted(louse)) ? 1 : 0;
  }
  return left;
}

void HeadLousePlayer::Work(engine::World& world, engine::Vector2 tool, std::optional<engine::Vector2> goal) {
  if (!goal) return;
  // A detour runs its full length before the louse is steered for again, and it heads for the
  // point fixed at its start even if the nearest louse changes meanwhile.
  if (_detouring > 0) {
    --_detouring;
    _finger.Steer(world, tool, _detourGoal);
    return;
  }
  if (!_finger.Steer(world, tool, *goal)) {
    _hovering = 0;
    return;
  }
  // On the louse and nothing happens: it was reached before the tool could take it.
  if (++_hovering < _options.hoverFrames) return;
  // With the default options, the 30th hovering frame in a row starts a detour of 15 frames. For a
  // louse at (400, 600) the tool heads for (400, 450), then returns and has to hover another 30
  // frames before it backs off again.
  _hovering = 0;
  _detouring = _options.detourFrames;
  _detourGoal = *goal + _options.detour;
}

void HeadLousePlayer::WatchProgress(engine::World& world) {
  const bool combing = _phase == Phase::Comb || _phase == Phase::WaitComb;
  // No count equals the -1 set by Restart, so the first look counts as progress. From WaitComb on,
  // lice in the hair are counted instead of unspotted ones, and a number that differs because of
  // this counts as well.
  if (const int left = LiceLeft(combing); left != _left) {
    _left = left;
    Progress(world);
  }
}

void HeadLousePlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitGlass:
      if (!_view.Settled(world, Names::Glass)) return;
      // The tools follow drags from anywhere: the finger works them from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Magnify);
      return;

    case Phase::Magnify: {
      const auto glass = _view.See(world, Names::Glass);
      if (!glass) return;
      const auto louse = NearestLouse(world, *glass, Unspotted);
      if (!louse) {
        _finger.Lift(world);
        Enter(world, Phase::WaitComb);
        return;
      }
      Work(world, *glass, louse);
      return;
    }

    case Phase::WaitComb: {
      // The comb takes lice once its bar has come up.
      const engine::GameObject* bar = _view.Object(Names::CombBar);
      // The scale is the one in the world, so a parent shrunk to nothing also keeps the bar from
      // counting as up.
      if (!bar || bar->transform().lossyScale().x <= 0.0f || !_view.Settled(world, Names::CombTeeth)) return;
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Comb);
      return;
    }

    case Phase::Comb: {
      const auto teeth = _view.See(world, Names::CombTeeth);
      if (!teeth) return;
      const auto louse = NearestLouse(world, *teeth, InTheHair);
      if (!louse) {
        _finger.Lift(world);
        Enter(world, Phase::WaitLeave);
        return;
      }
      Work(world, *teeth, louse);
      return;
    }

    case Phase::WaitLeave:
      // The comb shows its catch and leaves.
      if (!_view.See(world, Names::CombPivot)) Enter(world, Phase::Done);
      return;

    case Phase::Done:
      return;
  }
}

void HeadLousePlayer::Restart(engine::World& world) {
  _left = -1;
  Enter(world, Phase::WaitGlass);
}

void HeadLousePlayer::Enter(engine::World& world, Phase phase) {
  // Both counts belong to the tool in hand. Left over from the glass, they could send the comb off
  // on a detour towards an old point.
  _hovering = 0;
  _detouring = 0;
  PhasedPlayer::Enter(world, phase);
}

}  // namespace clinic::autoplay
