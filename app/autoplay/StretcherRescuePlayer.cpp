/*
 * Solves the puzzle by tapping one stretcher at a time and comparing its position before and
 * after. Look waits for stillness and picks a target through NextToMove, Tap records it and
 * presses, and WaitStill decides whether it moved. Those that did not are kept in _stuck, which
 * steers the next choice and is emptied as soon as a tapped one moves. A main stretcher that stays
 * put leads to WaitDoctor instead.
 */
#include "app/autoplay/StretcherRescuePlayer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "minigames/stretcher_rescue/StretcherRescueSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::StretcherRescue_Minigame::StretcherRescueNames;

namespace {

constexpr std::string_view PhaseNames[] = {"Look", "Down", "Up", "WaitStill", "WaitDoctor", "Done"};
// World units; a tapped stretcher that ends up no farther than this from where it was has only
// shaken.
constexpr float MovedUnits = 0.05f;

// Ranges that merely touch do not overlap: 0 to 1 and 1 to 2 give false.
bool Overlap(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }

}  // namespace

StretcherRescuePlayer::StretcherRescuePlayer(Options options)
    : PhasedPlayer("StretcherRescuePlayer", Names::Root, Names::Camera, Phase::Look, options.phaseTimeout, PhaseNames),
      _options(options) {}

// The main stretcher comes first when it is shown and has a model, which NextToMove relies on and
// checks by name. The footprint is the model's position plus and minus half its scale, so it takes
// no account of rotation.
std::vector<StretcherRescuePlayer::Footprint> StretcherRescuePlayer::Stretchers() const {
  std::vector<Footprint> all;
  // The main stretcher first, then the others as the room shows them.
  std::vector<engine::GameObject*> shown;
  if (engine::GameObject* main = _view.Shown(Names::MainStretcher)) shown.push_back(main);
  for (engine::GameObject* other : _view.ShownStartingWith(Names::StretcherPrefix)) shown.push_back(other);
  for (engine::GameObject* stretcher : shown) {
    const engine::GameObject* model = PlayerFinger::FindUnder(*stretcher, Names::Model);
    if (!model) continue;
    const engine::Vector3 at = model->transform().position();
    const engine::Vector3 half = model->transform().lossyScale() / 2.0f;
    all.push_back({stretcher, at.x - half.x, at.x + half.x, at.z - half.z, at.z + half.z});
  }
  return all;
}

// Compares with the previous call, so it should run once a frame. Positions are matched by index,
// so a change in number or order can also read as movement. A stretcher off screen counts as
// standing at zero.
bool StretcherRescuePlayer::AllStill(engine::World& world) {
  std::vector<engine::Vector2> seen;
  for (const Footprint& f : Stretchers()) seen.push_back(_view.See(world, f.stretcher).value_or(engine::Vector2{}));
  const bool same = seen.size() == _lastSeen.size() &&
                    std::equal(seen.begin(), seen.end(), _lastSeen.begin(),
                               [](engine::Vector2 a, engine::Vector2 b) { return glm::length(a - b) < 0.5f; });
  _stillFrames = same ? _stillFrames + 1 : 0;
  _lastSeen = std::move(seen);
  return _stillFrames >= _options.stillFrames;
}

// Returns the main stretcher itself when its way is clear. Null means the main one or the exit is
// not shown, or that the way is blocked and all the others are stuck.
engine::GameObject* StretcherRescuePlayer::NextToMove(const std::vector<Footprint>& all) const {
  const engine::GameObject* exit = _view.Shown(Names::Exit);
  if (all.empty() || !exit || all.front().stretcher->name() != Names::MainStretcher) return nullptr;
  const Footprint& main = all.front();
  const float exitZ = exit->transform().position().z;
  auto stuck = [this](const engine::GameObject* s) {
    return std::any_of(_stuck.begin(), _stuck.end(), [s](const auto& w) { return w.Get() == s; });
  };
  // In the way: across the main stretcher's lane between its head and the exit, nearest first.
  std::vector<const Footprint*> blockers;
  // With the main one spanning x -1 to 1, its head at z 2 and the exit at 10, a stretcher at x 0.5
  // to 2.5 and z 4 to 6 is in the way; one at x 1 to 3 is not.
  for (std::size_t i = 1; i < all.size(); ++i)
    if (Overlap(all[i].x0, all[i].x1, main.x0, main.x1) && Overlap(all[i].z0, all[i].z1, main.z1, exitZ))
      blockers.push_back(&all[i]);
  if (blockers.empty()) return main.stretcher;
  std::sort(blockers.begin(), blockers.end(), [](const Footprint* a, const Footprint* b) { return a->z0 < b->z0; });
  for (const Footprint* b : blockers)
    if (!stuck(b->stretcher)) return b->stretcher;
  // Every one in the way only shakes: move the ones round them.
  for (std::size_t i = 1; i < all.size(); ++i)
    if (!stuck(all[i].stretcher)) return all[i].stretcher;
  return nullptr;
}

// If the stretcher cannot be seen or reached nothing changes, and Look tries again. The position
// is stored before the press because WaitStill measures movement from it.
void StretcherRescuePlayer::Tap(engine::World& world, engine::GameObject& stretcher) {
  const auto at = _view.See(world, &stretcher);
  if (!at || !_view.Reaches(*at)) return;
  _tapped = &stretcher;
  _tappedAt = stretcher.transform().position();
  _tappedMain = stretcher.name() == Names::MainStretcher;
  _finger.Press(world, *at);
  ++_taps;
  Enter(world, Phase::Down);
}

void StretcherRescuePlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::Look: {
      if (!AllStill(world)) return;
      const std::vector<Footprint> all = Stretchers();
      engine::GameObject* next = NextToMove(all);
      if (!next) {
        _stuck.clear();  // round again
        return;
      }
      Tap(world, *next);
      return;
    }

    case Phase::Down:
    case Phase::Up:
      TapSteps(world, Phase::Down, Phase::Up, Phase::WaitStill, _options.downFrames, _options.upFrames);
      return;

    case Phase::WaitStill: {
      if (!AllStill(world)) return;
      engine::GameObject* tapped = _tapped.Get();
      const bool moved = tapped && engine::Distance(tapped->transform().position(), _tappedAt) > MovedUnits;
      // Any movement may have made room for the others, so all of them become worth tapping again.
      // A stretcher that no longer exists counts as neither moved nor stuck.
      if (moved) {
        _stuck.clear();
        Progress(world);
      } else if (tapped) {
        _stuck.emplace_back(tapped);
      }
      Enter(world, _tappedMain && !moved ? Phase::WaitDoctor : Phase::Look);
      return;
    }

    case Phase::WaitDoctor:
      if (_view.ShowsState(Names::Doctor, "PullTrigger")) {
        Enter(world, Phase::Done);
      } else if (PhaseSeconds(world) > _options.doctorWait) {
        Enter(world, Phase::Look);
      }
      return;

    case Phase::Done:
      return;
  }
}

// Emptying _lastSeen keeps the new scene from being compared with the old one. Taps() therefore
// counts from the latest restart only.
void StretcherRescuePlayer::Restart(engine::World& world) {
  _lastSeen.clear();
  _stillFrames = 0;
  _tapped = nullptr;
  _tappedMain = false;
  _stuck.clear();
  _taps = 0;
  Enter(world, Phase::Look);
}

}  // namespace clinic::autoplay
