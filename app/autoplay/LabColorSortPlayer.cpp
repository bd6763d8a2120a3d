/*
 * Sorts coloured liquids by reading the rack from the screen, planning the pours and making only
 * the first before looking again. Play runs one phase per call: WaitRack records where the tubes
 * rest, Think reads and plans, two taps with a wait between them lift and pour, and WaitPour leads
 * back to Think. Tube indices mean the same thing in Tubes, the recorded places, the rack and the
 * plan, so their order must match. Enter clears the per-phase counters that the taps and the
 * stillness test count on.
 */
#include "app/autoplay/LabColorSortPlayer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <string>

#include "minigames/lab_color_sort/LabColorSortSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::LabColorSort_Minigame::LabColorSortNames;
namespace Liquid = MiniGames::LabColorSort_Minigame::LabColorSortScripts::LiquidProperties;

namespace {
// A full tube shows four bands; the liquid stands a quarter higher for each.
constexpr int FullTube = 4;
constexpr float UprightDegrees = 0.5f;
// The pour has begun to move the tubes by then.
constexpr float PourLook = 0.3f;
// The third miss in a row gives up; a lift that is seen sets the count back to zero.
constexpr int MaxMissedLifts = 3;

// The back of the vector is the top of the tube: {0,1,1} gives 2. An empty tube gives 0, since the
// loop ends before back() is read.
int TopRun(const LabColorSortPlayer::Tube& tube) {
  int run = 0;
  for (auto it = tube.rbegin(); it != tube.rend() && *it == tube.back(); ++it) ++run;
  return run;
}
bool Complete(const LabColorSortPlayer::Tube& tube) {
  return static_cast<int>(tube.size()) == FullTube && TopRun(tube) == FullTube;
}
// Writes one letter per layer and a bar after each tube, so {{0,1},{},{1}} becomes "ab||b|". The
// bars keep tube boundaries apart, and racks that differ only in tube order get different keys.
std::string Key(const std::vector<LabColorSortPlayer::Tube>& rack) {
  std::string key;
  for (const auto& tube : rack) {
    for (int layer : tube) key += static_cast<char>('a' + layer);
    key += '|';
  }
  return key;
}
}  // namespace

bool LabColorSortPlayer::Sorted(const std::vector<Tube>& rack) {
  return std::all_of(rack.begin(), rack.end(), [](const Tube& tube) { return tube.empty() || Complete(tube); });
}

// Searches breadth first, so the first sorted rack taken from the queue needs the fewest pours.
// For {{0,0,0},{0}} the pour (0,1) moves three layers into a room of three and gives
// {{},{0,0,0,0}}, so the plan is that single pour. A rack already sorted gives an empty list,
// while one that cannot be sorted gives nullopt once the queue runs dry.
std::optional<std::vector<std::pair<int, int>>> LabColorSortPlayer::Plan(const std::vector<Tube>& rack) {
  struct Came {
    std::string from;
    std::pair<int, int> pour;
  };
  std::map<std::string, Came> seen{{Key(rack), {}}};
  std::deque<std::vector<Tube>> open{rack};
  const int count = static_cast<int>(rack.size());
  while (!open.empty()) {
    const std::vector<Tube> state = std::move(open.front());
    open.pop_front();
    const std::string key = Key(state);
    if (Sorted(state)) {
      std::vector<std::pair<int, int>> pours;
      // Follows the stored predecessors back to the starting key, which collects the pours last to
      // first; hence the reversal. The start's own blank entry is never used, as the loop stops
      // there.
      for (std::string at = key; at != Key(rack); at = seen.at(at).from) pours.push_back(seen.at(at).pour);
      std::reverse(pours.begin(), pours.end());
      return pours;
    }
    for (int from = 0; from < count; ++from) {
      const Tube& source = state[static_cast<std::size_t>(from)];
      if (source.empty() || Complete(source)) continue;
      for (int to = 0; to < count; ++to) {
        const Tube& target = state[static_cast<std::size_t>(to)];
        const int room = FullTube - static_cast<int>(target.size());
        if (to == from || room <= 0 || (!target.empty() && target.back() != source.back())) continue;
        std::vector<Tube> next = state;
        Tube& a = next[static_cast<std::size_t>(from)];
        Tube& b = next[static_cast<std::size_t>(to)];
        // A pour moves the whole top run or as much as fits: a run of 3 into a room of 2 moves 2
        // and leaves 1 behind. The count is fixed before the layers start to move.
        for (int moved = std::min(TopRun(a), room); moved > 0; --moved) {
          b.push_back(a.back());
          a.pop_back();
        }
        const std::string nextKey = Key(next);
        // The first way to reach a rack is already a shortest one, so later arrivals are dropped.
        // This also stops pours back and forth from filling the queue forever.
        if (seen.count(nextKey)) continue;
        seen[nextKey] = {key, {from, to}};
        open.push_back(std::move(next));
      }
    }
  }
  return std::nullopt;
}

LabColorSortPlayer::LabColorSortPlayer(Options options)
    : PhasedPlayer("LabColorSortPlayer", Names::Root, Names::Camera, Phase::WaitRack, options.phaseTimeout),
      _options(options) {}

std::vector<engine::GameObject*> LabColorSortPlayer::Tubes() const {
  std::vector<engine::GameObject*> tubes;
  engine::GameObject* levels = _view.Object(Names::Levels);
  if (!levels) return tubes;
  engine::Transform& t = levels->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::GameObject& level = t.GetChild(i)->gameObject();
    if (!level.activeSelf()) continue;
    // Tubes are looked up by number from 0 and the first gap ends the list, so a tube's position
    // in the result is its number. Only the first active level is read.
    for (int n = 0;; ++n) {
      engine::GameObject* tube = PlayerFinger::FindUnder(level, std::string(Names::TubePrefix) + std::to_string(n));
      if (!tube) break;
      tubes.push_back(tube);
    }
    break;
  }
  return tubes;
}

std::vector<LabColorSortPlayer::Tube> LabColorSortPlayer::ReadRack() {
  std::vector<Tube> rack;
  for (engine::GameObject* object : Tubes()) {
    Tube tube;
    const auto* renderer = object->GetComponent<engine::MeshRenderer>();
    const engine::MaterialPtr liquid = renderer ? renderer->sharedMaterial() : nullptr;
    // The fill is rounded to whole layers: 0.5 times 4 gives 2. The clamp keeps the colour index
    // below FullTube, and a tube without a renderer or material reads as empty.
    const int layers =
        liquid ? std::clamp(static_cast<int>(std::lround(liquid->GetFloat(Liquid::Clipper) * FullTube)), 0, FullTube)
               : 0;
    for (int i = 0; i < layers; ++i) {
      const engine::Color color = liquid->GetColor(Liquid::Colors[static_cast<std::size_t>(i)]);
      // A colour not met before takes the next index and keeps it for later reads, until Restart
      // clears the list.
      auto known = std::find(_colors.begin(), _colors.end(), color);
      if (known == _colors.end()) known = _colors.insert(_colors.end(), color);
      tube.push_back(static_cast<int>(known - _colors.begin()));
    }
    rack.push_back(std::move(tube));
  }
  return rack;
}

// Counts consecutive looks in which no tube moved more than half a pixel. Tilt is scaled by 100,
// so a turn of 0.01 degrees weighs as one pixel and breaks the count. The first look after Enter
// has nothing to compare with, so the default of 6 needs at least 7 calls. A tube out of view
// starts the count again.
bool LabColorSortPlayer::StandsStill(engine::World& world) {
  std::vector<engine::Vector2> seen;
  for (engine::GameObject* tube : Tubes()) {
    auto at = _view.See(world, tube);
    if (!at) {
      _stillLooks = 0;
      _lastSeen.clear();
      return false;
    }
    // The tilt shows as a turn of the tube: it counts as a move.
    seen.push_back(*at + engine::Vector2{tube->transform().eulerAngles().z * 100.0f, 0.0f});
  }
  bool same = !seen.empty() && seen.size() == _lastSeen.size();
  for (std::size_t i = 0; same && i < seen.size(); ++i) same = glm::length(seen[i] - _lastSeen[i]) <= 0.5f;
  _lastSeen = std::move(seen);
  _stillLooks = same ? _stillLooks + 1 : 0;
  return _stillLooks >= _options.stillLooks;
}

bool LabColorSortPlayer::AtRest(engine::World& world) {
  const std::vector<engine::GameObject*> tubes = Tubes();
  if (tubes.size() != _places.size()) return false;
  for (std::size_t i = 0; i < tubes.size(); ++i) {
    auto at = _view.See(world, tubes[i]);
    // The signed difference from zero makes an angle of 359.8 count as a tilt of 0.2, not as
    // nearly a full turn.
    const float tilt = std::abs(engine::DeltaAngle(0.0f, tubes[i]->transform().eulerAngles().z));
    if (!at || glm::length(*at - _places[i]) > _options.restPixels || tilt > UprightDegrees) return false;
  }
  return true;
}

bool LabColorSortPlayer::Lifted(engine::World& world, int tube) {
  const std::vector<engine::GameObject*> tubes = Tubes();
  if (tube < 0 || tube >= static_cast<int>(tubes.size()) || tubes.size() != _places.size()) return false;
  auto at = _view.See(world, tubes[static_cast<std::size_t>(tube)]);
  return at && at->y - _places[static_cast<std::size_t>(tube)].y >= _options.liftedPixels;
}

// Spreads a tap over several calls: press on frame 1, release on the first frame past tapFrames,
// which is frame 4 by default. If the tube is not in view on frame 1 nothing is pressed, yet the
// phase still moves on; after a source tap, the wait in WaitLift catches that.
void LabColorSortPlayer::Tap(engine::World& world, int tube) {
  if (_frames == 1) {
    const std::vector<engine::GameObject*> tubes = Tubes();
    if (tube < 0 || tube >= static_cast<int>(tubes.size())) return;
    if (auto at = _view.See(world, tubes[static_cast<std::size_t>(tube)])) _finger.Press(world, *at);
  } else if (_frames > _options.tapFrames) {
    _finger.Lift(world);
    Enter(world, _phase == Phase::TapSource ? Phase::WaitLift : Phase::WaitPour);
  }
}

void LabColorSortPlayer::Play(engine::World& world) {
  ++_frames;

  switch (_phase) {
    case Phase::WaitRack:
      if (!StandsStill(world)) return;
      _places.clear();
      // StandsStill has just found each tube in view during this same step, which is what the
      // dereference relies on.
      for (engine::GameObject* tube : Tubes()) _places.push_back(*_view.See(world, tube));
      Enter(world, Phase::Think);
      return;

    case Phase::Think: {
      // StandsStill comes first so that its count advances even while the tubes are away from
      // their places. The result is held back until after the sorted check, because a sorted rack
      // ends play without waiting for rest.
      const bool settled = StandsStill(world) && AtRest(world);
      const std::vector<Tube> rack = ReadRack();
      if (Sorted(rack)) {
        Enter(world, Phase::Done);
        return;
      }
      if (!settled) return;
      const auto pours = Plan(rack);
      if (!pours || pours->empty()) {
        GiveUp(world, "the rack on screen cannot be sorted");
        return;
      }
      // Only the first pour is kept; the next Think plans again from what the screen then shows.
      _pour = pours->front();
      Enter(world, Phase::TapSource);
      return;
    }

    case Phase::TapSource:
      Tap(world, _pour.first);
      return;

    case Phase::WaitLift:
      if (Lifted(world, _pour.first) && StandsStill(world)) {
        _missedLifts = 0;
        Enter(world, Phase::TapTarget);
      } else if (PhaseSeconds(world) > _options.liftWait) {
        // Tapped again and again, a tube that does not rise will not.
        if (++_missedLifts >= MaxMissedLifts) {
          GiveUp(world, "the tube to pour from does not rise");
          return;
        }
        Enter(world, Phase::Think);
      }
      return;

    case Phase::TapTarget:
      Tap(world, _pour.second);
      // Tap changes the phase only on the step that releases the finger, so each pour is counted
      // once.
      if (_phase == Phase::WaitPour) ++_pours;
      return;

    case Phase::WaitPour:
      // The last pour sorts the rack as its liquid runs over; the game ends before the tubes are back.
      if (Sorted(ReadRack())) {
        Enter(world, Phase::Done);
        return;
      }
      if (PhaseSeconds(world) >= PourLook) Enter(world, Phase::Think);
      return;

    case Phase::Done:
      return;
  }
}

void LabColorSortPlayer::Restart(engine::World& world) {
  _places.clear();
  _colors.clear();
  _pours = 0;
  _missedLifts = 0;
  Enter(world, Phase::WaitRack);
}

// Zeroing the frame count makes the next Play call frame 1, the one on which Tap presses. Clearing
// the last positions keeps looks from an earlier phase out of the stillness count.
void LabColorSortPlayer::Enter(engine::World& world, Phase phase) {
  _frames = 0;
  _stillLooks = 0;
  _lastSeen.clear();
  PhasedPlayer::Enter(world, phase);
}

}  // namespace clinic::autoplay
