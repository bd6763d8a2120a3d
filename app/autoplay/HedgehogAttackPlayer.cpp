/*
 * Works three tools in turn, the vacuum hand, the spray and the plaster, each after a phase that
 * waits for it to be ready. For the first two, a list of candidates is filtered to those still to
 * be done, Nearest picks one by its distance on screen, and SteerTool brings the nozzle there. The
 * plaster is stroked blindly instead, and the bend read before and after a stroke tells whether it
 * worked. Spines are judged against the positions NoteSpines stored, so it has to run before the
 * first one is pulled. NoteProgress serves all three tools and restarts the phase's time limit
 * when its number changes.
 */
#include "app/autoplay/HedgehogAttackPlayer.h"

#include <cstddef>
#include <limits>

#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::HedgehogAttack_Minigame::HedgehogAttackNames;

namespace {
// A spine moved this far, or shrunk, has come out of the skin.
constexpr float OutOfSkin = 0.005f;
// Compared with the spine's own x scale: at 0.95 it still counts as in the skin, at 0.85 as out.
constexpr float Shrunk = 0.9f;
const Steering NozzleSteering{0.3f, 18.0f, 8.0f};
// A tool steered this many frames that has moved less than this has not taken the touch.
constexpr int FollowFrames = 20;
// Measured over a whole window of FollowFrames, not per frame, so a slow tool still passes.
constexpr float FollowPixels = 3.0f;

// Where a finger goes down to steer a tool, as shares of the screen: the lower
// middle first; elsewhere when something floating over the game took the touch.
constexpr engine::Vector2 ToolSpots[] = {{0.5f, 0.25f}, {0.5f, 0.45f}, {0.25f, 0.3f}, {0.75f, 0.3f}, {0.5f, 0.6f}};
// And where a stroke down starts: high enough for a long one.
constexpr engine::Vector2 StrokeSpots[] = {{0.5f, 0.7f}, {0.3f, 0.75f}, {0.7f, 0.65f}};

}  // namespace

// From the `index`-th spot on, the first one whose touch would reach the game.
template <std::size_t N>
engine::Vector2 HedgehogAttackPlayer::SpotOn(engine::World& world, const engine::Vector2 (&spots)[N], int index) const {
  // The index may grow without limit, since it wraps round the list: with five spots, index 6
  // starts at the second one. On a screen of 1000 by 2000, the share (0.5, 0.25) becomes the point
  // (500, 500).
  const auto& screen = world.Get<engine::ScreenState>();
  const auto at = [&](std::size_t i) {
    const engine::Vector2 share = spots[i % N];
    return engine::Vector2{share.x * static_cast<float>(screen.width()), share.y * static_cast<float>(screen.height())};
  };
  for (std::size_t i = 0; i < N; ++i)
    if (_view.Reaches(at(static_cast<std::size_t>(index) + i))) return at(static_cast<std::size_t>(index) + i);
  // No spot reaches the game, so the one asked for is used all the same. The caller always gets a
  // point to press.
  return at(static_cast<std::size_t>(index));
}

HedgehogAttackPlayer::HedgehogAttackPlayer(Options options)
    : PhasedPlayer("HedgehogAttackPlayer", Names::Root, Names::Camera, Phase::WaitHand, options.phaseTimeout),
      _options(options) {}

bool HedgehogAttackPlayer::Shows(std::string_view object, std::string_view state) const {
  engine::GameObject* found = _view.Object(object);
  // A missing or hidden object, or one without an animator, shows no state at all, so waiting
  // phases simply go on waiting.
  const auto* animator = found && found->activeInHierarchy() ? found->GetComponent<engine::Animator>() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void HedgehogAttackPlayer::NoteSpines() {
  _spines.clear();
  for (int i = 0;; ++i) {
    engine::GameObject* spine = _view.Object(std::string(Names::SpinePrefix) + std::to_string(i));
    // The numbering has to run from 0 without a gap, because the first missing number ends the
    // list.
    if (!spine) break;
    _spines.push_back({spine, spine->transform().position()});
  }
}

std::optional<engine::Vector2> HedgehogAttackPlayer::Aim(const engine::GameObject& object) const {
  engine::GameObject* cameraObject = _view.Object(Names::Camera);
  const auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  if (!camera || !object.activeInHierarchy()) return std::nullopt;
  // Also just out of view, where it was seen before the view moved on.
  const engine::Vector3 p = camera->WorldToScreenPoint(object.transform().position());
  // A point behind the camera still projects to some x and y, which would send the tool to a
  // meaningless place.
  if (p.z <= 0) return std::nullopt;
  return engine::Vector2{p.x, p.y};
}

HedgehogAttackPlayer::Goal HedgehogAttackPlayer::Nearest(const std::vector<engine::GameObject*>& candidates,
                                                         engine::Vector2 nozzle) const {
  Goal nearest;
  float best = std::numeric_limits<float>::max();
  for (engine::GameObject* object : candidates) {
    auto at = Aim(*object);
    if (!at) continue;
    const float d = glm::length(*at - nozzle);
    // An equal distance does not replace the earlier candidate, so a tie goes to the one listed
    // first. With no candidate that can be aimed at, the goal keeps its null object, which the
    // callers read as nothing left to do.
    if (d < best) {
      best = d;
      nearest = {object, *at};
    }
  }
  return nearest;
}

HedgehogAttackPlayer::Goal HedgehogAttackPlayer::NextSpine(engine::Vector2 nozzle) const {
  std::vector<engine::GameObject*> inSkin;
  for (const Spine& spine : _spines)
    if (InSkin(spine)) inSkin.push_back(spine.object.Get());
  return Nearest(inSkin, nozzle);
}

HedgehogAttackPlayer::Goal HedgehogAttackPlayer::NextBubblePoint(engine::Vector2 nozzle) const {
  std::vector<engine::GameObject*> bare;
  for (engine::GameObject* point : BubblePoints())
    if (!Foamed(*point)) bare.push_back(point);
  return Nearest(bare, nozzle);
}

bool HedgehogAttackPlayer::InSkin(const Spine& spine) {
  engine::GameObject* object = spine.object.Get();
  // Any one of these failing means the spine is out: its object gone or hidden, moved more than
  // 0.005 from where it was noted, or shrunk. The position is in world space, so the spine must
  // otherwise stay still while the vacuum works.
  return object && object->activeInHierarchy() &&
         engine::Distance(object->transform().position(), spine.at) <= OutOfSkin &&
         object->transform().localScale().x >= Shrunk;
}

bool HedgehogAttackPlayer::Foamed(engine::GameObject& point) {
  engine::GameObject* bubbles = PlayerFinger::FindUnder(point, Names::Bubbles);
  const auto* foam = bubbles ? bubbles->GetComponent<engine::ParticleSystem>() : nullptr;
  // A point without a bubble effect counts as bare, just like one whose effect is not playing.
  return foam && foam->isPlaying();
}

std::vector<engine::GameObject*> HedgehogAttackPlayer::BubblePoints() const {
  std::vector<engine::GameObject*> points;
  for (int i = 0;; ++i) {
    engine::GameObject* point = _view.Object(std::string(Names::BubblePointPrefix) + std::to_string(i));
    if (!point) break;
    points.push_back(point);
  }
  return points;
}

int HedgehogAttackPlayer::RemainingSpines() const {
  int remaining = 0;
  for (const Spine& spine : _spines) remaining += InSkin(spine) ? 1 : 0;
  return remaining;
}

int HedgehogAttackPlayer::BarePoints() const {
  int bare = 0;
  for (engine::GameObject* point : BubblePoints()) bare += Foamed(*point) ? 0 : 1;
  return bare;
}

void HedgehogAttackPlayer::NoteProgress(engine::World& world, int left) {
  // Each spine out, each point foamed, is progress: the phase's clock starts again.
  if (left != _left) Progress(world);
  // Enter sets this to -1, so the first number noted in a phase always restarts the clock. A rise
  // counts as much as a fall, which the plaster needs because its number goes up.
  _left = left;
}

void HedgehogAttackPlayer::SteerTool(engine::World& world, engine::Vector2 tool, engine::Vector2 goal) {
  if (!_finger.Down()) {
    // Pressing takes a step of its own; steering begins with the next call, measured from where
    // the tool stands now.
    _finger.Press(world, SpotOn(world, ToolSpots, _spot));
    _toolAtCheck = tool;
    _steeredFrames = 0;
    return;
  }
  if (_finger.Steer(world, tool, goal, NozzleSteering)) {
    // On the goal the tool rightly stands still. Without a fresh window here, that rest would be
    // taken for a tool that does not follow.
    _toolAtCheck = tool;
    _steeredFrames = 0;
    return;
  }
  if (++_steeredFrames < FollowFrames) return;
  // The finger moved and the tool did not: the touch went elsewhere, or the finger is at the edge.
  if (glm::length(tool - _toolAtCheck) < FollowPixels) {
    // For example, a tool that went from (500, 500) to (501, 501) in 20 frames moved about 1.4
    // pixels, less than 3, so the finger lifts and the next call presses from the following spot
    // on.
    _finger.Lift(world);
    ++_spot;
  }
  _toolAtCheck = tool;
  _steeredFrames = 0;
}

float HedgehogAttackPlayer::PlasterBend() const {
  engine::GameObject* plaster = _view.Object(Names::Plaster);
  const auto* animator = plaster && plaster->activeInHierarchy() ? plaster->GetComponent<engine::Animator>() : nullptr;
  return animator ? animator->GetFloat("MotionTime") : 0.0f;
}

void HedgehogAttackPlayer::Play(engine::World& world) {
  ++_frames;

  switch (_phase) {
    case Phase::WaitHand:
      // The hand takes the finger once its entrance is over and it idles.
      if (!Shows(Names::Hand, "Idle")) return;
      // The spines are noted here, while the hand is idle and the finger has not yet touched
      // anything, so that the stored positions are the ones in the skin.
      NoteSpines();
      Enter(world, Phase::Vacuum);
      return;

    case Phase::Vacuum: {
      auto nozzle = _view.See(world, Names::Hand);
      if (!nozzle) return;
      const Goal spine = NextSpine(*nozzle);
      if (!spine.object) {
        _finger.Lift(world);
        Enter(world, Phase::WaitSpray);
        return;
      }
      NoteProgress(world, RemainingSpines());
      SteerTool(world, *nozzle, spine.at);
      return;
    }

    case Phase::WaitSpray:
      if (!_view.Settled(world, Names::Nozzle)) return;
      Enter(world, Phase::Spray);
      return;

    case Phase::Spray: {
      auto nozzle = _view.See(world, Names::Nozzle);
      // A nozzle out of view leaves the goal empty and so ends the phase, unlike in Vacuum, which
      // waits. This also guarantees that the nozzle has a value when it is steered below.
      const Goal point = nozzle ? NextBubblePoint(*nozzle) : Goal{};
      engine::GameObject* plaster = _view.Object(Names::Plaster);
      // The plaster appearing ends the spraying even if some points still look bare.
      if (!point.object || (plaster && plaster->activeInHierarchy())) {
        _finger.Lift(world);
        Enter(world, Phase::WaitPlaster);
        return;
      }
      NoteProgress(world, BarePoints());
      SteerTool(world, *nozzle, point.at);
      return;
    }

    case Phase::WaitPlaster:
      if (!_view.See(world, Names::PlasterTutorialHand)) return;
      Enter(world, Phase::Stroke);
      return;

    case Phase::Stroke:
      // Tested before the finger is handled, so a stroke under way is broken off as soon as the
      // patient turns.
      if (Shows(Names::Patient, "Outro")) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      if (!_finger.Down()) {
        _finger.Press(world, SpotOn(world, StrokeSpots, _spot));
        _bendAtStroke = PlasterBend();
        // Play raises the count before it gets here, so with the default 20 frames the next 20
        // calls move the finger 24 pixels each, 480 in all, and the 21st lifts it. The call after
        // that presses again.
        _frames = 0;
      } else if (_frames <= _options.strokeFrames) {
        _finger.MoveBy(world, {0.0f, -_options.strokePixels});
      } else {
        _finger.Lift(world);
        // A stroke that bent nothing went elsewhere: the next one starts at another spot.
        if (PlasterBend() <= _bendAtStroke) ++_spot;
        // The bend is noted in whole hundredths: 0.374 gives 37. A stroke from 0.371 to 0.374
        // therefore does not restart the clock, although it bent the plaster enough to keep its
        // spot.
        NoteProgress(world, static_cast<int>(PlasterBend() * 100.0f));
      }
      return;

    case Phase::Done:
      return;
  }
}

void HedgehogAttackPlayer::Restart(engine::World& world) {
  // The noted spines belong to the scene that was left; WaitHand notes the new ones.
  _spines.clear();
  Enter(world, Phase::WaitHand);
}

void HedgehogAttackPlayer::Enter(engine::World& world, Phase phase) {
  _frames = 0;
  _left = -1;
  // The two spot lists share this index, so it starts over for each phase. The finger is not
  // lifted here: the phases that hold it do that before they enter the next.
  _spot = 0;
  _steeredFrames = 0;
  PhasedPlayer::Enter(world, phase);
}

}  // namespace clinic::autoplay
