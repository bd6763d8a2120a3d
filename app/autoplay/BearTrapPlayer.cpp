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
constexpr float SockOnLook = 0.1f;
// The roller is steered toward a wound by this share of the screen distance per frame.
constexpr float SteerShare = 0.3f;
constexpr float MaxSteer = 20.0f;

int TrailingNumber(const std::string& name) {
  std::size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  return i < name.size() ? std::stoi(name.substr(i)) : 0;
}
}  // namespace

void BearTrapPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!SeeCamera(world, Scene::Camera)) return;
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
  engine::GameObject* handle = world.Find(Scene::ArmHandle);
  if (!handle) {
    if (_seen) {
      Lift(world);
      _seen = false;
      _phase = Phase::Roller;
    }
    return;
  }
  _seen = true;
  if (!IsDown()) {
    if (const auto at = OnScreen(*handle)) Press(world, *at);
    _frame = 0;
    _direction = -1;
    return;
  }
  MoveBy(world, {0, _direction * _options.armStrokeStep});
  if (++_frame >= _options.armStrokeFrames) {
    _frame = 0;
    _direction = -_direction;
  }
}

void BearTrapPlayer::PlayRoller(engine::World& world) {
  engine::GameObject* roller = world.Find(Scene::RollerParent);
  if (!roller) {
    if (_seen) {
      Lift(world);
      _seen = false;
      _phase = Phase::Sock;
    }
    return;
  }
  _seen = true;
  const auto rollerAt = OnScreen(*roller);
  if (!rollerAt) return;
  if (!IsDown()) {
    Press(world, *rollerAt);
    return;
  }
  engine::GameObject* wound = OpenWound(world);
  const auto woundAt = wound ? OnScreen(*wound) : std::nullopt;
  const float toWound = woundAt ? woundAt->y - rollerAt->y : 0.0f;
  _direction = -_direction;
  MoveBy(world, {0, engine::Clamp(toWound * SteerShare, -MaxSteer, MaxSteer) + _direction * _options.rubStep});
}

void BearTrapPlayer::PlaySock(engine::World& world) {
  engine::GameObject* sock = world.Find(Scene::Sock);
  if (!sock) return;
  auto* mesh = sock->GetComponent<engine::SkinnedMeshRenderer>();
  if (mesh && mesh->GetBlendShapeWeight(0) <= SockOnLook) {
    Lift(world);
    _phase = Phase::Done;
    return;
  }
  if (!IsDown()) {
    if (const auto at = OnScreen(*sock)) Press(world, *at);
    _frame = 0;
    return;
  }
  MoveBy(world, {0, _options.sockStrokeStep});
  if (++_frame >= _options.sockStrokeFrames) Lift(world);
}

engine::GameObject* BearTrapPlayer::OpenWound(engine::World& world) const {
  engine::GameObject* leg = world.Find(Scene::Leg);
  auto* mesh = leg ? leg->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!mesh) return nullptr;
  for (engine::Transform* child : leg->transform().Children()) {
    engine::GameObject& wound = child->gameObject();
    if (!wound.CompareTag(Scene::WoundTag)) continue;
    if (mesh->GetBlendShapeWeight(TrailingNumber(wound.name())) < HealedLook) return &wound;
  }
  return nullptr;
}

}  // namespace clinic::autoplay
