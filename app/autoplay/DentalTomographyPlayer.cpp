#include "app/autoplay/DentalTomographyPlayer.h"

#include <cmath>

#include "minigames/dental_tomography/DentalTomographyTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace clinic::autoplay {

namespace Scene = MiniGames::DentalTomography_Minigame::DentalTomographyScripts::DentalTomographyScene;

namespace {

engine::Transform* ChildNamed(engine::GameObject& parent, std::string_view name) {
  for (engine::Transform* child : parent.transform().Children())
    if (child->gameObject().name() == name) return child;
  return nullptr;
}
}  // namespace

void DentalTomographyPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!SeeCamera(world, Scene::Camera)) return;
  if (_phase == Phase::Scanner)
    PlayScanner(world);
  else
    PlayTeeth(world);
}

std::optional<float> DentalTomographyPlayer::ToWindow(engine::World& world, std::string_view gauge) {
  engine::GameObject* bar = world.Find(gauge);
  engine::Transform* arrow = bar ? ChildNamed(*bar, Scene::Arrow) : nullptr;
  engine::Transform* window = bar ? ChildNamed(*bar, Scene::Window) : nullptr;
  if (!arrow || !window) return std::nullopt;
  const float half = window->localScale().z * 0.5f;
  const float offset = window->localPosition().z - arrow->localPosition().z;
  if (std::abs(offset) <= half * 0.5f) return 0.0f;  // well inside
  return offset;
}

void DentalTomographyPlayer::PlayScanner(engine::World& world) {
  if (!world.Find(Scene::DragArea)) {
    Lift(world);
    _phase = Phase::Teeth;
    return;
  }
  const auto upper = ToWindow(world, Scene::UpperBar);
  const auto right = ToWindow(world, Scene::RightBar);
  engine::GameObject* head = world.Find(Scene::Head);
  if (!upper || !right || !head) return;
  if (!IsDown()) {
    if (const auto at = OnScreen(*head)) Press(world, *at);
    _lastLook = head->transform().localRotation();
    _frame = 0;
    return;
  }
  // A head that does not follow the finger (the scanner is not ready yet): let go and try again.
  if (head->transform().localRotation() != _lastLook) {
    _lastLook = head->transform().localRotation();
    _frame = 0;
  } else if (++_frame >= _options.stuckFrames) {
    Lift(world);
    return;
  }
  // Dragging right lifts the upper arrow; dragging up lowers the right one.
  const auto step = [this](float offset) {
    if (offset == 0.0f) return 0.0f;
    const float px = engine::Clamp(offset * _options.gain, -_options.maxStep, _options.maxStep);
    return std::abs(px) < 1.0f ? std::copysign(1.0f, px) : px;
  };
  MoveBy(world, {step(*upper), -step(*right)});
}

void DentalTomographyPlayer::PlayTeeth(engine::World& world) {
  engine::GameObject* mark = nullptr;
  for (engine::BoxCollider* collider : world.FindObjectsOfType<engine::BoxCollider>())
    if (collider->gameObject().CompareTag(Scene::ToothMarkTag)) {
      mark = &collider->gameObject();
      break;
    }
  if (!mark) {
    if (_sawMarks) {
      Lift(world);
      _phase = Phase::Done;
    }
    return;
  }
  _sawMarks = true;
  if (IsDown()) {
    Lift(world);
    return;
  }
  // A mark is tried again a little later while the teeth are not yet ready.
  if (++_frame < _options.framesBetweenTaps) return;
  _frame = 0;
  if (const auto at = OnScreen(*mark)) Press(world, *at);
}

}  // namespace clinic::autoplay
