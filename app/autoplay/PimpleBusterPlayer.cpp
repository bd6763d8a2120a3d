/*
 * Bursts the pimples it sees with one tool, then covers the burst ones with the tube. Search
 * steers the tool to the nearest unburst pimple and hands its index to Squeeze in _pimple; Squeeze
 * swipes until it bursts and goes back to Search. When none is left, WaitTube leads to Cream,
 * where _pimple is the current target, -1 means none is chosen, and _covered collects those
 * already done. Play runs one phase per frame, after the frame it derives from has made its own
 * checks.
 */
#include "app/autoplay/PimpleBusterPlayer.h"

#include <limits>
#include <string>

#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/ScreenState.h"
#include "platform/render/SpriteRenderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::PimpleBuster_Minigame::PimpleBusterNames;

namespace {
// A pimple that looks this squeezed has burst.
constexpr float BurstLook = 0.99f;
// A hint smaller than this share of its size is not seen.
constexpr float HintSeen = 0.05f;
// Closer than this to the screen's edge, the finger lets go and takes hold again.
constexpr float EdgeMargin = 60.0f;
const Steering ToolSteering{0.3f, 24.0f, 8.0f};

// The fill a hint shows, when it shows at all.
std::optional<float> HintFill(engine::GameObject& pimple) {
  engine::GameObject* hint = PlayerFinger::FindUnder(pimple, Names::Hint);
  // No value means no hint is seen, which callers must keep apart from a fill of 0, a hint that
  // has been used up.
  if (!hint || !hint->activeInHierarchy() || hint->transform().localScale().x < HintSeen) return std::nullopt;
  const engine::GameObject* fill = PlayerFinger::FindUnder(*hint, Names::HintFill);
  const auto* sprite = fill ? fill->GetComponent<engine::SpriteRenderer>() : nullptr;
  const auto material = sprite ? sprite->sharedMaterial() : nullptr;
  if (!material) return std::nullopt;
  return material->GetFloat("_Fill");
}
}  // namespace

PimpleBusterPlayer::PimpleBusterPlayer(Options options)
    : PhasedPlayer("PimpleBusterPlayer", Names::Root, Names::Camera, Phase::WaitTool, options.phaseTimeout),
      _options(options) {}

engine::GameObject* PimpleBusterPlayer::InLevel(std::string_view name) const {
  engine::GameObject* level = _view.ShownChild(Names::Levels);
  return level ? PlayerFinger::FindUnder(*level, name) : nullptr;
}

engine::GameObject* PimpleBusterPlayer::Pimple(int index) const {
  return InLevel(std::string(Names::PimplePrefix) + std::to_string(index));
}

float PimpleBusterPlayer::Squeezed(const engine::GameObject& pimple) {
  const auto* animator = pimple.GetComponent<engine::Animator>();
  return animator ? animator->GetFloat("MotionTime") : 0.0f;
}

std::optional<int> PimpleBusterPlayer::Nearest(engine::World& world, engine::Vector2 from, bool toCover) const {
  std::optional<int> nearest;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; engine::GameObject* pimple = Pimple(i); ++i) {
    const bool burst = Squeezed(*pimple) >= BurstLook;
    // For covering, only burst pimples not yet in _covered stay; for squeezing, only those not
    // burst.
    if (toCover ? (!burst || _covered.count(i)) : burst) continue;
    const auto at = _view.See(world, pimple);
    if (!at) continue;
    const float d = glm::length(*at - from);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

bool PimpleBusterPlayer::Grip(engine::World& world) {
  const auto& screen = world.Get<engine::ScreenState>();
  const engine::Vector2 at = _finger.At();
  // The usable area ends 60 pixels inside the screen: at a width of 1080, x from 60 to 1020 holds.
  const bool nearEdge = at.x < EdgeMargin || at.y < EdgeMargin ||
                        at.x > static_cast<float>(screen.width()) - EdgeMargin ||
                        at.y > static_cast<float>(screen.height()) - EdgeMargin;
  // At the edge it takes three calls to get a hold again: one lifts, the next presses, and the
  // third can return true.
  if (_finger.Down() && !nearEdge) return true;
  // One frame up between two holds, so the next touch is a new press.
  if (_finger.Down())
    _finger.Lift(world);
  else
    _finger.Press(world, PlayerFinger::ClearSpot(world));
  return false;
}

void PimpleBusterPlayer::Search(engine::World& world) {
  const auto tool = _view.See(world, InLevel(Names::AcneTool));
  if (!tool) return;
  const auto next = Nearest(world, *tool, false);
  if (!next) {
    // Every pimple has burst: the tube comes next.
    _finger.Lift(world);
    Enter(world, Phase::WaitTube);
    return;
  }
  // Nearest returns only a pimple that _view could see in this frame, so its position is there to
  // read.
  const auto pimple = _view.See(world, Pimple(*next));
  // Close is not enough: the tool must also have settled, or one merely passing over would start
  // the squeeze.
  if (glm::length(*pimple - *tool) <= _options.restsOn &&
      _view.Settled(world, Names::AcneTool, InLevel(Names::AcneTool))) {
    _finger.Lift(world);
    _pimple = *next;
    _swiped = 0;
    Enter(world, Phase::Squeeze);
    return;
  }
  if (Grip(world)) _finger.Steer(world, *tool, *pimple, ToolSteering);
}

void PimpleBusterPlayer::Squeeze(engine::World& world) {
  engine::GameObject* pimple = Pimple(_pimple);
  if (!pimple) return;
  if (Squeezed(*pimple) >= BurstLook) {
    _finger.Lift(world);
    Enter(world, Phase::Search);
    return;
  }
  if (!_finger.Down()) {
    const engine::Vector2 spot = PlayerFinger::ClearSpot(world);
    // The swipe starts swipeLength above the clear spot in y and comes down to it.
    _finger.Press(world, {spot.x, spot.y + _options.swipeLength});
    _swiped = 0;
    return;
  }
  if (_swiped >= _options.swipeLength) {
    // _swiped keeps its value while the finger is up; the next frame's press sets it to zero and
    // starts another swipe.
    _finger.Lift(world);
    return;
  }
  _finger.MoveBy(world, {0.0f, -_options.swipeStep});
  _swiped += _options.swipeStep;
}

void PimpleBusterPlayer::Cream(engine::World& world) {
  const auto nozzle = _view.See(world, InLevel(Names::TubeNozzle));
  if (!nozzle) {
    // The tube has left: every hint is done.
    _finger.Lift(world);
    Enter(world, Phase::Done);
    return;
  }
  // The tube may cover a neighbour too: every hint seen empty is done.
  for (int i = 0; engine::GameObject* pimple = Pimple(i); ++i) {
    const auto fill = HintFill(*pimple);
    // The insert comes last, so it happens just for a hint seen empty, and it fails for one
    // already counted; progress is thus reported once per pimple.
    if (!fill || *fill > 0.0f || !_covered.insert(i).second) continue;
    Progress(world);
    // Frees the target, so the nearest remaining one is chosen below in this same frame.
    if (i == _pimple) _pimple = -1;
  }
  if (_pimple < 0) {
    const auto next = Nearest(world, *nozzle, true);
    if (!next) {
      _finger.Lift(world);
      Enter(world, Phase::Done);
      return;
    }
    _pimple = *next;
  }
  const auto pimple = _view.See(world, Pimple(_pimple));
  // On the pimple the finger holds still while the cream goes on.
  if (Grip(world) && pimple) _finger.Steer(world, *nozzle, *pimple, ToolSteering);
}

void PimpleBusterPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitTool:
      if (_view.Settled(world, Names::AcneTool, InLevel(Names::AcneTool))) Enter(world, Phase::Search);
      return;
    case Phase::Search:
      Search(world);
      return;
    case Phase::Squeeze:
      Squeeze(world);
      return;
    case Phase::WaitTube:
      if (_view.Settled(world, Names::TubeNozzle, InLevel(Names::TubeNozzle))) Enter(world, Phase::Cream);
      return;
    case Phase::Cream:
      Cream(world);
      return;
    case Phase::Done:
      return;
  }
}

void PimpleBusterPlayer::Restart(engine::World& world) {
  // Indices from the old scene mean nothing in the new one; a stale _covered entry would make
  // Cream pass over that pimple.
  _pimple = -1;
  _covered.clear();
  Enter(world, Phase::WaitTool);
}

}  // namespace clinic::autoplay
