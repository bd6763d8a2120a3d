/*
 * Plays three tools in turn, each with its own method called from Play once per frame. The lever
 * and the roller count as finished when they vanish after having been shown, which _seen records;
 * the sock is finished when its mesh looks pulled up. _frame and _direction are shared by the
 * strokes of the different phases, so a phase that relies on their start values sets them when it
 * presses the finger.
 */
#include "app/autoplay/BearTrapPlayer.h"

#include <cctype>
#include <string>

#include "minigames/bear_trap/BearTrapTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace clinic::autoplay {

namespace Scene = MiniGames::BearTrap_Minigame::BearTrapScripts::BearTrapScene;

namespace {
// A wound looks healed, and the sock looks on, at these blend weights.
constexpr float HealedLook = 99.0f;
// The sock's blend weight falls as it goes on, while a wound's rises as it heals.
constexpr float SockOnLook = 0.1f;
// The roller is steered toward a wound by this share of the screen distance per frame.
constexpr float SteerShare = 0.3f;
// Limits the approach in pixels per frame; the rubbing wiggle is added on top.
constexpr float MaxSteer = 20.0f;

// A name ending in "12" gives 12, and one without digits at its end gives 0. The digits must fit
// an int, or std::stoi throws.
int TrailingNumber(const std::string& name) {
  std::size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  return i < name.size() ? std::stoi(name.substr(i)) : 0;
}
}  // namespace

BearTrapPlayer::BearTrapPlayer(Options options)
    : PhasedPlayer("BearTrapPlayer", Scene::Root, Scene::Camera, Phase::Trap, options.phaseTimeout),
      _options(options) {}

void BearTrapPlayer::Restart(engine::World& world) {
  _seen = false;
  Enter(world, Phase::Trap);
}

void BearTrapPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::Trap:
      return PlayTrap(world);
    case Phase::Roller:
      return PlayRoller(world);
    case Phase::Sock:
      return PlaySock(world);
    case Phase::Done:
      return;
  }
}

void BearTrapPlayer::PlayTrap(engine::World& world) {
  engine::GameObject* handle = _view.Shown(Scene::ArmHandle);
  if (!handle) {
    // A handle not shown yet and one already gone look the same; _seen tells them apart. It is
    // reset here because the roller needs the same distinction.
    if (_seen) {
      _finger.Lift(world);
      _seen = false;
      Enter(world, Phase::Roller);
    }
    return;
  }
  _seen = true;
  if (!_finger.Down()) {
    if (const auto at = _view.See(world, handle)) _finger.Press(world, *at);
    _frame = 0;
    // Each new press begins with a downward stroke.
    _direction = -1;
    return;
  }
  _finger.MoveBy(world, {0, _direction * _options.armStrokeStep});
  // With the defaults a stroke is 13 frames of 40 pixels, so the finger goes 520 pixels down and
  // then the same way back up.
  if (++_frame >= _options.armStrokeFrames) {
    _frame = 0;
    _direction = -_direction;
  }
}

void BearTrapPlayer::PlayRoller(engine::World& world) {
  engine::GameObject* roller = _view.Shown(Scene::RollerParent);
  if (!roller) {
    if (_seen) {
      _finger.Lift(world);
      _seen = false;
      Enter(world, Phase::Sock);
    }
    return;
  }
  _seen = true;
  const auto rollerAt = _view.See(world, roller);
  if (!rollerAt) return;
  if (!_finger.Down()) {
    _finger.Press(world, *rollerAt);
    return;
  }
  engine::GameObject* wound = OpenWound();
  const auto woundAt = _view.See(world, wound);
  const float toWound = woundAt ? woundAt->y - rollerAt->y : 0.0f;
  // Turning round on each frame makes the rub. A wound 50 pixels above gives a pull of 15, so the
  // steps alternate between 9 and 21; at 100 pixels the pull of 30 is cut to 20. Without a wound
  // in view just the wiggle is left.
  _direction = -_direction;
  _finger.MoveBy(world, {0, engine::Clamp(toWound * SteerShare, -MaxSteer, MaxSteer) + _direction * _options.rubStep});
}

void BearTrapPlayer::PlaySock(engine::World& world) {
  engine::GameObject* sock = _view.Shown(Scene::Sock);
  if (!sock) return;
  auto* mesh = sock->GetComponent<engine::SkinnedMeshRenderer>();
  // Judged before the finger moves, so no further stroke follows once the sock looks on.
  if (mesh && mesh->GetBlendShapeWeight(0) <= SockOnLook) {
    Enter(world, Phase::Done);
    return;
  }
  if (!_finger.Down()) {
    if (const auto at = _view.See(world, sock)) _finger.Press(world, *at);
    _frame = 0;
    return;
  }
  _finger.MoveBy(world, {0, _options.sockStrokeStep});
  // After 12 frames of 50 pixels the finger lifts, and the next call presses on the sock where it
  // then is. The pull is thus made of separate strokes.
  if (++_frame >= _options.sockStrokeFrames) _finger.Lift(world);
}

engine::GameObject* BearTrapPlayer::OpenWound() const {
  engine::GameObject* leg = _view.Shown(Scene::Leg);
  auto* mesh = leg ? leg->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!mesh) return nullptr;
  for (engine::Transform* child : leg->transform().Children()) {
    engine::GameObject& wound = child->gameObject();
    if (!wound.CompareTag(Scene::WoundTag)) continue;
    // The healing shows on the leg's mesh, not on the wound object: the number at the end of the
    // wound's name picks the blend shape to read.
    if (mesh->GetBlendShapeWeight(TrailingNumber(wound.name())) < HealedLook) return &wound;
  }
  return nullptr;
}

}  // namespace clinic::autoplay
