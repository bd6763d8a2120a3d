#include "app/autoplay/PlasterRemovalPlayer.h"

#include <algorithm>
#include <limits>

#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::PlasterRemoval_Minigame::PlasterRemovalNames;

PlasterRemovalPlayer::PlasterRemovalPlayer(Options options)
    : PhasedPlayer("PlasterRemovalPlayer", Names::Root, Names::Camera, Phase::WaitSaw, options.phaseTimeout),
      _options(options) {}

std::vector<engine::GameObject*> PlasterRemovalPlayer::Marks() const {
  std::vector<engine::GameObject*> marks;
  for (engine::GameObject* point : _view.ShownStartingWith(Names::CutPoint)) {
    const auto* marker = point->GetComponent<engine::MeshRenderer>();
    if (marker && marker->enabled()) marks.push_back(point);
  }
  return marks;
}

bool PlasterRemovalPlayer::Skipped(const engine::GameObject* mark) const {
  return std::any_of(_skipped.begin(), _skipped.end(), [&](const auto& s) { return s.Get() == mark; });
}

void PlasterRemovalPlayer::WatchProgress(engine::World& world) {
  // A mark gone is progress, and the marks passed over may be in reach now.
  const std::size_t shown = Marks().size();
  if (shown < _marksShown) {
    Progress(world);
    _skipped.clear();
  }
  _marksShown = shown;
}

void PlasterRemovalPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitSaw:
      if (!_view.Settled(world, Names::Saw) || Marks().empty()) return;
      _finger.Press(world, _view.ReachableNear(world, PlayerFinger::ClearSpot(world)));
      _goal = nullptr;
      Enter(world, Phase::Saw);
      return;
    case Phase::Saw:
      PlaySaw(world);
      return;
    case Phase::WaitHammer:
      if (!_view.Settled(world, Names::HammerView)) return;
      _pieces.Clear();
      if (engine::GameObject* root = _view.Root()) _pieces.Note(world, _view, *root, Names::PlasterPiece);
      _finger.Press(world, _view.ReachableNear(world, PlayerFinger::ClearSpot(world)));
      Enter(world, Phase::Hammer);
      return;
    case Phase::Hammer:
      PlayHammer(world);
      return;
    case Phase::Done:
      return;
  }
}

void PlasterRemovalPlayer::PlaySaw(engine::World& world) {
  const std::vector<engine::GameObject*> marks = Marks();
  const auto saw = _view.See(world, Names::Saw);
  if (marks.empty() || !saw) {
    _finger.Lift(world);
    Enter(world, Phase::WaitHammer);
    return;
  }
  if (_liftedForPress) {
    // One frame up, so the next touch is a new press.
    _finger.Press(world, _view.ReachableNear(world, PlayerFinger::ClearSpot(world)));
    _liftedForPress = false;
    return;
  }
  const double now = world.Time().unscaledTime;
  engine::GameObject* goal = _goal.Get();
  const bool goalShown = goal && std::find(marks.begin(), marks.end(), goal) != marks.end();
  if (!goalShown) {
    // The nearest mark on screen not passed over yet (all again once every one was).
    goal = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* mark : marks) {
      const auto at = _view.See(world, mark);
      if (!at || Skipped(mark)) continue;
      const float d = glm::length(*at - *saw);
      if (d < best) best = d, goal = mark;
    }
    if (!goal) {
      _skipped.clear();
      return;
    }
    _goal = goal;
    _goalSince = now;
    _onGoalSince = -1;
    _pressedAgain = false;
  }
  const auto at = _view.See(world, goal);
  if (!at) return;
  if (!_finger.Steer(world, *saw, *at)) {
    _onGoalSince = -1;
    if (now - _goalSince > _options.reachMarkSeconds) {
      _skipped.emplace_back(goal);
      _goal = nullptr;
    }
    return;
  }
  if (_onGoalSince < 0) _onGoalSince = now;
  if (now - _onGoalSince < _options.holdOnMarkSeconds) return;
  if (!_pressedAgain) {
    // On the mark and nothing cut: the saw is not running; a new touch runs it.
    _finger.Lift(world);
    _liftedForPress = true;
    _pressedAgain = true;
    _onGoalSince = -1;
    return;
  }
  // Pressed again and still not cut: this mark's area is not the one being cut.
  _skipped.emplace_back(goal);
  _goal = nullptr;
}

void PlasterRemovalPlayer::PlayHammer(engine::World& world) {
  const auto head = _view.See(world, Names::HammerHead);
  if (!head) return;
  const auto piece = _pieces.Nearest(world, _view, *head);
  if (!piece) {
    _finger.Lift(world);
    Enter(world, Phase::Done);
    return;
  }
  // The finger stays down: the hammer swings again and again.
  _finger.Steer(world, *head, *piece);
}

void PlasterRemovalPlayer::Restart(engine::World& world) {
  _goal = nullptr;
  _skipped.clear();
  _liftedForPress = false;
  _marksShown = 0;
  _pieces.Clear();
  Enter(world, Phase::WaitSaw);
}

}  // namespace clinic::autoplay
