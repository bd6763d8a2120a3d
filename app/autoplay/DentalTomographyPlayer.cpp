#include "app/autoplay/DentalTomographyPlayer.h"

#include <cmath>

#include "minigames/dental_tomography/DentalTomographyTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Scene = MiniGames::DentalTomography_Minigame::DentalTomographyScripts::DentalTomographyScene;

namespace {
// The marks a person taps on the teeth.
constexpr std::string_view ToothMarkPrefix = "ToothTap_";

engine::Transform* ChildNamed(engine::GameObject& parent, std::string_view name) {
  for (engine::Transform* child : parent.transform().Children())
    if (child->gameObject().name() == name) return child;
  return nullptr;
}
}  // namespace

DentalTomographyPlayer::DentalTomographyPlayer(Options options)
    : PhasedPlayer("DentalTomographyPlayer", Scene::Root, Scene::Camera, Phase::Scanner, options.phaseTimeout),
      _options(options) {}

void DentalTomographyPlayer::Restart(engine::World& world) {
  _frame = 0;
  Enter(world, Phase::Scanner);
}

void DentalTomographyPlayer::Play(engine::World& world) {
  if (_phase == Phase::Scanner)
    PlayScanner(world);
  else
    PlayTeeth(world);
}

std::optional<float> DentalTomographyPlayer::ToWindow(std::string_view gauge) const {
  engine::GameObject* bar = _view.Shown(gauge);
  engine::Transform* arrow = bar ? ChildNamed(*bar, Scene::Arrow) : nullptr;
  engine::Transform* window = bar ? ChildNamed(*bar, Scene::Window) : nullptr;
  if (!arrow || !window) return std::nullopt;
  const float half = window->localScale().z * 0.5f;
  const float offset = window->localPosition().z - arrow->localPosition().z;
  if (std::abs(offset) <= half * 0.5f) return 0.0f;  // well inside
  return offset;
}

void DentalTomographyPlayer::PlayScanner(engine::World& world) {
  // The camera turns to the teeth once the scan is done.
  if (_view.ShowsState(Scene::Camera, "CameraStage2")) {
    _finger.Lift(world);
    Enter(world, Phase::Teeth);
    return;
  }
  const auto upper = ToWindow(Scene::UpperBar);
  const auto right = ToWindow(Scene::RightBar);
  engine::GameObject* head = _view.Shown(Scene::Head);
  if (!upper || !right || !head) return;
  if (!_finger.Down()) {
    if (const auto at = _view.See(world, head)) _finger.Press(world, *at);
    _lastLook = head->transform().localRotation();
    _frame = 0;
    return;
  }
  // A head that does not follow the finger (the scanner is not ready yet): let go and try again.
  if (head->transform().localRotation() != _lastLook) {
    _lastLook = head->transform().localRotation();
    _frame = 0;
  } else if (++_frame >= _options.stuckFrames) {
    _finger.Lift(world);
    return;
  }
  // Dragging right lifts the upper arrow; dragging up lowers the right one.
  const auto step = [this](float offset) {
    if (offset == 0.0f) return 0.0f;
    const float px = engine::Clamp(offset * _options.gain, -_options.maxStep, _options.maxStep);
    return std::abs(px) < 1.0f ? std::copysign(1.0f, px) : px;
  };
  _finger.MoveBy(world, {step(*upper), -step(*right)});
}

void DentalTomographyPlayer::PlayTeeth(engine::World& world) {
  const std::vector<engine::GameObject*> marks = _view.ShownStartingWith(ToothMarkPrefix);
  if (marks.empty()) {
    Enter(world, Phase::Done);
    return;
  }
  if (_finger.Down()) {
    _finger.Lift(world);
    return;
  }
  // A mark is tried again a little later while the teeth are not yet ready.
  if (++_frame < _options.framesBetweenTaps) return;
  _frame = 0;
  if (const auto at = _view.See(world, marks.front())) _finger.Press(world, *at);
}

}  // namespace clinic::autoplay
